// ICU's date and time patterns read into our pattern language and into the separator and
// clock items.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "dateformat/date_pattern.h"
#include "locale/internal/icu_date_pattern.h"

namespace youbi {

// GoogleTest finds this printer by argument-dependent lookup, so it must stay in namespace youbi
// beside IcuPatternPiece and outside the unnamed namespace below. A zero letter marks a literal
// piece: a four-letter year prints as y×4 and a slash as "/".
void PrintTo(const IcuPatternPiece& piece, std::ostream* out) {
    if (piece.letter != '\0') {
        *out << piece.letter << "×" << piece.count;
    } else {
        *out << "\"" << piece.text << "\"";
    }
}

namespace {

// Turns the row's name into the test suffix. GoogleTest takes only letters, digits and underscores
// there and needs each suffix unique within its suite, so a new row's name must keep to that.
template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// One ICU pattern and the exact text it must convert to. The comparison covers quoting as well as
// fields, so an equivalent pattern with different quotes still fails.
struct ConversionRow {
    const char* name;
    const char* icu;
    const char* expected;
};

class IcuDatePatternConversion : public ::testing::TestWithParam<ConversionRow> {};

TEST_P(IcuDatePatternConversion, WritesOurPattern) {
    EXPECT_EQ(ConvertIcuDatePattern(GetParam().icu), GetParam().expected);
}

// Letters are mapped by kind and count, and the text between them is copied or quoted. In
// "y/MM/dd" the single y becomes yyyy, MM becomes mm, and each slash is put in single quotes,
// while dots, commas, hyphens, brackets, digits and blanks are copied bare. An apostrophe has to
// go in double quotes and a double quote in single ones. Dropped fields leave their surrounding
// text behind, so "y h:mm:ss a" keeps both blanks and both quoted colons.
INSTANTIATE_TEST_SUITE_P(
    Table, IcuDatePatternConversion,
    ::testing::Values(
        ConversionRow{"JapaneseShortQuotesTheSlashes", "y/MM/dd", "yyyy'/'mm'/'dd"},
        ConversionRow{"JapaneseLongQuotesTheKanji", "y年M月d日", "yyyy'年'm'月'd'日'"},
        ConversionRow{"UsShortKeepsTwoDigitYear", "M/d/yy", "m'/'d'/'yy"},
        ConversionRow{"UsLongNeedsNoQuotes", "MMMM d, y", "mmmm d, yyyy"},
        ConversionRow{"GermanLong", "d. MMMM y", "d. mmmm yyyy"},
        ConversionRow{"KoreanShortCopiesDotsAndBlanks", "yy. M. d.", "yy. m. d."},
        ConversionRow{"ThreeYearLettersAreTheFullYear", "yyy", "yyyy"},
        ConversionRow{"FourYearLettersAreTheFullYear", "yyyy", "yyyy"},
        ConversionRow{"OtherYearFieldsAreTheYear", "Y u r YY", "yyyy yyyy yyyy yy"},
        ConversionRow{"MonthWidths", "M MM MMM MMMM", "m mm mmm mmmm"},
        ConversionRow{"NarrowMonthIsAbbreviated", "MMMMM", "mmm"},
        ConversionRow{"StandAloneMonthIsTheMonth", "LLLL", "mmmm"},
        ConversionRow{"DayWidths", "d dd", "d dd"},
        ConversionRow{"WeekdayWidths", "E EE EEE EEEE EEEEE EEEEEE", "ddd ddd ddd dddd ddd ddd"},
        ConversionRow{"LocalWeekdayFromThreeLetters", "ccc cccc eee eeee", "ddd dddd ddd dddd"},
        ConversionRow{"NumericLocalWeekdayIsDropped", "c-e-ee", "--"},
        ConversionRow{"EraWidths", "G GG GGG GGGG GGGGG", "gg gg gg gg g"},
        ConversionRow{"EraBeforeYear", "Gy年M月d日", "ggyyyy'年'm'月'd'日'"},
        ConversionRow{"NarrowEraBeforeYear", "GGGGGy/M/d", "gyyyy'/'m'/'d"},
        ConversionRow{"FullDateWithWeekday", "EEEE, MMMM d, y", "dddd, mmmm d, yyyy"},
        // "d" then "dddd" would read back as five d: the short date layout.
        ConversionRow{"SameLetterFieldsAreKeptApart", "dEEEE", "d''dddd"},
        ConversionRow{"DifferentLetterFieldsNeedNoGap", "yyyyMMdd", "yyyymmdd"},
        ConversionRow{"QuotedIcuLettersStayText", "d 'de' MMMM 'de' y", "d 'de' mmmm 'de' yyyy"},
        ConversionRow{"IcuDoubledApostropheIsDoubleQuoted", "h 'o''clock'", " 'o'\"'\"'clock'"},
        ConversionRow{"LoneDoubledApostrophe", "d''M", "d\"'\"m"},
        ConversionRow{"DoubleQuoteIsSingleQuoted", "d\"M", "d'\"'m"},
        ConversionRow{"UnterminatedIcuQuoteRunsToTheEnd", "y 'at", "yyyy 'at'"},
        ConversionRow{"ColonIsQuoted", "d:M", "d':'m"},
        ConversionRow{"InvisibleMarksAreQuoted", "d\u200F/M", "d'\u200F/'m"},
        ConversionRow{"NonAsciiPunctuationIsQuoted", "y，M", "yyyy'，'m"},
        ConversionRow{"DigitsAndPunctuationAreCopied", "(y) - 2", "(yyyy) - 2"},
        ConversionRow{"TimeFieldsAreDropped", "y h:mm:ss a", "yyyy ':'':' "},
        ConversionRow{"QuarterWeekAndZoneAreDropped", "QQQ w D z", "   "},
        ConversionRow{"CyclicYearIsDropped", "U年", "'年'"}, ConversionRow{"EmptyPattern", "", ""}),
    RowName<ConversionRow>);

// Every conversion must give back text that our formatter renders as ICU would: run the
// converted patterns through the formatter with names that make each field visible.
TEST(IcuDatePatternConversion, ConvertedPatternsRenderTheFields) {
    // Only the entries this date needs are filled. Month arrays count from 1, so April is 4, and
    // weekday arrays count from Sunday as 1, so Thursday, the weekday of 2024-04-04, is 5.
    DateLocaleTables tables;
    tables.AbbrevMonthNames[4] = "Apr";
    tables.FullMonthNames[4] = "April";
    tables.ShortWeekdayNames[5] = "Thu";
    tables.LongWeekdayNames[5] = "Thursday";
    tables.LocaleLanguage = 17;
    tables.AnsiCodePage = 932;
    const DateTime day = MakeDate(2024, 4, 4);
    EXPECT_EQ(FormatDatePattern(tables, ConvertIcuDatePattern("y年M月d日EEEE"), day),
              "2024年4月4日Thursday");
    EXPECT_EQ(FormatDatePattern(tables, ConvertIcuDatePattern("EEEE, MMMM d, y"), day),
              "Thursday, April 4, 2024");
    // Conversion gives d''dddd. The empty quotes print nothing but keep the run of d from reading
    // as five, so the day and the weekday name appear side by side.
    EXPECT_EQ(FormatDatePattern(tables, ConvertIcuDatePattern("dEEEE"), day), "4Thursday");
    // The hour field is dropped but the blank after it stays, which is why the expected text
    // begins with a space.
    EXPECT_EQ(FormatDatePattern(tables, ConvertIcuDatePattern("h 'o''clock' MMM"), day),
              " o'clock Apr");
    EXPECT_EQ(FormatDatePattern(tables, ConvertIcuDatePattern("dd/MM/yy"), day), "04/04/24");
}

// The expected pieces are compared in order and in full, so letter, count and text must all match.
struct SplitRow {
    const char* name;
    const char* icu;
    std::vector<IcuPatternPiece> expected;
};

class IcuPatternSplit : public ::testing::TestWithParam<SplitRow> {};

TEST_P(IcuPatternSplit, FollowsIcuQuoting) {
    EXPECT_EQ(SplitIcuPattern(GetParam().icu), GetParam().expected);
}

// Builds a field piece: a letter with its repeat count and empty text.
IcuPatternPiece F(char letter, int count) {
    return {letter, count, {}};
}
// Builds a literal piece. Letter zero and count zero are what the splitter must produce for text,
// and PrintTo tells the two kinds apart by that letter.
IcuPatternPiece L(const char* text) {
    return {'\0', 0, text};
}

// Neighbouring literal text is merged whether or not it was quoted: in "d 'de' M" the blank, the
// quoted word and the second blank form the one piece " de ". A doubled apostrophe stands for one
// apostrophe inside and outside quotes, an unclosed quote runs to the end, and an empty pattern
// gives no pieces.
INSTANTIATE_TEST_SUITE_P(
    Table, IcuPatternSplit,
    ::testing::Values(
        SplitRow{"FieldsAndLiterals", "y/MM/dd", {F('y', 1), L("/"), F('M', 2), L("/"), F('d', 2)}},
        SplitRow{
            "QuotedTextJoinsTheLiteralAroundIt", "d 'de' M", {F('d', 1), L(" de "), F('M', 1)}},
        SplitRow{"DoubledApostropheOutsideQuotes", "h''m", {F('h', 1), L("'"), F('m', 1)}},
        SplitRow{"DoubledApostropheInsideQuotes", "'o''clock'", {L("o'clock")}},
        SplitRow{"UnterminatedQuote", "y'M d", {F('y', 1), L("M d")}},
        SplitRow{"MultiByteTextIsLiteral", "y年", {F('y', 1), L("年")}}, SplitRow{"Empty", "", {}}),
    RowName<SplitRow>);

// The letters select which fields count, so one function serves both date and time patterns.
struct SeparatorRow {
    const char* name;
    const char* icu;
    const char* letters;
    // An empty string and no value mean different things here: "yyyyMMdd" has two fields with
    // nothing between them, while "y年" has no second field and so no separator.
    std::optional<std::string> expected;
};

class IcuSeparator : public ::testing::TestWithParam<SeparatorRow> {};

TEST_P(IcuSeparator, IsTheTextAfterTheFirstField) {
    EXPECT_EQ(IcuFieldSeparator(GetParam().icu, GetParam().letters), GetParam().expected);
}

// The era letter G is left out, so in "GGGGGy/M/d" the first counted field is y and the separator
// is the slash after it.
constexpr const char* kDateLetters = "yYurMLd";
// The markers a and B are left out for the same reason: in "a h:mm" the blank after the marker is
// passed over and the colon after h is found.
constexpr const char* kTimeLetters = "hHkKms";

INSTANTIATE_TEST_SUITE_P(
    Table, IcuSeparator,
    ::testing::Values(SeparatorRow{"JapaneseDate", "y/MM/dd", kDateLetters, "/"},
                      SeparatorRow{"GermanDate", "dd.MM.yy", kDateLetters, "."},
                      SeparatorRow{"KoreanDateHasTwoCharacters", "yy. M. d.", kDateLetters, ". "},
                      SeparatorRow{"LeadingEraIsNotADateField", "GGGGGy/M/d", kDateLetters, "/"},
                      SeparatorRow{"AdjacentFieldsHaveAnEmptySeparator", "yyyyMMdd", kDateLetters,
                                   ""},
                      SeparatorRow{"OneFieldHasNone", "y年", kDateLetters, std::nullopt},
                      SeparatorRow{"NoFieldHasNone", "'abc'", kDateLetters, std::nullopt},
                      SeparatorRow{"TwentyFourHourTime", "H:mm", kTimeLetters, ":"},
                      SeparatorRow{"MarkerBeforeTheHourIsSkipped", "a h:mm", kTimeLetters, ":"},
                      SeparatorRow{"DayPeriodBeforeTheHour", "Bh:mm", kTimeLetters, ":"},
                      SeparatorRow{"QuotedSeparator", "HH 'h' mm", kTimeLetters, " h "}),
    RowName<SeparatorRow>);

// No expected value means the pattern has no hour field, so no clock can be read from it.
struct HourRow {
    const char* name;
    const char* icu;
    std::optional<IcuHourStyle> expected;
};

class IcuHour : public ::testing::TestWithParam<HourRow> {};

TEST_P(IcuHour, ReadsTheClock) {
    const auto style = ReadIcuHourStyle(GetParam().icu);
    const auto& expected = GetParam().expected;
    // Both sides must agree on having a value before either is dereferenced. When neither has one,
    // this check is the whole test.
    ASSERT_EQ(style.has_value(), expected.has_value());
    if (expected) {
        EXPECT_EQ(style->twentyFourHour, expected->twentyFourHour);
        EXPECT_EQ(style->leadingZero, expected->leadingZero);
        EXPECT_EQ(style->markerBeforeHour, expected->markerBeforeHour);
    }
}

// H and k give the 24-hour clock, h and K the 12-hour one, and a doubled hour letter asks for the
// leading zero. The marker counts as before the hour only as an unquoted a or B field, so "'a'
// h:mm" does not set it. The three flags stand in the order of the checks above: 24-hour, leading
// zero, marker first.
INSTANTIATE_TEST_SUITE_P(
    Table, IcuHour,
    ::testing::Values(HourRow{"JapaneseTwentyFourHour", "H:mm", IcuHourStyle{true, false, false}},
                      HourRow{"GermanLeadingZero", "HH:mm", IcuHourStyle{true, true, false}},
                      HourRow{"UsMarkerAfter", "h:mm a", IcuHourStyle{false, false, false}},
                      HourRow{"KoreanMarkerBefore", "a h:mm", IcuHourStyle{false, false, true}},
                      HourRow{"DayPeriodBefore", "Bh:mm", IcuHourStyle{false, false, true}},
                      HourRow{"ZeroBasedTwelveHour", "KK:mm a", IcuHourStyle{false, true, false}},
                      HourRow{"OneBasedTwentyFourHour", "k:mm", IcuHourStyle{true, false, false}},
                      HourRow{"QuotedMarkerIsText", "'a' h:mm", IcuHourStyle{false, false, false}},
                      HourRow{"NoHour", "mm:ss", std::nullopt}),
    RowName<HourRow>);

}  // namespace
}  // namespace youbi
