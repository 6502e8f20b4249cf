// The rules that decide how a pattern is read: run counting, the minute rule, the a-family,
// the twelve-hour clock, quoting, separators, nesting and the empty pattern.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dateformat/date_pattern.h"
#include "support/pattern_tables.h"

namespace youbi {
namespace {

using testing::At;

struct Case {
    const char* name;
    const char* pattern;
    DateTime value;
    const char* expected;
};

// Tuesday 2009-02-03: month 2 and minute 5 are told apart in every row.
const DateTime Morning = At(2009, 2, 3, 4, 5, 6);
const DateTime Afternoon = At(2009, 2, 3, 13, 5, 6);
const DateTime AfterMidnight = At(2009, 2, 3, 0, 30, 0);

std::string RowName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class EnglishRules : public ::testing::TestWithParam<Case> {};

TEST_P(EnglishRules, Render) {
    const Case& c = GetParam();
    EXPECT_EQ(FormatDatePattern(testing::EnglishTables(), c.pattern, c.value), c.expected)
        << "pattern " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    RunCounting, EnglishRules,
    ::testing::Values(Case{"LowerThenUpperYAreTwoRuns", "yyYY", Morning, "0909"},
                      Case{"UpperThenLowerMAreTwoMonths", "Mm", Morning, "22"},
                      Case{"MixedCaseDaysAreSeparateRuns", "dDd", Morning, "333"},
                      Case{"CaseSplitKeepsShortWeekdayApart", "ddDDD", Morning, "03Tue"},
                      Case{"MinuteOnlyForTheRunRightAfterTheHour", "hMm", Morning, "452"}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    MinuteRule, EnglishRules,
    ::testing::Values(Case{"ColonBetweenGivesMinutes", "hh:mm", Morning, "04:05"},
                      Case{"BlankBetweenGivesMinutes", "hh mm", Morning, "04 05"},
                      Case{"NothingBetweenGivesMinutes", "hmm", Morning, "405"},
                      Case{"QuotedLettersBetweenGiveMinutes", "hh'x'mm", Morning, "04x05"},
                      Case{"CopiedLetterBetweenGivesMonth", "hh x mm", Morning, "04 x 02"},
                      Case{"MinutesOnlyOnceAfterAnHour", "hh:mm:mm", Morning, "04:05:02"},
                      Case{"SecondsBeforeGiveMonth", "ss mm", Morning, "06 02"},
                      Case{"NAlwaysGivesMinutes", "n yy n", Morning, "5 09 5"},
                      Case{"MWithoutHourIsMonth", "mm", Morning, "02"}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    AFamily, EnglishRules,
    ::testing::Values(Case{"ThreeLowerAIsShortDay", "aaa", Morning, "Tue"},
                      Case{"ThreeUpperAIsShortDay", "AAA", Morning, "Tue"},
                      Case{"ThreeMixedAIsShortDay", "aAa", Morning, "Tue"},
                      Case{"FourAIsLongDay", "AaAa", Morning, "Tuesday"},
                      Case{"FiveAIsLongDayAndA", "aaaaa", Morning, "Tuesdaya"},
                      Case{"TwoAAreCopied", "aa", Morning, "aa"},
                      Case{"OneAIsCopied", "A", Morning, "A"},
                      Case{"AmPmMorningUsesFirstTwo", "am/pm", Morning, "am"},
                      Case{"AmPmAfternoonUsesLastTwo", "am/pm", Afternoon, "pm"},
                      Case{"AmPmKeepsTheCaseWritten", "Am/pM", Afternoon, "pM"},
                      Case{"AmPmUpperMorning", "AM/PM", Morning, "AM"},
                      Case{"APMorning", "a/p", Morning, "a"},
                      Case{"APAfternoon", "A/P", Afternoon, "P"},
                      Case{"AmpmMorningIsAmText", "ampm", Morning, "AM"},
                      Case{"AmpmAfternoonIsPmText", "AMPM", Afternoon, "PM"},
                      Case{"NoonIsAfternoon", "a/p", At(2009, 2, 3, 12, 0, 0), "p"},
                      Case{"BrokenMarkerIsCopiedAndMonth", "am/p", Morning, "a2/p"},
                      Case{"APWinsBeforeTheM", "a/pm", Morning, "a2"}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    TwelveHourClock, EnglishRules,
    ::testing::Values(Case{"AmPmAfterShowsOnePm", "h:mm AM/PM", Afternoon, "1:05 PM"},
                      Case{"AmPmLowerAfter", "h:mm am/pm", Afternoon, "1:05 pm"},
                      Case{"MidnightHourIsTwelve", "hh:nn AM/PM", AfterMidnight, "12:30 AM"},
                      Case{"NoonStaysTwelve", "h a/p", At(2009, 2, 3, 12, 0, 0), "12 p"},
                      Case{"APAfterCounts", "h a/p", Afternoon, "1 p"},
                      Case{"AmpmAfterShowsPmText", "h:mm ampm", Afternoon, "1:05 PM"},
                      Case{"NoMarkerIs24Hour", "h:mm", Afternoon, "13:05"},
                      Case{"NoMarkerMidnightIsZero", "h:mm", AfterMidnight, "0:30"},
                      Case{"MarkerBeforeSetsTheClock", "am/pm h", Afternoon, "pm 1"},
                      Case{"QuotedMarkerDoesNotCount", "h 'am/pm'", Afternoon, "13 am/pm"},
                      Case{"LookAheadStopsAtTheNextHour", "h h am/pm", Afternoon, "13 1 pm"},
                      Case{"QuotedHourAlsoStopsTheLookAhead", "h 'h' am/pm", Afternoon, "13 h pm"},
                      Case{"DayNameStopsTheLookAhead", "h aaa am/pm", Afternoon, "13 Tue pm"},
                      Case{"EitherQuoteTogglesOneFlag", "h \"x' am/pm", Afternoon, "1 x' am/pm"},
                      Case{"ClockOfALayoutStaysInTheLayout", "tt h", Afternoon, "1:05:06 PM 13"}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    Quoting, EnglishRules,
    ::testing::Values(Case{"SingleQuotesCopy", "'yyyy'", Morning, "yyyy"},
                      Case{"DoubleQuotesCopy", "\"mm\"", Morning, "mm"},
                      Case{"OtherQuoteInsideIsText", "'a\"b'", Morning, "a\"b"},
                      Case{"OtherQuoteInsideDoubleIsText", "\"a'b\"", Morning, "a'b"},
                      Case{"TwoQuotesAreEmpty", "''", Morning, ""},
                      Case{"ThirdQuoteOpensAnEmptyRest", "'''", Morning, ""},
                      Case{"FourQuotesAreTwoEmptyLiterals", "''''yy", Morning, "09"},
                      Case{"OneQuotedLetter", "'y'y", Morning, "y09"},
                      Case{"QuotedOtherQuotes", "'\"'\"'\"", Morning, "\"'"},
                      Case{"NoEscapeByDoubling", "'it''s'", Morning, "its"},
                      Case{"UnterminatedCopiesTheRest", "yy'dd mm", Morning, "09dd mm"},
                      Case{"QuotedSlashIsASlash", "'/'", Morning, "/"},
                      Case{"EmptyLiteralBetweenRunsSplitsThem", "yy''yy", Morning, "0909"}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    EmptyPattern, EnglishRules,
    ::testing::Values(Case{"DateOnlyIsShortDate", "", At(2009, 2, 3), "2/3/2009"},
                      Case{"TimeOfDayAddsLongTime", "", Morning, "2/3/2009 4:05:06 AM"},
                      Case{"OneSecondCounts", "", At(2009, 2, 3, 0, 0, 1), "2/3/2009 12:00:01 AM"},
                      Case{"MillisecondsDoNotCount", "", At(2009, 2, 3, 0, 0, 0, 999), "2/3/2009"}),
    RowName);

TEST(Separators, FollowTheLocaleUnlessQuoted) {
    DateLocaleTables tables = testing::EnglishTables();
    tables.DateSeparatorChar = '-';
    tables.TimeSeparatorChar = '.';
    EXPECT_EQ(FormatDatePattern(tables, "yyyy/mm/dd hh:nn", Morning), "2009-02-03 04.05");
    EXPECT_EQ(FormatDatePattern(tables, "yyyy'/'mm hh':'nn", Morning), "2009/02 04:05");
}

TEST(Separators, EmptySeparatorsVanish) {
    DateLocaleTables tables = testing::EnglishTables();
    tables.DateSeparatorChar = '\0';
    tables.TimeSeparatorChar = '\0';
    EXPECT_EQ(FormatDatePattern(tables, "yyyy/mm/dd hh:nn", Morning), "20090203 0405");
    const std::string out = FormatDatePattern(tables, "/:/", Morning);
    EXPECT_TRUE(out.empty()) << "a zero byte must not reach the text";
}

TEST(MinuteRule, DoubleByteCharacterBetweenBreaksIt) {
    const DateLocaleTables tables = testing::JapaneseTables();
    EXPECT_EQ(FormatDatePattern(tables, "h時mm", Morning), "402");
    // A half-width katakana is a single-byte character, not a letter: the rule holds.
    EXPECT_EQ(FormatDatePattern(tables, "hｼmm", Morning), "4ｼ05");
}

TEST(MinuteRule, DoesNotReachAcrossLevels) {
    DateLocaleTables tables = testing::EnglishTables();
    tables.ShortTimeLayout = "hh";
    EXPECT_EQ(FormatDatePattern(tables, "t:mm", Morning), "04:02");
    tables.ShortDateLayout = "mm";
    EXPECT_EQ(FormatDatePattern(tables, "h ddddd", Morning), "4 02");
}

TEST(TwelveHourClock, LookAheadStepsOverDoubleByteCharacters) {
    const DateLocaleTables tables = testing::JapaneseTables();
    EXPECT_EQ(FormatDatePattern(tables, "h時am/pm", Afternoon), "1pm");
    EXPECT_EQ(FormatDatePattern(tables, "AMPM h:nn", Afternoon), "午後 1:05");
    EXPECT_EQ(FormatDatePattern(tables, "h:nn ampm", AfterMidnight), "12:30 午前");
}

// A locale layout is formatted as a second level; a layout token inside it would be a third
// and gives nothing, so a layout can never expand itself.
TEST(Nesting, LayoutTokenInsideALayoutGivesNothing) {
    struct Row {
        const char* name;
        const char* layout;
    };
    const std::vector<Row> rows = {
        {"short date in itself", "<ddddd>"},
        {"long date", "<dddddd>"},
        {"short time", "<t>"},
        {"long time", "<tt>"},
        {"date and time, blank included", "<c>"},
        {"upper case", "<DDDDD T C>"},
    };
    for (const Row& row : rows) {
        DateLocaleTables tables = testing::EnglishTables();
        tables.ShortDateLayout = row.layout;
        tables.LongDateLayout = row.layout;
        tables.ShortTimeLayout = row.layout;
        tables.LongTimeLayout = row.layout;
        const std::string expected =
            std::string(row.layout).find(' ') == std::string::npos ? "<>" : "<  >";
        EXPECT_EQ(FormatDatePattern(tables, "ddddd", Morning), expected) << row.name;
        EXPECT_EQ(FormatDatePattern(tables, "t", Morning), expected) << row.name;
    }
}

TEST(Nesting, LayoutsRunTheirOwnLevel) {
    DateLocaleTables tables = testing::EnglishTables();
    tables.ShortDateLayout = "yyyy'";  // unterminated: ends with its own level
    EXPECT_EQ(FormatDatePattern(tables, "ddddd'x'", Morning), "2009x");
    tables.ShortDateLayout = "dddd yy/mm";
    tables.DateSeparatorChar = '.';
    EXPECT_EQ(FormatDatePattern(tables, "[ddddd]", Morning), "[Tuesday 09.02]");
}

TEST(Nesting, EmptyLayoutGivesNothing) {
    DateLocaleTables tables = testing::EnglishTables();
    tables.ShortDateLayout.clear();
    tables.LongTimeLayout.clear();
    EXPECT_EQ(FormatDatePattern(tables, "[ddddd]", Morning), "[]");
    EXPECT_EQ(FormatDatePattern(tables, "", Morning), " ");
}

TEST(WeekdayNames, ShortNamesAreReadAtFormattingTime) {
    DateLocaleTables tables = testing::JapaneseTables();
    EXPECT_EQ(FormatDatePattern(tables, "ddd aaa dddd AAAA", Morning), "火 火 火曜日 火曜日");
    tables.ShortWeekdayNames = {"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    EXPECT_EQ(FormatDatePattern(tables, "ddd aaa dddd AAAA", Morning), "Tue Tue 火曜日 火曜日");
}

TEST(WeekdayNames, EveryDayOfAWeekTakesItsOwnEntry) {
    const DateLocaleTables tables = testing::EnglishTables();
    const char* expected[] = {"Sun Sunday",   "Mon Monday", "Tue Tuesday", "Wed Wednesday",
                              "Thu Thursday", "Fri Friday", "Sat Saturday"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(FormatDatePattern(tables, "ddd dddd", At(2009, 2, 1 + i)), expected[i]);
    }
}

// Less than half a millisecond before midnight is the next day, for the day number and the
// weekday alike, whichever of the two the pattern asks for first.
TEST(WeekdayNames, FollowTheRoundedDay) {
    const DateLocaleTables tables = testing::EnglishTables();
    const DateTime lastMoment = At(1980, 1, 1) + 0.9999999999;
    EXPECT_EQ(FormatDatePattern(tables, "ddd", lastMoment), "Wed");
    EXPECT_EQ(FormatDatePattern(tables, "d ddd", lastMoment), "2 Wed");
    EXPECT_EQ(FormatDatePattern(tables, "ddd d", lastMoment), "Wed 2");
}

TEST(OneArgumentForm, ReadsTheProcessWideTables) {
    DateLocaleTables saved = DateLocale();
    DateLocale() = testing::JapaneseTables();
    EXPECT_EQ(FormatDatePattern("gg ddd", Morning), "平成 火");
    DateLocale() = std::move(saved);
}

}  // namespace
}  // namespace youbi
