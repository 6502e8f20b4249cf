// youbi-format run as its own process, as a user or a script would run it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli/holiday_lines.h"
#include "cli/month_text.h"
#include "cli/process/tool_process.h"

namespace {

using youbi::testing::RunTool;
using youbi::testing::RunToolIntoFullDevice;
using youbi::testing::ToolRun;

// RunTool gives the tool exactly this list, so the zone and locale of the machine running the
// tests do not leak in. The locale here is English, so Japanese text in a result must come from
// the command line. Tests about the environment itself build their own list.
const std::vector<std::string> kPinnedEnvironment = {"TZ=UTC", "LANG=en_US.UTF-8"};

// Date 1980-01-01 through the default patterns, one line per pattern. Shared by the test that
// passes --locale and the one that sets the environment, which holds both routes to the same
// bytes. The year 55 is 1980 counted from 1925, the year before 昭和 1.
std::string JapaneseExampleOutput() {
    return "1980/01/01(Tue)\n"
           "<p id=\"d19800101\">1980/01/01(Tue)<ul>\n"
           "1980年1月1日\n"
           "昭和55年1月1日(火曜日)\n"
           "昭55.1.1(Tue)\n";
}

// The pinned LANG is en_US, so this also shows that --locale outranks the environment.
TEST(YoubiFormat, DefaultPatternsInJapanese) {
    const ToolRun run = RunTool({"--date", "1980-01-01", "--locale", "ja_JP"}, kPinnedEnvironment);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, JapaneseExampleOutput());
    EXPECT_EQ(run.err, "");
}

TEST(YoubiFormat, LocaleComesFromTheEnvironment) {
    struct Row {
        const char* name;
        std::vector<std::string> environment;
    };
    // Each row puts Japanese in the variable that should win and another locale in those ranked
    // below it. In the first row, reading LC_TIME or LANG before LC_ALL would not give the
    // Japanese text.
    const std::vector<Row> rows = {
        {"lc_all_first", {"TZ=UTC", "LC_ALL=ja_JP.UTF-8", "LC_TIME=en_US.UTF-8", "LANG=C"}},
        {"then_lc_time", {"TZ=UTC", "LC_TIME=ja_JP.UTF-8", "LANG=en_US.UTF-8"}},
        {"then_lang", {"TZ=UTC", "LANG=ja_JP.UTF-8"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ToolRun run = RunTool({"--date", "1980-01-01"}, row.environment);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, JapaneseExampleOutput());
    }
}

// Day names stay English under a Japanese locale until --locale-day-names is given. The second run
// differs in that option and shows both the short and the long local form.
TEST(YoubiFormat, LocaleDayNamesAndExplicitPatterns) {
    const ToolRun english =
        RunTool({"--date", "1980-01-01", "--locale", "ja_JP", "aaa", "ddd"}, kPinnedEnvironment);
    EXPECT_EQ(english.status, 0) << english.err;
    EXPECT_EQ(english.out, "Tue\nTue\n");

    const ToolRun local =
        RunTool({"--date", "1980-01-01", "--locale", "ja_JP", "--locale-day-names", "aaa", "dddd"},
                kPinnedEnvironment);
    EXPECT_EQ(local.status, 0) << local.err;
    EXPECT_EQ(local.out, "火\n火曜日\n");
}

// The last millisecond of a year: rounding it up anywhere would carry through to 2040-01-01. The
// second pattern shows that one run prints a line for each pattern, in the order given.
TEST(YoubiFormat, DateAndTime) {
    const ToolRun run = RunTool({"--date", "2039-12-31", "--time", "23:59:59.999", "--locale",
                                 "en_US", "yyyy-mm-dd hh:nn:ss.zzz", "yyyy-mm-dd"},
                                kPinnedEnvironment);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "2039-12-31 23:59:59.999\n2039-12-31\n");
}

// The first "--" ends the options. What follows is a pattern even when it looks like an option, so
// the second "--" is printed as plain text.
TEST(YoubiFormat, DoubleDashLetsPatternsStartWithDash) {
    const ToolRun run = RunTool({"--date", "1980-01-01", "--locale", "en_US", "--", "-yyyy-", "--"},
                                kPinnedEnvironment);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "-1980-\n--\n");
}

TEST(YoubiFormat, MonthGrid) {
    // The expected text comes from calling MonthGridText here in the test, so what is pinned is
    // that the tool prints that text unchanged, with nothing added around it.
    const ToolRun run = RunTool({"--month", "2022-01", "--locale", "ja_JP"}, kPinnedEnvironment);
    EXPECT_EQ(run.status, 0) << run.err;
    // The cells themselves are checked against known serials beside MonthGridText.
    EXPECT_EQ(run.out, youbi::MonthGridText({2022, 1}));
}

TEST(YoubiFormat, Holidays) {
    const ToolRun run = RunTool({"--holidays", "2024"}, kPinnedEnvironment);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, youbi::HolidayLines(youbi::HolidayBook(), {2024, 2024}, false));
    // A fixed first line, because the comparison above takes its expected text from HolidayLines
    // and would still pass if that format changed on both sides.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "2024-01-01\t元日\t確定");
    // The years 1948 to 1950 are covered, but 1947 is not. The range is refused as a whole, with
    // nothing printed for its valid part.
    const ToolRun outside = RunTool({"--holidays", "1947-1950"}, kPinnedEnvironment);
    EXPECT_EQ(outside.status, 2);
    EXPECT_EQ(outside.out, "");
    EXPECT_EQ(outside.err,
              "youbi-format: invalid --holidays \"1947-1950\": year outside 1948..2099\n");
}

TEST(YoubiFormat, BadInputExitsWithTwoAndPrintsNothing) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::string mentions;
    };
    // The rows mix text that cannot be parsed with text that parses but names nothing real: 2023
    // is no leap year, so 2023-02-29 has the right form and still fails. The third member is a
    // piece of the message that must let the user find the mistake.
    const std::vector<Row> rows = {
        {"unknown_option", {"--bogus"}, "--bogus"},
        {"malformed_date", {"--date", "1980-1-1x"}, "--date"},
        {"invalid_date", {"--date", "2023-02-29"}, "2023-02-29"},
        {"year_out_of_range", {"--date", "10000-01-01"}, "year"},
        {"malformed_time", {"--date", "1980-01-01", "--time", "1200"}, "--time"},
        {"missing_value", {"--date"}, "missing value"},
        {"dash_pattern_without_double_dash", {"-yyyy"}, "-yyyy"},
        {"bad_month", {"--month", "2022-13"}, "--month"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ToolRun run = RunTool(row.arguments, kPinnedEnvironment);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(row.mentions), std::string::npos) << run.err;
        // Must come before the next check: for an empty message size() - 1 wraps around to npos,
        // which is also what find returns, and the comparison would pass.
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
}

TEST(YoubiFormat, HelpPrintsUsage) {
    const ToolRun run = RunTool({"--help"}, kPinnedEnvironment);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Usage: youbi-format"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

TEST(YoubiFormat, FailedWriteIsNoSuccess) {
    // The device is not present on every system, and without it there is no failing write to
    // observe.
    if (access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "no /dev/full to write to";
    }
    // Status 1 keeps a failed write apart from bad input, which exits with 2. The arguments are
    // valid, so the write is what fails.
    EXPECT_EQ(RunToolIntoFullDevice({"--month", "2022-01"}), 1);
}

TEST(YoubiFormat, WithoutDateItIsNow) {
    const std::string libfaketime = YOUBI_LIBFAKETIME;
    if (libfaketime.empty() || access(libfaketime.c_str(), R_OK) != 0) {
        GTEST_SKIP() << "libfaketime is not installed";
    }
    std::vector<std::string> environment = kPinnedEnvironment;
    environment.push_back("LD_PRELOAD=" + libfaketime);
    // The leading @ starts the clock at this moment and lets it run on, so the pattern below stops
    // at the minutes.
    environment.push_back("FAKETIME=@1980-01-01 12:34:56");
    // A sanitized build wants its runtime first; the preloaded clock comes before it here.
    // Its allocator must not read the clock either: libfaketime answers its first call by
    // setting itself up, which allocates, and would wait for the allocator's own lock.
    environment.push_back(
        "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0:"
        "allocator_release_to_os_interval_ms=-1");
    const ToolRun now = RunTool({"--locale", "en_US", "yyyy-mm-dd hh:nn"}, environment);
    EXPECT_EQ(now.status, 0) << now.err;
    EXPECT_EQ(now.out, "1980-01-01 12:34\n");

    // With --time alone the day still comes from the clock while the given time replaces the
    // clock's: 06:00 instead of 12:34.
    const ToolRun today =
        RunTool({"--locale", "en_US", "--time", "06:00", "yyyy-mm-dd hh:nn"}, environment);
    EXPECT_EQ(today.status, 0) << today.err;
    EXPECT_EQ(today.out, "1980-01-01 06:00\n");
}

// The empty case is ruled out first, since size() - 1 would wrap around to npos and match a failed
// find. "a\n" passes with its line end at 1 of 2 bytes; "a\nb\n" fails because the first line end
// is at 1, not 3.
bool IsOneLine(const std::string& text) {
    return !text.empty() && text.find('\n') == text.size() - 1;
}

// Serial day counts commonly start at 1899-12-30. There 1899-12-29 06:00 is -1 + 0.25 = -0.75, and
// cutting the fraction off toward zero would give day 0, the wrong date. The first two rows stand
// on either side of that border.
TEST(YoubiFormat, DaysBeforeTheEpochKeepTheirDateAndTime) {
    struct Row {
        std::vector<std::string> arguments;
        std::string out;
    };
    // The year 1600 is divisible by 400 and so has a February 29 in the Gregorian calendar. The
    // weekday is printed too, which catches a date that is right in its digits but off by a day in
    // the count.
    const std::vector<Row> rows = {
        {{"--date", "1899-12-29", "--time", "06:00"}, "1899-12-29 06:00:00.000 Friday\n"},
        {{"--date", "1899-12-30", "--time", "06:00"}, "1899-12-30 06:00:00.000 Saturday\n"},
        {{"--date", "0001-01-01", "--time", "23:59:59.999"}, "0001-01-01 23:59:59.999 Monday\n"},
        {{"--date", "1600-02-29", "--time", "12:34:56.789"}, "1600-02-29 12:34:56.789 Tuesday\n"},
    };
    for (const Row& row : rows) {
        std::vector<std::string> arguments = row.arguments;
        arguments.insert(arguments.end(), {"--locale", "en_US", "yyyy-mm-dd hh:nn:ss.zzz dddd"});
        const ToolRun run = RunTool(arguments, kPinnedEnvironment);
        EXPECT_EQ(run.status, 0) << run.err;
        // Element 1 is the date after "--date", which names the failing row.
        EXPECT_EQ(run.out, row.out) << row.arguments[1];
    }
}

// What the environment accepts, --locale accepts, with the same tables.
TEST(YoubiFormat, LocaleNamesAreTakenAlikeFromTheCommandLineAndTheEnvironment) {
    for (const char* name : {"ja_JP", "ja_JP.UTF-8", "ja_JP@calendar=japanese",
                             "ja_JP.UTF-8@calendar=japanese", "de_DE@euro", "C"}) {
        // The same name goes in twice, once as --locale over an English environment and once as
        // LANG with no option. The outputs are compared with each other, not with a fixed text.
        const ToolRun named =
            RunTool({"--date", "1980-01-01", "--locale", name, "gge dddd"}, kPinnedEnvironment);
        const ToolRun inherited =
            RunTool({"--date", "1980-01-01", "gge dddd"}, {"TZ=UTC", std::string("LANG=") + name});
        EXPECT_EQ(named.status, 0) << name << ": " << named.err;
        EXPECT_EQ(named.err, "") << name;
        EXPECT_EQ(inherited.err, "") << name;
        EXPECT_EQ(named.out, inherited.out) << name;
    }
    // A fixed text for one name, since two equal outputs could both have ignored the calendar
    // keyword. With it, gg gives 昭和 and e gives 55.
    const ToolRun era = RunTool({"--date", "1980-01-01", "--locale", "ja_JP@calendar=japanese",
                                 "--locale-day-names", "gge dddd"},
                                kPinnedEnvironment);
    EXPECT_EQ(era.out, "昭和55 火曜日\n");
}

TEST(YoubiFormat, ALocaleWithoutDataOnTheCommandLineIsBadInput) {
    struct Row {
        const char* name;
        const char* mentions;
    };
    // The first row expects a suggestion of the likely name, the second the unknown name in
    // quotes. In the third the language is known but the keyword is not accepted, and the name is
    // refused rather than used without it.
    const Row rows[] = {
        {"jp_JP", "ja_JP"},
        {"xx_XX", "\"xx_XX\""},
        {"ja_JP@numbers=jpan", "expected a locale name"},
    };
    for (const Row& row : rows) {
        const ToolRun run =
            RunTool({"--date", "1980-01-01", "--locale", row.name}, kPinnedEnvironment);
        EXPECT_EQ(run.status, 2) << row.name;
        EXPECT_EQ(run.out, "") << row.name;
        EXPECT_TRUE(IsOneLine(run.err)) << run.err;
        EXPECT_NE(run.err.find(row.mentions), std::string::npos) << run.err;
    }
}

TEST(YoubiFormat, ALocaleWithoutDataIsBadInputForTheMonthGridToo) {
    const ToolRun run = RunTool({"--month", "2022-01", "--locale", "jp_JP"}, kPinnedEnvironment);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(IsOneLine(run.err)) << run.err;
}

TEST(YoubiFormat, ALocaleWithoutDataIsBadInputForDatesFromToo) {
    // An empty input holds no date to format, so the error shows that the locale is checked even
    // when no line needs it.
    const ToolRun run =
        RunTool({"--dates-from", "/dev/null", "--locale", "jp_JP"}, kPinnedEnvironment);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(IsOneLine(run.err)) << run.err;
    EXPECT_NE(run.err.find("ja_JP"), std::string::npos) << run.err;
}

// Unlike a name given with --locale, one from the environment does not stop the run: English names
// are used and the exit status stays 0. Two patterns are passed so that a warning for each pattern
// would show as a second line.
TEST(YoubiFormat, ALocaleWithoutDataInTheEnvironmentFallsBackAndSaysSoOnce) {
    for (const char* name : {"jp_JP.UTF-8", "ja_JP@numbers=jpan"}) {
        const ToolRun run = RunTool({"--date", "1980-01-01", "dddd", "dddd"},
                                    {"TZ=UTC", std::string("LANG=") + name});
        EXPECT_EQ(run.status, 0) << name;
        EXPECT_EQ(run.out, "Tuesday\nTuesday\n") << name;
        EXPECT_TRUE(IsOneLine(run.err)) << name << ": " << run.err;
        EXPECT_NE(run.err.find("LANG"), std::string::npos) << run.err;
    }
}

// Nothing but the line end reaches stderr raw, whichever message holds the input.
bool HasNoRawControl(const std::string& message) {
    for (std::size_t i = 0; i < message.size(); ++i) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as below
        // 0x20. The first byte of 年, 0xE5, would read as -27.
        const auto byte = static_cast<unsigned char>(message[i]);
        // A line end is accepted as the last byte and nowhere else, so a newline carried in from
        // the input still fails.
        if ((byte < 0x20 || byte == 0x7F) && !(byte == '\n' && i + 1 == message.size())) {
            return false;
        }
    }
    return true;
}

TEST(YoubiFormat, RawInputInAMessageCannotReachTheTerminal) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        const char* quoted;  // how the input shows in the message
    };
    // Line feed and carriage return show as \n and \r, other controls as two hex digits. The dates
    // with blanks inside are still read as dates and then refused for their weekday, as 2024-05-06
    // is a Monday and 火 means Tuesday. That message repeats the date without the weekday, so the
    // tab before the bracket is not expected in it.
    const std::vector<Row> rows = {
        {"escape_sequence_in_a_time",
         {"--time", "\x1b]0;owned\x07\nyoubi-format: fine"},
         "\\x1b]0;owned\\x07\\nyoubi-format: fine"},
        {"carriage_return_in_a_date_of_the_wrong_weekday",
         {"--date", "2024年\r5月6日(火)"},
         "\"2024年\\r5月6日\" is a Monday"},
        {"every_blank_control_in_a_date",
         {"--date", "2024年\v5月\f6日\t(火)"},
         "\"2024年\\x0b5月\\x0c6日\" is a Monday"},
        {"controls_in_the_name_of_a_file_to_check",
         {"--check-holidays", "/nonexistent/a\rb\n"},
         "cannot read \"/nonexistent/a\\rb\\n\""},
        {"controls_in_the_name_of_a_file_of_dates",
         {"--dates-from", "/nonexistent/\x1b[2J"},
         "cannot open \"/nonexistent/\\x1b[2J\""},
        {"newline_in_a_pattern_less_month", {"--month", "2024-05", "\r\n"}, "found \"\\r\\n\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ToolRun run = RunTool(row.arguments, kPinnedEnvironment);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(HasNoRawControl(run.err)) << run.err;
        // Finding the escaped form shows that the input was made visible, not just dropped, which
        // the check above would also accept.
        EXPECT_NE(run.err.find(row.quoted), std::string::npos) << run.err;
    }
}

}  // namespace
