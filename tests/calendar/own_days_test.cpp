// The user's own days off: every line form, the precedence of lines and the reported faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/own_days.h"
#include "calendar/support/iso_date_reader.h"

namespace youbi {
namespace {

// The tests here read through this one call, so full dates are held to the strict YYYY-MM-DD form.
// The words "is not a date" expected for the month 13 line are ReadIsoDate's own reason text.
OwnDays Read(std::string_view text, std::vector<OwnDaysProblem>& problems) {
    return ReadOwnDays(text, testing::ReadIsoDate, problems);
}

// Line order matters: -12-31 has to stay below 12-29..01-03, because the rows expect the later
// line to win, which makes 2027-12-31 a worked day. The 2027-07-19 line sets off its name with an
// ideographic space, and the last line has no name, which the rows expect back as 休業日.
const char* const kOffice =
    "# 会社の休み\n"
    "2027-04-01 創立記念日\n"
    "08-13..08-16 夏季休業\n"
    "12-29..01-03 年末年始\n"
    "2027-07-19..2027-07-21　棚卸し\n"
    "02-29 うるう日\n"
    "-2027-11-23\n"
    "-12-31\n"
    "2027-05-10\n";

TEST(OwnDays, EveryLineForm) {
    std::vector<OwnDaysProblem> problems;
    const OwnDays days = Read(kOffice, problems);
    EXPECT_TRUE(problems.empty());
    struct Row {
        const char* why;
        CivilDate date;
        const char* name;  // nullptr: no own day off
        bool worked;
    };
    const Row rows[] = {
        {"a dated day", {2027, 4, 1}, "創立記念日", false},
        {"a dated day is once only", {2028, 4, 1}, nullptr, false},
        {"the first day of a yearly range", {2027, 8, 13}, "夏季休業", false},
        {"its last day", {2031, 8, 16}, "夏季休業", false},
        {"the day after it", {2027, 8, 17}, nullptr, false},
        {"a range across the year's end, in December", {2026, 12, 29}, "年末年始", false},
        {"the same range in January", {2027, 1, 3}, "年末年始", false},
        {"the day after it in January", {2027, 1, 4}, nullptr, false},
        {"a dated range, after an ideographic space", {2027, 7, 20}, "棚卸し", false},
        {"29 February in a leap year", {2028, 2, 29}, "うるう日", false},
        {"a worked holiday", {2027, 11, 23}, nullptr, true},
        {"a later worked line wins over the range", {2027, 12, 31}, nullptr, true},
        {"a line without a name", {2027, 5, 10}, "休業日", false},
        {"an ordinary day", {2027, 6, 1}, nullptr, false},
    };
    for (const Row& row : rows) {
        const std::string* name = days.DayOffName(row.date);
        if (row.name == nullptr) {
            // Dereferencing name is fine even though null is expected: gtest evaluates the
            // streamed message only when the comparison fails, and then name is not null.
            EXPECT_EQ(name, nullptr) << row.why << ": " << *name;
        } else {
            ASSERT_NE(name, nullptr) << row.why;
            EXPECT_EQ(*name, row.name) << row.why;
        }
        EXPECT_EQ(days.IsWorkedDay(row.date), row.worked) << row.why;
    }
}

TEST(OwnDays, ABadLineIsReportedOnceAndTheRestIsUsed) {
    const char* const text =
        "2027-04-01 創立記念日\n"
        "2027-13-01 no month\n"
        "08-13.. 夏季休業\n"
        "08-13..2027-08-16\n"
        "2027-08-16..2027-08-13\n"
        "13-01\n"
        "2027-05-10 最後\n";
    std::vector<OwnDaysProblem> problems;
    const OwnDays days = Read(text, problems);
    // This has to be an ASSERT, since the checks below index problems up to 4 and would read past
    // the end of a shorter vector.
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(EnglishOwnDaysProblem(problems[0]), "line 2: \"2027-13-01\" is not a date");
    EXPECT_EQ(EnglishOwnDaysProblem(problems[1]), "line 3: the range has no last day");
    EXPECT_EQ(EnglishOwnDaysProblem(problems[2]),
              "line 4: both ends of a range need a year, or neither");
    EXPECT_EQ(EnglishOwnDaysProblem(problems[3]), "line 5: the range ends before it starts");
    // For 13-01, a yearly day without a year, just the line number is pinned and the wording is
    // left open.
    EXPECT_EQ(problems[4].line, 6u);
    EXPECT_EQ(JapaneseOwnDaysProblem(problems[1]), "3行目: 期間の終わりの日がありません");
    ASSERT_NE(days.DayOffName({2027, 4, 1}), nullptr);
    ASSERT_NE(days.DayOffName({2027, 5, 10}), nullptr);
    EXPECT_EQ(*days.DayOffName({2027, 5, 10}), "最後");
}

TEST(OwnDays, TheExampleFileHasNoDays) {
    std::vector<OwnDaysProblem> problems;
    const OwnDays days = Read(OwnDaysExampleText(), problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(days.Empty());
}

}  // namespace
}  // namespace youbi
