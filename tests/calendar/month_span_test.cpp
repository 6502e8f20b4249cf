/*
 * Pins down where a month starts and ends as a DateTime, a day count whose fraction is the time of
 * day. The first test checks MonthStart, MonthEnd and DaysInMonthOf against known months and takes
 * the end apart again with SplitDate, SplitTime and TruncateToInt64. The second adds whole days to
 * each month's end from 1980 to 2039, and the last covers a value before year 1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/date_time.h"

namespace youbi {
namespace {

struct SpanRow {
    const char* name;
    DateTime value;
    CivilDate first;
    // Days in the month, which the test also uses as the day number of the month's last day.
    std::uint16_t length;
};

TEST(MonthSpan, StartEndAndLength) {
    const std::vector<SpanRow> rows = {
        {"leap_february_from_its_middle", MakeDate(2000, 2, 15) + 0.75, {2000, 2, 1}, 29},
        {"leap_february_from_its_last_day", MakeDate(2000, 2, 29), {2000, 2, 1}, 29},
        {"ordinary_february", MakeDate(1900, 2, 10), {1900, 2, 1}, 28},
        {"december_near_midnight", MakeDate(2039, 12, 31) + 0.9999, {2039, 12, 1}, 31},
        {"april", MakeDate(1980, 4, 1) + 0.5, {1980, 4, 1}, 30},
        {"first_supported_month", MakeDate(1, 1, 5), {1, 1, 1}, 31},
        {"before_the_epoch_counts_time_downward", MakeDate(1899, 11, 7) - 0.25, {1899, 11, 1}, 30},
        {"last_supported_month", MakeDate(9999, 12, 31) + 0.5, {9999, 12, 1}, 31},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const DateTime start = MonthStart(row.value);
        EXPECT_EQ(start, MakeDate(row.first.year, row.first.month, 1));
        EXPECT_EQ(start, DayPart(start)) << "the start has no time of day";
        EXPECT_EQ(DaysInMonthOf(row.value), row.length);

        const DateTime end = MonthEnd(row.value);
        const DateTime lastDay = MakeDate(row.first.year, row.first.month, row.length);
        const double lastMillisecond = 86'399'999.0 / 86'400'000.0;
        // Before day 0 the time of day moves away from zero, so the last millisecond is
        // subtracted: November 1899 ends on day -30, and its end is about -30.99999999. Adding it
        // would give about -29.00000001, which truncates to 1 December.
        EXPECT_EQ(end, lastDay < 0 ? lastDay - lastMillisecond : lastDay + lastMillisecond);
        const CivilDate endDate = SplitDate(end);
        EXPECT_EQ(endDate.year, row.first.year);
        EXPECT_EQ(endDate.month, row.first.month);
        EXPECT_EQ(endDate.day, row.length);
        const TimeOfDay time = SplitTime(end);
        EXPECT_EQ(time.hour, 23);
        EXPECT_EQ(time.minute, 59);
        EXPECT_EQ(time.second, 59);
        EXPECT_EQ(time.millisecond, 999);
        EXPECT_EQ(TruncateToInt64(end), static_cast<std::int64_t>(lastDay));
    }
}

TEST(MonthSpan, EndPlusWholeDaysTruncatesToTheFollowingDays) {
    // The grid adds whole days to the month's end and truncates; the end's time of day must
    // neither reach the next day nor lose the last one, over the whole range the program shows.
    for (std::uint16_t year = 1980; year <= 2039; ++year) {
        for (std::uint16_t month = 1; month <= 12; ++month) {
            const DateTime end = MonthEnd(MakeDate(year, month, 1));
            const auto lastDay =
                static_cast<std::int64_t>(MakeDate(year, month, MonthLength(year, month)));
            for (int k = 0; k <= 14; ++k) {
                // December 2039 ends just below 51,136, so k = 14 gives a value just below 51,150
                // that must truncate to 51,149. The ASSERT stops at the first miss instead of
                // reporting up to 10,800 of them.
                ASSERT_EQ(TruncateToInt64(end + k), lastDay + k) << year << '-' << month;
            }
        }
    }
}

TEST(MonthSpan, BeforeTheFirstDayThereIsNoMonth) {
    const DateTime beforeFirstDay = MakeDate(1, 1, 1) - 1.0;
    // The length query answers 0 here, while the two functions below raise ConvertError.
    EXPECT_EQ(DaysInMonthOf(beforeFirstDay), 0);
    for (auto operation : {&MonthStart, &MonthEnd}) {
        try {
            operation(beforeFirstDay);
            ADD_FAILURE() << "no error raised";
        } catch (const ConvertError& error) {
            EXPECT_EQ(std::string(error.what()), "Invalid argument to date encode");
        }
    }
}

}  // namespace
}  // namespace youbi
