// Counting with dates: each rule with its table of cases.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calendar/day_counting.h"
#include "calendar/holiday_book.h"

namespace youbi {
namespace {

// Turns a missing date into "error", so that the tables can hold dates and failures in one column
// and a failed check prints a readable date. A plain CivilDate converts to the optional and can be
// passed as well.
std::string Text(std::optional<CivilDate> date) {
    if (!date) {
        return "error";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", date->year, date->month, date->day);
    return text;
}

// Built on first use and then kept, as the sweep below asks it about thousands of days.
const HolidayBook& Book() {
    static const HolidayBook book;
    return book;
}

// The counting functions take the rule for days off as an argument; this one hands them the
// holiday book.
bool IsDayOff(CivilDate date) {
    return Book().IsDayOff(date);
}

TEST(DayCounting, ParseDayOffset) {
    struct Row {
        const char* text;
        std::int32_t count;
        OffsetUnit unit;
    };
    // The direction ends up in the sign of the count: 前 and a leading minus make it negative, 後 or
    // no mark leaves it positive. Full-width digits and signs count like the plain ones.
    const Row rows[] = {
        {"90", 90, OffsetUnit::Days},
        {"-7", -7, OffsetUnit::Days},
        {"+3", 3, OffsetUnit::Days},
        {"90日後", 90, OffsetUnit::Days},
        {"7日前", -7, OffsetUnit::Days},
        {"3営業日後", 3, OffsetUnit::BusinessDays},
        {"10000営業日", 10000, OffsetUnit::BusinessDays},
        {"5営業日前", -5, OffsetUnit::BusinessDays},
        {"2週間後", 2, OffsetUnit::Weeks},
        {"2週後", 2, OffsetUnit::Weeks},
        {"1か月後", 1, OffsetUnit::Months},
        {"3ヶ月後", 3, OffsetUnit::Months},
        {"3カ月前", -3, OffsetUnit::Months},
        {"1年後", 1, OffsetUnit::Years},
        {"+3bd", 3, OffsetUnit::BusinessDays},
        {"-3bd", -3, OffsetUnit::BusinessDays},
        {"2w", 2, OffsetUnit::Weeks},
        {"1m", 1, OffsetUnit::Months},
        {"1y", 1, OffsetUnit::Years},
        {"10d", 10, OffsetUnit::Days},
        {"３営業日後", 3, OffsetUnit::BusinessDays},
        {"－７", -7, OffsetUnit::Days},
        {" 2 w ", 2, OffsetUnit::Weeks},
    };
    for (const Row& row : rows) {
        const std::optional<DayOffset> offset = ParseDayOffset(row.text);
        ASSERT_TRUE(offset) << row.text;
        EXPECT_EQ(offset->count, row.count) << row.text;
        EXPECT_EQ(offset->unit, row.unit) << row.text;
    }
    // "-3日前" gives the direction twice, "日後", "bd" and "+" have no number, and 99999999 is too
    // large, although 3660000 still parses in the ApplyOffset test.
    for (const char* bad : {"", "日後", "3x", "-3日前", "3日後後", "99999999", "3.5", "bd", "+"}) {
        EXPECT_FALSE(ParseDayOffset(bad)) << bad;
    }
}

TEST(DayCounting, AddMonthsAndYearsKeepTheDayOrTakeTheMonthsLast) {
    struct Row {
        const char* why;
        CivilDate date;
        std::int64_t months;
        const char* result;
    };
    // A day that the target month lacks becomes that month's last day and does not run over: 31
    // January + 1 month is 28 February, not 3 March.
    const Row rows[] = {
        {"the same day number", {2024, 5, 6}, 1, "2024-06-06"},
        {"民法143条: no 31 February, its last day", {2027, 1, 31}, 1, "2027-02-28"},
        {"in a leap year the 29th", {2028, 1, 31}, 1, "2028-02-29"},
        {"no 31 April", {2027, 3, 31}, 1, "2027-04-30"},
        {"across the year's end", {2027, 11, 30}, 3, "2028-02-29"},
        {"back", {2027, 3, 31}, -1, "2027-02-28"},
        {"back across the year's end", {2027, 1, 15}, -2, "2026-11-15"},
        {"a year as twelve months, from 29 February", {2028, 2, 29}, 12, "2029-02-28"},
        {"the last month of the range", {9999, 11, 30}, 1, "9999-12-30"},
        {"past 9999", {9999, 12, 1}, 1, "error"},
        {"before year 1", {1, 1, 1}, -1, "error"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Text(AddMonths(row.date, row.months)), row.result) << row.why;
    }
    EXPECT_EQ(Text(AddYears({2028, 2, 29}, 1)), "2029-02-28");
    EXPECT_EQ(Text(AddYears({2028, 2, 29}, 4)), "2032-02-29");
    // 2028 - 2028 is year 0, just below the range; the next line, 1 + 9998 = 9999, just reaches
    // its upper end.
    EXPECT_EQ(Text(AddYears({2028, 2, 29}, -2028)), "error");
    EXPECT_EQ(Text(AddYears({1, 1, 1}, 9998)), "9999-01-01");
}

TEST(DayCounting, AddBusinessDaysNeverLandsOnADayOff) {
    struct Row {
        const char* why;
        CivilDate date;
        std::int64_t count;
        const char* result;
    };
    // The start day itself is not counted. From Wednesday 2027-04-28, + 3 skips 4/29, takes 4/30
    // as the first, skips the weekend and 5/3 to 5/5, and takes 5/6 and 5/7. A count of 0 moves
    // nothing, so it alone can leave the result on a day off.
    const Row rows[] = {
        {"Friday + 1 is Monday", {2027, 4, 2}, 1, "2027-04-05"},
        {"from a Saturday the next business day", {2027, 4, 3}, 1, "2027-04-05"},
        {"over ゴールデンウィーク (4/29, 5/3–5/5)", {2027, 4, 28}, 3, "2027-05-07"},
        {"back over it", {2027, 5, 6}, -2, "2027-04-28"},
        {"over 年始 (元日 on a Friday)", {2026, 12, 31}, 1, "2027-01-04"},
        {"0 stays, even on a holiday", {2027, 1, 1}, 0, "2027-01-01"},
        {"over a substitute holiday (3/22)", {2027, 3, 19}, 1, "2027-03-23"},
        {"past 9999", {9999, 12, 30}, 2, "error"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Text(AddBusinessDays(row.date, row.count, IsDayOff)), row.result) << row.why;
    }
    // A sweep: every start of 2027, ±1..12 business days, lands on a business day whose
    // distance counted back is the same.
    for (std::uint16_t month = 1; month <= 12; ++month) {
        for (std::uint16_t day = 1; day <= MonthLength(2027, month); ++day) {
            // 0 is left out, because it would stay on a day off and fail the check below. Starts
            // on days off are included.
            for (const std::int64_t count : {1, 5, 12, -1, -5, -12}) {
                const CivilDate from{2027, month, day};
                const std::optional<CivilDate> to = AddBusinessDays(from, count, IsDayOff);
                ASSERT_TRUE(to);
                EXPECT_FALSE(IsDayOff(*to)) << Text(from) << " " << count;
                // Holds because BusinessDaysBetween leaves out the start and counts the end, just
                // as AddBusinessDays does, with a negative result when going back.
                EXPECT_EQ(BusinessDaysBetween(from, *to, IsDayOff), count) << Text(from);
            }
        }
    }
}

TEST(DayCounting, ApplyOffset) {
    struct Row {
        const char* offset;
        const char* result;
    };
    const CivilDate from{2027, 1, 31};
    // 2027-01-31 is a Sunday, so +3bd counts Monday, Tuesday and Wednesday, 3 February. The 90
    // days are 28 in February, 31 in March, 30 in April and one more, 1 May. 3660000 days are over
    // 10,000 years, so the offset parses but its result lies past 9999.
    const Row rows[] = {
        {"90", "2027-05-01"},        {"-7", "2027-01-24"},    {"2週間後", "2027-02-14"},
        {"1か月後", "2027-02-28"},   {"1年後", "2028-01-31"}, {"+3bd", "2027-02-03"},
        {"3営業日前", "2027-01-27"}, {"3660000", "error"},
    };
    for (const Row& row : rows) {
        const std::optional<DayOffset> offset = ParseDayOffset(row.offset);
        ASSERT_TRUE(offset) << row.offset;
        EXPECT_EQ(Text(ApplyOffset(from, *offset, IsDayOff)), row.result) << row.offset;
    }
}

TEST(DayCounting, DaysBetween) {
    struct Row {
        const char* why;
        CivilDate from;
        CivilDate to;
        std::int64_t days;
        std::int64_t countingFirst;
        std::int64_t weeks;
        std::int64_t restDays;
        std::int64_t businessDays;
    };
    // Counting the first day moves the number away from zero: 0 becomes 1, and -7 becomes -8.
    // Business days leave out the start and include the end: 4/28 to 5/7 counts 4/30, 5/6 and 5/7.
    // Weeks split as 30 = 4 * 7 + 2.
    const Row rows[] = {
        {"the same day", {2027, 4, 5}, {2027, 4, 5}, 0, 1, 0, 0, 0},
        {"January 2027", {2027, 1, 1}, {2027, 1, 31}, 30, 31, 4, 2, 19},
        {"a week back", {2027, 4, 12}, {2027, 4, 5}, -7, -8, -1, 0, -5},
        {"over a leap day", {2028, 2, 28}, {2028, 3, 1}, 2, 3, 0, 2, 2},
        {"ゴールデンウィーク 2027 (Wed–Fri)", {2027, 4, 28}, {2027, 5, 7}, 9, 10, 1, 2, 3},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DaysBetween(row.from, row.to), row.days) << row.why;
        EXPECT_EQ(DaysBetweenCountingFirst(row.from, row.to), row.countingFirst) << row.why;
        const WeeksAndDays split = SplitWeeks(row.days);
        EXPECT_EQ(split.weeks, row.weeks) << row.why;
        EXPECT_EQ(split.days, row.restDays) << row.why;
        EXPECT_EQ(BusinessDaysBetween(row.from, row.to, IsDayOff), row.businessDays) << row.why;
    }
}

TEST(DayCounting, AgeOn) {
    struct Row {
        const char* why;
        CivilDate birth;
        CivilDate on;
        std::int32_t years;
        const char* next;
        std::int64_t daysToNext;
    };
    // Someone born on 29 February has the birthday on 1 March in common years, unlike AddYears,
    // which goes back to 28 February. On a birthday the next one is a year off, not 0 days. Before
    // the birth the age is -1 and the next birthday is the birth itself. When none is left before
    // the end of 9999, the date is all zeros with 0 days, not an empty optional.
    const Row rows[] = {
        {"the eve of the birthday", {1990, 5, 6}, {2027, 5, 5}, 36, "2027-05-06", 1},
        {"the birthday", {1990, 5, 6}, {2027, 5, 6}, 37, "2028-05-06", 366},
        {"the day of birth", {2027, 1, 1}, {2027, 1, 1}, 0, "2028-01-01", 365},
        {"29 Feb: the year completes at the end of 28 Feb",
         {2024, 2, 29},
         {2027, 2, 28},
         2,
         "2027-03-01",
         1},
        {"29 Feb: the new age from 1 March in a common year",
         {2024, 2, 29},
         {2027, 3, 1},
         3,
         "2028-02-29",
         365},
        {"29 Feb: on 29 Feb in a leap year", {2024, 2, 29}, {2028, 2, 29}, 4, "2029-03-01", 366},
        {"before the birth", {2027, 5, 6}, {2027, 5, 1}, -1, "2027-05-06", 5},
        {"no birthday after 9999", {1, 1, 1}, {9999, 6, 1}, 9998, "0000-00-00", 0},
    };
    for (const Row& row : rows) {
        const Age age = AgeOn(row.birth, row.on);
        EXPECT_EQ(age.years, row.years) << row.why;
        EXPECT_EQ(Text(age.nextBirthday), row.next) << row.why;
        EXPECT_EQ(age.daysToNext, row.daysToNext) << row.why;
    }
}

}  // namespace
}  // namespace youbi
