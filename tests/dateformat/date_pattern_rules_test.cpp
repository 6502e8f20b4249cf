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

// One row for the English tables. The name becomes part of the test name, so it must be unique
// within its instantiation and made of letters, digits and underscores.
struct Case {
    const char* name;
    const char* pattern;
    DateTime value;
    const char* expected;
};

// Tuesday 2009-02-03: month 2 and minute 5 are told apart in every row.
const DateTime kMorning = At(2009, 2, 3, 4, 5, 6);
const DateTime kAfternoon = At(2009, 2, 3, 13, 5, 6);
// Hour zero reads 0 on the 24-hour clock and 12 on the twelve-hour clock.
const DateTime kAfterMidnight = At(2009, 2, 3, 0, 30, 0);

std::string RowName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class EnglishRules : public ::testing::TestWithParam<Case> {};

TEST_P(EnglishRules, Render) {
    const Case& c = GetParam();
    EXPECT_EQ(FormatDatePattern(testing::EnglishTables(), c.pattern, c.value), c.expected)
        << "pattern " << c.pattern;
}

// A run is one letter repeated in one case, so yyYY is two two-digit years, 0909, and not 2009. In
// hMm the h gives 4, the M right after it takes the minute 5, and the m is a new run that falls
// back to the month 2.
INSTANTIATE_TEST_SUITE_P(
    RunCounting, EnglishRules,
    ::testing::Values(Case{"LowerThenUpperYAreTwoRuns", "yyYY", kMorning, "0909"},
                      Case{"UpperThenLowerMAreTwoMonths", "Mm", kMorning, "22"},
                      Case{"MixedCaseDaysAreSeparateRuns", "dDd", kMorning, "333"},
                      Case{"CaseSplitKeepsShortWeekdayApart", "ddDDD", kMorning, "03Tue"},
                      Case{"MinuteOnlyForTheRunRightAfterTheHour", "hMm", kMorning, "452"}),
    RowName);

// An m run means minutes when the last token before it was an hour. Separators, blanks and quoted
// text in between do not count, while a copied letter such as x breaks the link. The first m run
// uses the link up: hh:mm:mm gives 04:05:02, with the month last.
INSTANTIATE_TEST_SUITE_P(
    MinuteRule, EnglishRules,
    ::testing::Values(Case{"ColonBetweenGivesMinutes", "hh:mm", kMorning, "04:05"},
                      Case{"BlankBetweenGivesMinutes", "hh mm", kMorning, "04 05"},
                      Case{"NothingBetweenGivesMinutes", "hmm", kMorning, "405"},
                      Case{"QuotedLettersBetweenGiveMinutes", "hh'x'mm", kMorning, "04x05"},
                      Case{"CopiedLetterBetweenGivesMonth", "hh x mm", kMorning, "04 x 02"},
                      Case{"MinutesOnlyOnceAfterAnHour", "hh:mm:mm", kMorning, "04:05:02"},
                      Case{"SecondsBeforeGiveMonth", "ss mm", kMorning, "06 02"},
                      Case{"NAlwaysGivesMinutes", "n yy n", kMorning, "5 09 5"},
                      Case{"MWithoutHourIsMonth", "mm", kMorning, "02"}),
    RowName);

// An a that starts no marker and no run of three or more is copied. aaaaa takes four for Tuesday
// and copies the fifth; in am/p the a is copied and the m reads as month 2, giving a2/p. The
// slashed markers keep the case of the pattern, while ampm prints the locale's text, so lower-case
// ampm still gives AM.
INSTANTIATE_TEST_SUITE_P(
    AFamily, EnglishRules,
    ::testing::Values(Case{"ThreeLowerAIsShortDay", "aaa", kMorning, "Tue"},
                      Case{"ThreeUpperAIsShortDay", "AAA", kMorning, "Tue"},
                      Case{"ThreeMixedAIsShortDay", "aAa", kMorning, "Tue"},
                      Case{"FourAIsLongDay", "AaAa", kMorning, "Tuesday"},
                      Case{"FiveAIsLongDayAndA", "aaaaa", kMorning, "Tuesdaya"},
                      Case{"TwoAAreCopied", "aa", kMorning, "aa"},
                      Case{"OneAIsCopied", "A", kMorning, "A"},
                      Case{"AmPmMorningUsesFirstTwo", "am/pm", kMorning, "am"},
                      Case{"AmPmAfternoonUsesLastTwo", "am/pm", kAfternoon, "pm"},
                      Case{"AmPmKeepsTheCaseWritten", "Am/pM", kAfternoon, "pM"},
                      Case{"AmPmUpperMorning", "AM/PM", kMorning, "AM"},
                      Case{"APMorning", "a/p", kMorning, "a"},
                      Case{"APAfternoon", "A/P", kAfternoon, "P"},
                      Case{"AmpmMorningIsAmText", "ampm", kMorning, "AM"},
                      Case{"AmpmAfternoonIsPmText", "AMPM", kAfternoon, "PM"},
                      Case{"NoonIsAfternoon", "a/p", At(2009, 2, 3, 12, 0, 0), "p"},
                      Case{"BrokenMarkerIsCopiedAndMonth", "am/p", kMorning, "a2/p"},
                      Case{"APWinsBeforeTheM", "a/pm", kMorning, "a2"}),
    RowName);

// An hour takes the twelve-hour clock from a marker before it or from one found by looking ahead.
// The search ends at the next h, quoted or not, and at an a that starts no marker: at 13:05, h h
// am/pm gives 13 1 pm. While searching, either quote character flips the same flag, so a double
// quote closed by a single one leaves the marker visible and the hour is 1, although rendering
// copies that marker as text.
INSTANTIATE_TEST_SUITE_P(
    TwelveHourClock, EnglishRules,
    ::testing::Values(Case{"AmPmAfterShowsOnePm", "h:mm AM/PM", kAfternoon, "1:05 PM"},
                      Case{"AmPmLowerAfter", "h:mm am/pm", kAfternoon, "1:05 pm"},
                      Case{"MidnightHourIsTwelve", "hh:nn AM/PM", kAfterMidnight, "12:30 AM"},
                      Case{"NoonStaysTwelve", "h a/p", At(2009, 2, 3, 12, 0, 0), "12 p"},
                      Case{"APAfterCounts", "h a/p", kAfternoon, "1 p"},
                      Case{"AmpmAfterShowsPmText", "h:mm ampm", kAfternoon, "1:05 PM"},
                      Case{"NoMarkerIs24Hour", "h:mm", kAfternoon, "13:05"},
                      Case{"NoMarkerMidnightIsZero", "h:mm", kAfterMidnight, "0:30"},
                      Case{"MarkerBeforeSetsTheClock", "am/pm h", kAfternoon, "pm 1"},
                      Case{"QuotedMarkerDoesNotCount", "h 'am/pm'", kAfternoon, "13 am/pm"},
                      Case{"LookAheadStopsAtTheNextHour", "h h am/pm", kAfternoon, "13 1 pm"},
                      Case{"QuotedHourAlsoStopsTheLookAhead", "h 'h' am/pm", kAfternoon, "13 h pm"},
                      Case{"DayNameStopsTheLookAhead", "h aaa am/pm", kAfternoon, "13 Tue pm"},
                      Case{"EitherQuoteTogglesOneFlag", "h \"x' am/pm", kAfternoon, "1 x' am/pm"},
                      Case{"ClockOfALayoutStaysInTheLayout", "tt h", kAfternoon, "1:05:06 PM 13"}),
    RowName);

// A literal runs to the next quote of the kind that opened it, or to the end of the pattern.
// Doubling is no escape: 'it''s' is the two literals it and s. Even an empty literal ends a run,
// so yy''yy gives 0909 and not 2009.
INSTANTIATE_TEST_SUITE_P(
    Quoting, EnglishRules,
    ::testing::Values(Case{"SingleQuotesCopy", "'yyyy'", kMorning, "yyyy"},
                      Case{"DoubleQuotesCopy", "\"mm\"", kMorning, "mm"},
                      Case{"OtherQuoteInsideIsText", "'a\"b'", kMorning, "a\"b"},
                      Case{"OtherQuoteInsideDoubleIsText", "\"a'b\"", kMorning, "a'b"},
                      Case{"TwoQuotesAreEmpty", "''", kMorning, ""},
                      Case{"ThirdQuoteOpensAnEmptyRest", "'''", kMorning, ""},
                      Case{"FourQuotesAreTwoEmptyLiterals", "''''yy", kMorning, "09"},
                      Case{"OneQuotedLetter", "'y'y", kMorning, "y09"},
                      Case{"QuotedOtherQuotes", "'\"'\"'\"", kMorning, "\"'"},
                      Case{"NoEscapeByDoubling", "'it''s'", kMorning, "its"},
                      Case{"UnterminatedCopiesTheRest", "yy'dd mm", kMorning, "09dd mm"},
                      Case{"QuotedSlashIsASlash", "'/'", kMorning, "/"},
                      Case{"EmptyLiteralBetweenRunsSplitsThem", "yy''yy", kMorning, "0909"}),
    RowName);

// An empty pattern yields the short date and adds the long time when the time of day has at least
// one whole second, so 999 milliseconds after midnight still gives the date alone.
INSTANTIATE_TEST_SUITE_P(
    EmptyPattern, EnglishRules,
    ::testing::Values(Case{"DateOnlyIsShortDate", "", At(2009, 2, 3), "2/3/2009"},
                      Case{"TimeOfDayAddsLongTime", "", kMorning, "2/3/2009 4:05:06 AM"},
                      Case{"OneSecondCounts", "", At(2009, 2, 3, 0, 0, 1), "2/3/2009 12:00:01 AM"},
                      Case{"MillisecondsDoNotCount", "", At(2009, 2, 3, 0, 0, 0, 999), "2/3/2009"}),
    RowName);

TEST(Separators, FollowTheLocaleUnlessQuoted) {
    DateLocaleTables tables = testing::EnglishTables();
    tables.DateSeparatorChar = '-';
    tables.TimeSeparatorChar = '.';
    EXPECT_EQ(FormatDatePattern(tables, "yyyy/mm/dd hh:nn", kMorning), "2009-02-03 04.05");
    EXPECT_EQ(FormatDatePattern(tables, "yyyy'/'mm hh':'nn", kMorning), "2009/02 04:05");
}

TEST(Separators, EmptySeparatorsVanish) {
    DateLocaleTables tables = testing::EnglishTables();
    tables.DateSeparatorChar = '\0';
    tables.TimeSeparatorChar = '\0';
    EXPECT_EQ(FormatDatePattern(tables, "yyyy/mm/dd hh:nn", kMorning), "20090203 0405");
    // Zero bytes would make this string three bytes long yet hard to see when printed, hence the
    // check on emptiness.
    const std::string out = FormatDatePattern(tables, "/:/", kMorning);
    EXPECT_TRUE(out.empty()) << "a zero byte must not reach the text";
}

TEST(MinuteRule, DoubleByteCharacterBetweenBreaksIt) {
    const DateLocaleTables tables = testing::JapaneseTables();
    // The 時 is dropped from the text but still breaks the link to the hour, so mm is month 02
    // after hour 4.
    EXPECT_EQ(FormatDatePattern(tables, "h時mm", kMorning), "402");
    // A half-width katakana is a single-byte character, not a letter: the rule holds.
    EXPECT_EQ(FormatDatePattern(tables, "hｼmm", kMorning), "4ｼ05");
}

TEST(MinuteRule, DoesNotReachAcrossLevels) {
    DateLocaleTables tables = testing::EnglishTables();
    tables.ShortTimeLayout = "hh";
    // The hour comes from inside the layout of t, so the outer mm sees no hour and gives the month
    // 02; state shared between the levels would give 05.
    EXPECT_EQ(FormatDatePattern(tables, "t:mm", kMorning), "04:02");
    tables.ShortDateLayout = "mm";
    EXPECT_EQ(FormatDatePattern(tables, "h ddddd", kMorning), "4 02");
}

TEST(TwelveHourClock, LookAheadStepsOverDoubleByteCharacters) {
    const DateLocaleTables tables = testing::JapaneseTables();
    // Unlike the minute rule, the look-ahead passes 時 and finds the marker, so 13 becomes 1.
    EXPECT_EQ(FormatDatePattern(tables, "h時am/pm", kAfternoon), "1pm");
    EXPECT_EQ(FormatDatePattern(tables, "AMPM h:nn", kAfternoon), "午後 1:05");
    EXPECT_EQ(FormatDatePattern(tables, "h:nn ampm", kAfterMidnight), "12:30 午前");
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
        // All four layouts hold the same text, so a token that did expand would show extra
        // brackets whichever layout it names.
        tables.ShortDateLayout = row.layout;
        tables.LongDateLayout = row.layout;
        tables.ShortTimeLayout = row.layout;
        tables.LongTimeLayout = row.layout;
        // Blanks written in the layout survive, two of them in the last row. The blank that c
        // itself puts between date and time does not, so its row expects bare brackets.
        const std::string expected =
            std::string(row.layout).find(' ') == std::string::npos ? "<>" : "<  >";
        EXPECT_EQ(FormatDatePattern(tables, "ddddd", kMorning), expected) << row.name;
        EXPECT_EQ(FormatDatePattern(tables, "t", kMorning), expected) << row.name;
    }
}

TEST(Nesting, LayoutsRunTheirOwnLevel) {
    DateLocaleTables tables = testing::EnglishTables();
    tables.ShortDateLayout = "yyyy'";  // unterminated: ends with its own level
    // The open quote in the layout must not swallow the outer pattern: x is still read as a
    // literal of its own level.
    EXPECT_EQ(FormatDatePattern(tables, "ddddd'x'", kMorning), "2009x");
    tables.ShortDateLayout = "dddd yy/mm";
    tables.DateSeparatorChar = '.';
    EXPECT_EQ(FormatDatePattern(tables, "[ddddd]", kMorning), "[Tuesday 09.02]");
}

TEST(Nesting, EmptyLayoutGivesNothing) {
    DateLocaleTables tables = testing::EnglishTables();
    tables.ShortDateLayout.clear();
    tables.LongTimeLayout.clear();
    // An empty layout is not treated as an empty pattern, which would put the default date and
    // time between the brackets.
    EXPECT_EQ(FormatDatePattern(tables, "[ddddd]", kMorning), "[]");
    // The time of day is not zero, so both layouts are used; each gives nothing and the blank
    // between them remains.
    EXPECT_EQ(FormatDatePattern(tables, "", kMorning), " ");
}

TEST(WeekdayNames, ShortNamesAreReadAtFormattingTime) {
    DateLocaleTables tables = testing::JapaneseTables();
    EXPECT_EQ(FormatDatePattern(tables, "ddd aaa dddd AAAA", kMorning), "火 火 火曜日 火曜日");
    // Entry 0 is a filler and Sunday is entry 1, so Tuesday is entry 3. Both ddd and aaa read this
    // table; the long names stay as they were.
    tables.ShortWeekdayNames = {"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    EXPECT_EQ(FormatDatePattern(tables, "ddd aaa dddd AAAA", kMorning), "Tue Tue 火曜日 火曜日");
}

TEST(WeekdayNames, EveryDayOfAWeekTakesItsOwnEntry) {
    const DateLocaleTables tables = testing::EnglishTables();
    const char* expected[] = {"Sun Sunday",   "Mon Monday", "Tue Tuesday", "Wed Wednesday",
                              "Thu Thursday", "Fri Friday", "Sat Saturday"};
    for (int i = 0; i < 7; ++i) {
        // 1 February 2009 is a Sunday, so i walks from Sunday to Saturday in the order of the
        // expected texts.
        EXPECT_EQ(FormatDatePattern(tables, "ddd dddd", At(2009, 2, 1 + i)), expected[i]);
    }
}

// Less than half a millisecond before midnight is the next day, for the day number and the
// weekday alike, whichever of the two the pattern asks for first.
TEST(WeekdayNames, FollowTheRoundedDay) {
    const DateLocaleTables tables = testing::EnglishTables();
    // The missing 0.0000000001 of a day is about 9 microseconds, so the value rounds up to 2
    // January 1980, a Wednesday.
    const DateTime lastMoment = At(1980, 1, 1) + 0.9999999999;
    EXPECT_EQ(FormatDatePattern(tables, "ddd", lastMoment), "Wed");
    EXPECT_EQ(FormatDatePattern(tables, "d ddd", lastMoment), "2 Wed");
    EXPECT_EQ(FormatDatePattern(tables, "ddd d", lastMoment), "Wed 2");
}

}  // namespace
}  // namespace youbi
