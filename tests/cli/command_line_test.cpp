/*
 * Checks how ReadCommandLine turns an argument list into either a filled commandLine or a one-line
 * error. Most tests walk a table of rows, pass each row's arguments through Read, and compare the
 * result with what the row expects. Error rows pin the full message text, so rewording a message
 * means changing its row too. Success rows check that the result is present before looking inside
 * it. SCOPED_TRACE adds the row's name to a failure, which is how a failing row is found.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

namespace youbi {
namespace {

// Taking the vector by value lets a test pass a braced list directly. The vector is gone once the
// call is over, but the views in it point at string literals, which live as long as the program.
CommandLineResult Read(std::vector<std::string_view> arguments) {
    return ReadCommandLine(arguments);
}

// The message for text that matches no known date form, such as 1980_01_01. Text that has a known
// form but an impossible part gets a narrower message instead: 1980-13-01 is refused with "month
// outside 1..12".
const std::string kExpectedDate =
    "expected a date such as 2024-05-06, 2024/5/6, 20240506 or 令和6年5月6日";

struct ErrorRow {
    const char* name;
    std::vector<std::string_view> arguments;
    // Held as a std::string because some rows build it by appending kExpectedDate; the row then
    // owns the joined text.
    std::string error;
};

TEST(ReadCommandLine, BadArgumentsAreNamedInOneLine) {
    // An option takes the next argument as its value even if that starts with a dash, so --date
    // -1980-01-01 is an invalid date and not a missing value. The year 4294967297 is 2^32 + 1,
    // which would wrap to the valid year 1 in 32 bits. 1900 is no leap year, as it divides by 100
    // but not by 400. Control characters come back escaped, a newline as a backslash and an n. A
    // value of 70 digits is cut to 60 and an ellipsis. --month clashes with --time even when
    // --time comes first.
    const std::vector<ErrorRow> rows = {
        {"unknown_long_option", {"--dat", "1980-01-01"}, "unknown option \"--dat\""},
        {"unknown_short_option", {"-d"}, "unknown option \"-d\""},
        {"lone_dash_is_no_pattern", {"-"}, "unknown option \"-\""},
        {"pattern_starting_with_dash_needs_double_dash", {"-yyyy"}, "unknown option \"-yyyy\""},
        {"single_dash_spelling_of_long_option",
         {"-date", "1980-01-01"},
         "unknown option \"-date\""},
        {"date_without_value", {"--date"}, "missing value for --date"},
        {"time_without_value", {"yyyy", "--time"}, "missing value for --time"},
        {"locale_without_value", {"--locale"}, "missing value for --locale"},
        {"month_without_value", {"--month"}, "missing value for --month"},
        {"malformed_date",
         {"--date", "1980_01_01"},
         "invalid --date \"1980_01_01\": " + kExpectedDate},
        {"mixed_separators",
         {"--date", "1980-1/01"},
         "invalid --date \"1980-1/01\": " + kExpectedDate},
        {"wrong_weekday",
         {"--date", "2024/5/6(火)"},
         "invalid --date \"2024/5/6(火)\": \"2024/5/6\" is a Monday"},
        {"unknown_era", {"--date", "X6.5.6"}, "invalid --date \"X6.5.6\": unknown era \"X\""},
        {"era_year_zero",
         {"--date", "令和0年1月1日"},
         "invalid --date \"令和0年1月1日\": no year 0 in an era (the first year of 令和 is 1, "
         "元年)"},
        {"trailing_text_after_date",
         {"--date", "1980-01-01x"},
         "invalid --date \"1980-01-01x\": " + kExpectedDate},
        {"date_with_time_attached",
         {"--date", "1980-01-01T12:00"},
         "invalid --date \"1980-01-01T12:00\": " + kExpectedDate},
        {"empty_date_after_equals", {"--date="}, "invalid --date \"\": " + kExpectedDate},
        {"negative_year",
         {"--date", "-1980-01-01"},
         "invalid --date \"-1980-01-01\": " + kExpectedDate},
        {"year_zero",
         {"--date", "0000-01-01"},
         "invalid --date \"0000-01-01\": year outside 1..9999"},
        {"year_10000",
         {"--date", "10000-01-01"},
         "invalid --date \"10000-01-01\": year outside 1..9999"},
        {"huge_year_does_not_wrap",
         {"--date", "4294967297-01-01"},
         "invalid --date \"4294967297-01-01\": year outside 1..9999"},
        {"month_13",
         {"--date", "1980-13-01"},
         "invalid --date \"1980-13-01\": month outside 1..12"},
        {"month_00",
         {"--date", "1980-00-01"},
         "invalid --date \"1980-00-01\": month outside 1..12"},
        {"day_zero",
         {"--date", "1980-01-00"},
         "invalid --date \"1980-01-00\": no such day in that month"},
        {"february_29_of_common_year",
         {"--date", "1900-02-29"},
         "invalid --date \"1900-02-29\": no such day in that month"},
        {"april_31",
         {"--date=2023-04-31"},
         "invalid --date \"2023-04-31\": no such day in that month"},
        {"time_hour_24", {"--time", "24:00"}, "invalid --time \"24:00\": hour outside 0..23"},
        {"time_minute_60", {"--time", "12:60"}, "invalid --time \"12:60\": minute outside 0..59"},
        {"time_second_60",
         {"--time", "12:00:60"},
         "invalid --time \"12:00:60\": second outside 0..59"},
        {"time_one_digit_hour",
         {"--time", "9:00"},
         "invalid --time \"9:00\": expected HH:MM[:SS[.mmm]]"},
        {"time_without_minutes",
         {"--time", "12"},
         "invalid --time \"12\": expected HH:MM[:SS[.mmm]]"},
        {"time_millisecond_without_seconds",
         {"--time", "12:00.500"},
         "invalid --time \"12:00.500\": expected HH:MM[:SS[.mmm]]"},
        {"time_two_digit_millisecond",
         {"--time", "12:00:00.50"},
         "invalid --time \"12:00:00.50\": expected HH:MM[:SS[.mmm]]"},
        {"time_trailing_colon",
         {"--time", "12:00:"},
         "invalid --time \"12:00:\": expected HH:MM[:SS[.mmm]]"},
        {"month_malformed",
         {"--month", "1980-01-01"},
         "invalid --month \"1980-01-01\": expected YYYY-MM"},
        {"month_13_of_month",
         {"--month", "1980-13"},
         "invalid --month \"1980-13\": month outside 1..12"},
        {"month_year_zero", {"--month", "0-01"}, "invalid --month \"0-01\": year outside 1..9999"},
        {"empty_locale", {"--locale="}, "invalid --locale \"\": empty locale name"},
        {"locale_with_path",
         {"--locale", "../ja_JP"},
         "invalid --locale \"../ja_JP\": expected a locale name such as ja_JP or en_US.UTF-8"},
        {"locale_with_blank",
         {"--locale", "ja JP"},
         "invalid --locale \"ja JP\": expected a locale name such as ja_JP or en_US.UTF-8"},
        {"flag_with_value", {"--locale-day-names=yes"}, "option --locale-day-names takes no value"},
        {"help_with_value", {"--help=1"}, "option --help takes no value"},
        {"month_with_patterns",
         {"--month", "2022-01", "yyyy"},
         "--month takes no patterns, found \"yyyy\""},
        {"month_with_date",
         {"--month", "2022-01", "--date", "2022-01-01"},
         "--month cannot be combined with --date or --time"},
        {"month_with_time",
         {"--time", "12:00", "--month", "2022-01"},
         "--month cannot be combined with --date or --time"},
        {"month_with_day_names",
         {"--month", "2022-01", "--locale-day-names"},
         "--month cannot be combined with --locale-day-names"},
        {"newline_in_value_cannot_fake_a_second_line",
         {"--time", "1\nyoubi-format: ok"},
         "invalid --time \"1\\nyoubi-format: ok\": expected HH:MM[:SS[.mmm]]"},
        {"terminal_title_escape_in_option_name",
         {"--\x1b]0;owned\x07"},
         "unknown option \"--\\x1b]0;owned\\x07\""},
        {"escape_in_stray_pattern",
         {"--month", "2022-01", "\x1b[2J"},
         "--month takes no patterns, found \"\\x1b[2J\""},
        {"very_long_value_is_cut",
         {"--time", std::string_view(
                        "0123456789012345678901234567890123456789012345678901234567890123456789")},
         "invalid --time \"012345678901234567890123456789012345678901234567890123456789…\": "
         "expected HH:MM[:SS[.mmm]]"},
        {"unknown_input_encoding",
         {"--dates-from", "-", "--input-encoding", "euc-jp"},
         "invalid --input-encoding \"euc-jp\": expected utf-8 or cp932"},
        {"input_encoding_without_a_file",
         {"--date", "2024-05-06", "--input-encoding", "cp932"},
         "--input-encoding is for the file of --dates-from"},
        {"error_before_help_wins",
         {"--date", "x", "--help"},
         "invalid --date \"x\": " + kExpectedDate},
    };
    // The checks in this loop are all EXPECTs, so one wrong message does not hide the rows after
    // it.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CommandLineResult result = Read(row.arguments);
        EXPECT_FALSE(result.commandLine.has_value());
        EXPECT_EQ(result.error, row.error);
        // The exact comparison above covers the text of the row; this check states the rule
        // itself, so a row that wrongly expected a raw newline would still fail.
        EXPECT_EQ(result.error.find('\n'), std::string::npos);
    }
}

struct DateRow {
    const char* name;
    std::vector<std::string_view> arguments;
    // An empty optional is an expectation too: the option was not given, and the result must hold
    // no value for it.
    std::optional<CivilDate> date;
    std::optional<TimeOfDay> time;
};

TEST(ReadCommandLine, DateAndTimeValues) {
    // Era years count from 1, so S64 is 1926 + 64 - 1 = 1989, and 元年 is year 1, which makes 令和元年
    // 2019. The year 1-01-01 stays year 1 and is not moved into a century. 2000 is a leap year
    // because it divides by 400. Full-width digits and brackets read like their ASCII forms.
    // Repeating --date is no error, and the later value replaces the earlier one.
    const std::vector<DateRow> rows = {
        {"neither_means_now", {}, std::nullopt, std::nullopt},
        {"date_only", {"--date", "1980-01-01"}, CivilDate{1980, 1, 1}, std::nullopt},
        {"equals_form", {"--date=2039-12-31"}, CivilDate{2039, 12, 31}, std::nullopt},
        {"first_supported_day", {"--date", "0001-01-01"}, CivilDate{1, 1, 1}, std::nullopt},
        {"short_year_is_a_year", {"--date", "1-01-01"}, CivilDate{1, 1, 1}, std::nullopt},
        {"last_supported_day", {"--date", "9999-12-31"}, CivilDate{9999, 12, 31}, std::nullopt},
        {"leap_day", {"--date", "2000-02-29"}, CivilDate{2000, 2, 29}, std::nullopt},
        {"slashes", {"--date", "1980/1/01"}, CivilDate{1980, 1, 1}, std::nullopt},
        {"compact", {"--date", "19800101"}, CivilDate{1980, 1, 1}, std::nullopt},
        {"era_kanji", {"--date", "令和元年5月1日"}, CivilDate{2019, 5, 1}, std::nullopt},
        {"era_initial", {"--date", "S64.1.7"}, CivilDate{1989, 1, 7}, std::nullopt},
        {"with_weekday",
         {"--date", "２０２４年５月６日（月）"},
         CivilDate{2024, 5, 6},
         std::nullopt},
        {"time_to_the_minute", {"--time", "07:05"}, std::nullopt, TimeOfDay{7, 5, 0, 0}},
        {"time_to_the_second", {"--time", "23:59:59"}, std::nullopt, TimeOfDay{23, 59, 59, 0}},
        {"time_to_the_millisecond",
         {"--time", "23:59:59.999"},
         std::nullopt,
         TimeOfDay{23, 59, 59, 999}},
        {"both",
         {"--time", "12:00", "--date", "1980-01-01"},
         CivilDate{1980, 1, 1},
         TimeOfDay{12, 0, 0, 0}},
        {"last_value_wins",
         {"--date", "1980-01-01", "--date", "1990-06-15"},
         CivilDate{1990, 6, 15},
         std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CommandLineResult result = Read(row.arguments);
        ASSERT_TRUE(result.commandLine.has_value()) << result.error;
        const CommandLine& line = *result.commandLine;
        // Comparing presence first catches a value that should not be there as well as one that is
        // missing. It must be an ASSERT, because the block below dereferences line.date, which is
        // undefined behaviour on an empty optional. The same holds for the time.
        ASSERT_EQ(line.date.has_value(), row.date.has_value());
        if (row.date) {
            EXPECT_EQ(line.date->year, row.date->year);
            EXPECT_EQ(line.date->month, row.date->month);
            EXPECT_EQ(line.date->day, row.date->day);
        }
        ASSERT_EQ(line.time.has_value(), row.time.has_value());
        if (row.time) {
            EXPECT_EQ(line.time->hour, row.time->hour);
            EXPECT_EQ(line.time->minute, row.time->minute);
            EXPECT_EQ(line.time->second, row.time->second);
            EXPECT_EQ(line.time->millisecond, row.time->millisecond);
        }
        // No row here asks for help or a month, so neither may be set as a side effect of reading
        // a date or time.
        EXPECT_FALSE(line.help);
        EXPECT_FALSE(line.month.has_value());
    }
}

struct PatternRow {
    const char* name;
    std::vector<std::string_view> arguments;
    std::vector<std::string> patterns;
};

TEST(ReadCommandLine, PatternsAndTheEndOfOptions) {
    // Arguments that are neither options nor their values become patterns, kept in order even with
    // options between them. Only the first -- ends the options: with --, --date, -- the patterns
    // are --date and the second --. A lone dash is an unknown option before -- but a pattern after
    // it. An empty argument is kept as an empty pattern and not dropped.
    const std::vector<PatternRow> rows = {
        {"no_patterns", {"--date", "1980-01-01"}, {}},
        {"patterns_in_order", {"yyyy", "mm", "dd"}, {"yyyy", "mm", "dd"}},
        {"options_between_patterns", {"yyyy", "--date", "1980-01-01", "mm"}, {"yyyy", "mm"}},
        {"double_dash_lets_a_pattern_start_with_dash", {"--", "-yyyy-"}, {"-yyyy-"}},
        {"double_dash_makes_options_patterns", {"--", "--date", "--"}, {"--date", "--"}},
        {"empty_pattern_is_kept", {""}, {""}},
        {"japanese_pattern", {"ggee'年'"}, {"ggee'年'"}},
        {"value_that_looks_like_option_is_a_value", {"--locale", "ja_JP", "--", "-"}, {"-"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CommandLineResult result = Read(row.arguments);
        ASSERT_TRUE(result.commandLine.has_value()) << result.error;
        EXPECT_EQ(result.commandLine->patterns, row.patterns);
    }
}

TEST(ReadCommandLine, LocaleAndDayNames) {
    // The names must come back unchanged, including the code set after the dot and the modifier
    // after the at sign. A change to the accepted characters has to keep these working while
    // ../ja_JP and a name with a blank stay refused, as the error table expects.
    const std::vector<std::string_view> names = {"ja_JP",
                                                 "ja_JP.UTF-8",
                                                 "en_US",
                                                 "de_DE@euro",
                                                 "C",
                                                 "ja_JP@calendar=japanese",
                                                 "ja_JP.UTF-8@calendar=japanese"};
    for (const std::string_view name : names) {
        const std::vector<std::string_view> arguments = {"--locale", name};
        const CommandLineResult result = ReadCommandLine(arguments);
        ASSERT_TRUE(result.commandLine.has_value()) << name;
        // Comparing the optional with a string is false when the optional is empty, so this also
        // checks that a locale was stored.
        EXPECT_EQ(result.commandLine->locale, std::string(name));
        EXPECT_FALSE(result.commandLine->localeDayNames);
    }
    const CommandLineResult defaults = Read({});
    ASSERT_TRUE(defaults.commandLine.has_value());
    EXPECT_FALSE(defaults.commandLine->locale.has_value()) << "the user's locale decides";

    // The flag is given without --locale here, so it must be accepted on its own. Only its
    // combination with --month is refused, in the error table.
    const CommandLineResult dayNames = Read({"--locale-day-names"});
    ASSERT_TRUE(dayNames.commandLine.has_value());
    EXPECT_TRUE(dayNames.commandLine->localeDayNames);
}

TEST(ReadCommandLine, MonthMode) {
    // --locale is allowed beside --month, unlike --date, --time, --locale-day-names and patterns,
    // which the error table expects to be refused with it.
    const CommandLineResult result = Read({"--locale", "ja_JP", "--month", "2022-01"});
    ASSERT_TRUE(result.commandLine.has_value()) << result.error;
    ASSERT_TRUE(result.commandLine->month.has_value());
    EXPECT_EQ(result.commandLine->month->year, 2022);
    EXPECT_EQ(result.commandLine->month->month, 1);
    EXPECT_EQ(result.commandLine->locale, "ja_JP");
}

TEST(ReadCommandLine, InputEncodingOfTheDatesFromFile) {
    struct Row {
        const char* name;
        std::vector<std::string_view> arguments;
        std::optional<InputEncoding> encoding;
    };
    // Leaving the option out gives an empty optional, not Utf8, so a caller can tell the default
    // from a stated choice. In the second-named case the encoding comes before --dates-from, so
    // whether a file was named can be judged only after the arguments have been read, not at the
    // moment --input-encoding is met. Case is ignored, and utf8 works without its dash.
    const std::vector<Row> rows = {
        {"not_given_is_utf8", {"--dates-from", "-"}, std::nullopt},
        {"cp932", {"--dates-from", "-", "--input-encoding", "cp932"}, InputEncoding::Cp932},
        {"any_case_before_the_file",
         {"--input-encoding=CP932", "--dates-from", "-"},
         InputEncoding::Cp932},
        {"utf8_said_outright",
         {"--dates-from", "-", "--input-encoding", "UTF-8"},
         InputEncoding::Utf8},
        {"utf8_without_dash",
         {"--dates-from", "-", "--input-encoding", "utf8"},
         InputEncoding::Utf8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CommandLineResult result = Read(row.arguments);
        ASSERT_TRUE(result.commandLine.has_value()) << result.error;
        EXPECT_EQ(result.commandLine->inputEncoding, row.encoding);
    }
}

TEST(ReadCommandLine, HelpStopsReading) {
    // What follows --help must not matter: --bogus is no option and the last --date lacks its
    // value, yet both lists succeed. Reading runs from left to right, so a fault before --help
    // still wins, as the last row of the error table shows. The temporary outer vector lives until
    // the loop ends, because the range-for binds to it directly.
    for (const auto& arguments : std::vector<std::vector<std::string_view>>{
             {"--help"}, {"yyyy", "--help", "--bogus"}, {"--help", "--date"}}) {
        const CommandLineResult result = Read(arguments);
        ASSERT_TRUE(result.commandLine.has_value()) << result.error;
        EXPECT_TRUE(result.commandLine->help);
    }
    const CommandLineResult afterDoubleDash = Read({"--", "--help"});
    // Without this ASSERT the next line would dereference an empty optional if --help were refused
    // after the double dash.
    ASSERT_TRUE(afterDoubleDash.commandLine.has_value());
    EXPECT_FALSE(afterDoubleDash.commandLine->help) << "after -- it is a pattern";
    EXPECT_NE(UsageText().find("youbi-format"), std::string_view::npos);
}

}  // namespace
}  // namespace youbi
