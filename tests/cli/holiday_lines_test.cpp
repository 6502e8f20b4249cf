/*
 * Checks the holiday listing at both ends: how --holidays and its years are read, and the
 * tab-separated text made from them. The option tests pass argument lists through ReadCommandLine
 * and expect either a range of years or an exact error, not both. The line tests build a
 * HolidayBook, by default or from a list and own days, and compare what HolidayLines makes of it.
 * The last test sets a list read from CSV text against the law through HolidayListDifferences. The
 * tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday_book.h"
#include "cli/command_line.h"
#include "cli/holiday_lines.h"
#include "cli/option_values.h"

namespace youbi {
namespace {

CommandLineResult Read(std::vector<std::string_view> arguments) {
    return ReadCommandLine(arguments);
}

TEST(HolidaysOption, ReadsOneYearOrARangeOfYears) {
    struct Row {
        const char* why;
        std::vector<std::string_view> arguments;
        std::uint16_t first;
        std::uint16_t last;
    };
    // A single year is a range whose ends are equal, and both limits, 1948 and 2099, are
    // themselves allowed.
    const std::vector<Row> rows = {
        {"one year", {"--holidays", "2024"}, 2024, 2024},
        {"a range", {"--holidays=2019-2021"}, 2019, 2021},
        {"the first year of the law", {"--holidays", "1948"}, 1948, 1948},
        {"the whole range", {"--holidays", "1948-2099"}, 1948, 2099},
        {"a range of one year", {"--holidays", "2099-2099"}, 2099, 2099},
        {"leading zeros", {"--holidays", "0002024"}, 2024, 2024},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const CommandLineResult result = Read(row.arguments);
        // These two must stop the test, because the lines after them dereference the optionals.
        ASSERT_TRUE(result.commandLine) << result.error;
        ASSERT_TRUE(result.commandLine->holidays);
        EXPECT_EQ(result.commandLine->holidays->first, row.first);
        EXPECT_EQ(result.commandLine->holidays->last, row.last);
    }
}

TEST(HolidaysOption, BadYearsAndCombinationsAreNamed) {
    struct Row {
        const char* why;
        std::vector<std::string_view> arguments;
        std::string error;
    };
    // 4294969320 is 2^32 + 2024: cut to 32 or 16 bits it would become 2024 and pass, so the range
    // has to be checked before the number is narrowed. The refused combinations are tried with
    // --holidays first and with it last, since the order of the options must not matter.
    const std::vector<Row> rows = {
        {"before the law",
         {"--holidays", "1947"},
         "invalid --holidays \"1947\": year outside 1948..2099"},
        {"after the approximation's end",
         {"--holidays", "2100"},
         "invalid --holidays \"2100\": year outside 1948..2099"},
        {"a range reaching past the end",
         {"--holidays", "2090-2100"},
         "invalid --holidays \"2090-2100\": year outside 1948..2099"},
        {"a huge year does not wrap",
         {"--holidays", "4294969320"},
         "invalid --holidays \"4294969320\": year outside 1948..2099"},
        {"a reversed range",
         {"--holidays", "2021-2019"},
         "invalid --holidays \"2021-2019\": first year after last year"},
        {"no year", {"--holidays="}, "invalid --holidays \"\": expected YEAR or FIRST-LAST"},
        {"an open range",
         {"--holidays", "2019-"},
         "invalid --holidays \"2019-\": expected YEAR or FIRST-LAST"},
        {"a signed year",
         {"--holidays", "+2019"},
         "invalid --holidays \"+2019\": expected YEAR or FIRST-LAST"},
        {"a month is no year",
         {"--holidays", "2019-05-01"},
         "invalid --holidays \"2019-05-01\": expected YEAR or FIRST-LAST"},
        {"missing value", {"--holidays"}, "missing value for --holidays"},
        {"with patterns",
         {"--holidays", "2024", "yyyy"},
         "--holidays takes no patterns, found \"yyyy\""},
        {"with a month",
         {"--holidays", "2024", "--month", "2024-01"},
         "--holidays cannot be combined with other options"},
        {"with a date",
         {"--date", "2024-01-01", "--holidays", "2024"},
         "--holidays cannot be combined with other options"},
        {"with a locale",
         {"--holidays", "2024", "--locale", "ja_JP"},
         "--holidays cannot be combined with other options"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const CommandLineResult result = Read(row.arguments);
        EXPECT_FALSE(result.commandLine);
        EXPECT_EQ(result.error, row.error);
    }
}

TEST(HolidayLines, OneLinePerHolidayInDateOrderAcrossYears) {
    const std::string text = HolidayLines(HolidayBook(), {2020, 2021}, false);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // Must stop the test: npos + 1 wraps to 0, so a text without its last newline would be
        // split from the start again without end.
        ASSERT_NE(end, std::string::npos) << "every line ends with a newline";
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 18u + 17u);
    EXPECT_EQ(lines.front(), "2020-01-01\t元日\t確定");
    EXPECT_EQ(lines[4], "2020-02-24\t振替休日\t確定");
    EXPECT_EQ(lines[17], "2020-11-23\t勤労感謝の日\t確定");
    EXPECT_EQ(lines[18], "2021-01-01\t元日\t確定");
    EXPECT_EQ(lines.back(), "2021-11-23\t勤労感謝の日\t確定");
    // Dates of the form YYYY-MM-DD have a fixed width, so comparing them as text compares them in
    // time. The strict comparison also rules out two lines for one day.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_LT(lines[i - 1].substr(0, 10), lines[i].substr(0, 10)) << lines[i];
    }
}

// The third column reads 推定 for this past year just as it does for 2028 in the next test, so it
// does not mark future years only.
TEST(HolidayLines, TheFirstYearStartsWithTheLaw) {
    EXPECT_EQ(HolidayLines(HolidayBook(), {1948, 1948}, false),
              "1948-09-23\t秋分の日\t推定\n1948-11-03\t文化の日\t推定\n"
              "1948-11-23\t勤労感謝の日\t推定\n");
}

TEST(HolidayLines, TheThirdColumnSaysHowSure) {
    std::vector<OwnDaysProblem> problems;
    const OwnDays own =
        ReadOwnDays("2027-12-28 仕事納め\n2028-01-04 休業\n", ParseDateValue, problems);
    ASSERT_TRUE(problems.empty());
    const HolidayBook book({BuiltInHolidayList()}, own);
    const std::string lines = HolidayLines(book, {2027, 2028}, true);
    // The piece looked for spans the turn of the year: 確定 in 2027, 推定 in 2028, and the own days
    // sorted in by date among the holidays. The flag decides whether own days are printed; with
    // false the same book shows none.
    EXPECT_NE(lines.find("2027-11-23\t勤労感謝の日\t確定\n2027-12-28\t仕事納め\t独自\n"
                         "2028-01-01\t元日\t推定\n2028-01-04\t休業\t独自\n"),
              std::string::npos)
        << lines;
    EXPECT_EQ(HolidayLines(book, {2027, 2028}, false).find("独自"), std::string::npos);
}

TEST(HolidayListDifferences, EachDayTheListAndTheLawDisagree) {
    HolidayListProblem problem;
    // 2027 as the government might revise it: 春分の日 a day late, 体育の日 kept, the
    // substitute holiday dropped.
    const std::optional<HolidayList> list = ReadHolidayList(
        "h,h\n2027/1/1,元日\n2027/1/11,成人の日\n2027/2/11,建国記念の日\n"
        "2027/2/23,天皇誕生日\n2027/3/22,春分の日\n2027/4/29,昭和の日\n2027/5/3,憲法記念日\n"
        "2027/5/4,みどりの日\n2027/5/5,こどもの日\n2027/7/19,海の日\n2027/8/11,山の日\n"
        "2027/9/20,敬老の日\n2027/9/23,秋分の日\n2027/10/11,体育の日\n2027/11/3,文化の日\n"
        "2027/11/23,勤労感謝の日\n",
        problem);
    ASSERT_TRUE(list) << problem.reason;
    // The columns are the date, the list's name and the law's name, with "-" where one side has no
    // holiday. 2027-03-21 is a Sunday, so the law makes the 22nd a substitute holiday, where the
    // list has 春分の日. Years that the list does not contain bring no lines.
    EXPECT_EQ(HolidayListDifferences(*list),
              "2027-03-21\t-\t春分の日\n"
              "2027-03-22\t春分の日\t振替休日\n"
              "2027-10-11\t体育の日\tスポーツの日\n");
    // Names are compared as exact text, so a longer spelling of the same holiday counts as a
    // difference.
    EXPECT_EQ(HolidayListDifferences(BuiltInHolidayList()),
              "2019-10-14\t体育の日（スポーツの日）\t体育の日\n");
}

}  // namespace
}  // namespace youbi
