// Every token of the pattern language and every count that changes its output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dateformat/date_pattern.h"
#include "dateformat/default_patterns.h"
#include "locale/english_day_names.h"
#include "support/default_pattern_texts.h"
#include "support/pattern_tables.h"

namespace youbi {
namespace {

using testing::At;

// One row rendered from kSample. The name ends up in the test name, so it must be unique in the
// table and made of letters, digits and underscores.
struct TokenCase {
    const char* name;
    const char* pattern;
    const char* expected;
};

// Tuesday 2009-02-03 04:05:06.007: every field has its own digit, every field below ten
// shows whether it is padded.
const DateTime kSample = At(2009, 2, 3, 4, 5, 6, 7);

class EnglishTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(EnglishTokens, RendersTheSampleDateTime) {
    const TokenCase& c = GetParam();
    EXPECT_EQ(FormatDatePattern(testing::EnglishTables(), c.pattern, kSample), c.expected)
        << "pattern " << c.pattern;
}

// The length of a run picks the form, and longer runs repeat the last one. y changes at three; m
// and d gain padding at two and names at three and four; d goes on to the short date layout at
// five and the long one at six. z pads to its own count but at most to three digits: 7 gives 7,
// 07, 007 and 007 for one to four letters. The brackets in the era row make the five empty results
// visible.
INSTANTIATE_TEST_SUITE_P(
    Table, EnglishTokens,
    ::testing::Values(
        TokenCase{"OneYIsTwoDigitYear", "y", "09"}, TokenCase{"TwoYIsTwoDigitYear", "yy", "09"},
        TokenCase{"ThreeYIsFullYear", "yyy", "2009"}, TokenCase{"FourYIsFullYear", "yyyy", "2009"},
        TokenCase{"FiveYStayOneToken", "yyyyy", "2009"},
        TokenCase{"UpperYIsTheSameToken", "YYYY", "2009"},
        TokenCase{"OneMIsUnpaddedMonth", "m", "2"}, TokenCase{"TwoMIsPaddedMonth", "mm", "02"},
        TokenCase{"ThreeMIsAbbreviatedMonth", "mmm", "Feb"},
        TokenCase{"FourMIsFullMonth", "mmmm", "February"},
        TokenCase{"FiveMIsStillFullMonth", "mmmmm", "February"},
        TokenCase{"OneNIsUnpaddedMinute", "n", "5"}, TokenCase{"TwoNIsPaddedMinute", "nn", "05"},
        TokenCase{"ThreeNIsPaddedMinute", "nnn", "05"}, TokenCase{"OneDIsUnpaddedDay", "d", "3"},
        TokenCase{"TwoDIsPaddedDay", "dd", "03"}, TokenCase{"ThreeDIsShortWeekday", "ddd", "Tue"},
        TokenCase{"FourDIsLongWeekday", "dddd", "Tuesday"},
        TokenCase{"FiveDIsShortDateLayout", "ddddd", "2/3/2009"},
        TokenCase{"SixDIsLongDateLayout", "dddddd", "Tuesday, February 3, 2009"},
        TokenCase{"SevenDIsLongDateLayout", "ddddddd", "Tuesday, February 3, 2009"},
        TokenCase{"OneHIsUnpaddedHour", "h", "4"}, TokenCase{"TwoHIsPaddedHour", "hh", "04"},
        TokenCase{"ThreeHIsPaddedHour", "hhh", "04"}, TokenCase{"OneSIsUnpaddedSecond", "s", "6"},
        TokenCase{"TwoSIsPaddedSecond", "ss", "06"},
        TokenCase{"OneZIsUnpaddedMillisecond", "z", "7"}, TokenCase{"TwoZPadToTwo", "zz", "07"},
        TokenCase{"ThreeZPadToThree", "zzz", "007"}, TokenCase{"FourZPadToThree", "zzzz", "007"},
        TokenCase{"OneTIsShortTimeLayout", "t", "4:05 AM"},
        TokenCase{"TwoTIsLongTimeLayout", "tt", "4:05:06 AM"},
        TokenCase{"CIsShortDateAndLongTime", "c", "2/3/2009 4:05:06 AM"},
        TokenCase{"CRunIsOneToken", "ccc", "2/3/2009 4:05:06 AM"},
        TokenCase{"SlashIsDateSeparator", "/", "/"}, TokenCase{"ColonIsTimeSeparator", ":", ":"},
        TokenCase{"LetterWithoutMeaningIsCopied", "x", "x"},
        TokenCase{"UpperLetterKeepsItsCase", "Q", "Q"},
        TokenCase{"LettersWithoutMeaningAreNotRuns", "wWw", "wWw"},
        TokenCase{"DigitsAndPunctuationAreCopied", "1-2,3 (4)!", "1-2,3 (4)!"},
        TokenCase{"EraTokensWithoutEraCalendarAreEmpty", "[g][gg][e][ee][eee]", "[][][][][]"},
        TokenCase{"EveryFieldTogether", "yyyy-mm-dd hh:nn:ss.zzz", "2009-02-03 04:05:06.007"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(YearTokens, PadAndCutAtTheirEdges) {
    const DateLocaleTables tables = testing::EnglishTables();
    struct Row {
        const char* name;
        DateTime value;
        const char* pattern;
        const char* expected;
    };
    // yy is the year modulo 100 in two digits, so 2000 gives 00 and year 1 gives 01. The full year
    // is padded to four digits for yyy as well as yyyy: 999 gives 0999.
    const std::vector<Row> rows = {
        {"first year pads to four digits", At(1, 1, 1), "yyyy", "0001"},
        {"first year two digits", At(1, 1, 1), "yy", "01"},
        {"century year gives 00", At(2000, 6, 1), "yy", "00"},
        {"last year of the range", At(9999, 12, 31), "yyyy yy", "9999 99"},
        {"three-digit year pads to four", At(999, 1, 1), "yyy", "0999"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FormatDatePattern(tables, row.pattern, row.value), row.expected) << row.name;
    }
}

TEST(JapaneseTokens, TakeNamesAndLayoutsFromTheTables) {
    const DateLocaleTables tables = testing::JapaneseTables();
    struct Row {
        const char* pattern;
        const char* expected;
    };
    // The text comes from the tables, so the short month name here is the bare number 2. The era
    // tokens, empty with the English tables, now give text: 2009 is year 21 of 平成, which began in
    // 1989.
    const std::vector<Row> rows = {
        {"ddd", "火"},   {"dddd", "火曜日"},      {"mmm", "2"},
        {"mmmm", "2月"}, {"ddddd", "2009/02/03"}, {"dddddd", "2009年2月3日"},
        {"t", "4:05"},   {"tt", "4:05:06"},       {"ampm", "午前"},
        {"g", "平"},     {"gg", "平成"},          {"e", "21"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FormatDatePattern(tables, row.pattern, kSample), row.expected)
            << "pattern " << row.pattern;
    }
}

// The configuration page's defaults on 1980-01-01 with the English day-name option on.
TEST(kDefaultPatterns, GiveTheirKnownTextsOnAJapaneseLocale) {
    DateLocaleTables tables = testing::JapaneseTables();
    // The day names must be swapped before the check, since formatting reads them from the tables
    // it is given.
    UseEnglishShortDayNames(tables);
    testing::ExpectDefaultPatternTextsOn19800101(tables);
}

TEST(kDefaultPatterns, FirstPatternIgnoresTheLocaleSeparator) {
    // Taken by value, because the elements of an initializer list are const and the body changes
    // the tables.
    for (DateLocaleTables tables : {testing::JapaneseTables(), testing::EnglishTables()}) {
        tables.DateSeparatorChar = '-';
        // Both locales get the same day names, so that one expected text fits both.
        tables.ShortWeekdayNames = {"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        // With the separator set to a hyphen, the slashes in the result must be literal text of
        // the pattern and not date separators.
        EXPECT_EQ(FormatDatePattern(tables, kDefaultPatterns[0], At(1980, 1, 1)),
                  "1980/01/01(Tue)");
        // The d of the id and the double quotes must arrive as written, although an unquoted d
        // would give the day and a bare quote would open a literal.
        EXPECT_EQ(FormatDatePattern(tables, kDefaultPatterns[1], At(1980, 1, 1)),
                  "<p id=\"d19800101\">1980-01-01(Tue)<ul>");
    }
}

// The year grid labels a year through "ge" on its first of January.
TEST(kDefaultPatterns, YearGridLabelShowsTheEraOfTheFirstOfJanuary) {
    const DateLocaleTables tables = testing::JapaneseTables();
    EXPECT_EQ(FormatDatePattern(tables, "ge", At(1980, 1, 1)), "昭55");
    // The era follows the day, not the year: 平成 began on 8 January 1989, so the first of January
    // is still year 64 of 昭和, while 1990 is already year 2 of the next era.
    EXPECT_EQ(FormatDatePattern(tables, "ge", At(1989, 1, 1)), "昭64");
    EXPECT_EQ(FormatDatePattern(tables, "ge", At(1990, 1, 1)), "平2");
    // 令和 began on 1 May 2019, so this day still belongs to 平成, in year 31, and the first of
    // January 2020 falls in year 2 of 令和.
    EXPECT_EQ(FormatDatePattern(tables, "ge", At(2019, 1, 1)), "平31");
    EXPECT_EQ(FormatDatePattern(tables, "ge", At(2020, 1, 1)), "令2");
}

}  // namespace
}  // namespace youbi
