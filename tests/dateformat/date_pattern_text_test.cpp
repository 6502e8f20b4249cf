// Characters outside ASCII in the pattern: double-byte characters are dropped unless quoted,
// single-byte ones are copied, and invalid UTF-8 never reaches the output as such.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "dateformat/date_pattern.h"
#include "support/pattern_tables.h"
#include "text/utf8.h"

namespace youbi {
namespace {

using testing::At;

const DateTime kDay = At(2009, 2, 3, 4, 5, 6);

struct TextCase {
    const char* name;
    int codePage;
    std::string pattern;
    std::string expected;
};

class NonAsciiPattern : public ::testing::TestWithParam<TextCase> {};

TEST_P(NonAsciiPattern, Renders) {
    const TextCase& c = GetParam();
    DateLocaleTables tables = testing::EnglishTables();
    tables.AnsiCodePage = c.codePage;
    const std::string out = FormatDatePattern(tables, c.pattern, kDay);
    EXPECT_EQ(out, c.expected) << "pattern " << c.pattern;
    EXPECT_TRUE(IsValidUtf8(out));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NonAsciiPattern,
    ::testing::Values(
        TextCase{"UnquotedKanjiVanishes", 932, "yyyy年", "2009"},
        TextCase{"QuotedKanjiIsCopied", 932, "yyyy'年'", "2009年"},
        TextCase{"DoubleQuotedKanjiIsCopied", 932, "yyyy\"年\"", "2009年"},
        TextCase{"HalfWidthKatakanaIsCopied", 932, "yyｱﾟ", "09ｱﾟ"},
        TextCase{"FullWidthDigitIsDoubleByte", 932, "１yy", "09"},
        TextCase{"LatinLetterIsDoubleByteIn932", 932, "éyy", "09"},
        TextCase{"AccentedLetterIsCopiedIn1252", 1252, "éyy", "é09"},
        TextCase{"EuroSignIsCopiedIn1252", 1252, "€yy", "€09"},
        TextCase{"KanjiIsOutsideOf1252", 1252, "yy年", "09"},
        TextCase{"CyrillicIsCopiedIn1251", 1251, "дyy", "д09"},
        TextCase{"EmojiIsOutsideEveryCodePage", 1252, "yy😀'😀'", "09😀"},
        TextCase{"HangulIsDoubleByteIn949", 949, "yy한'한'", "09한"},
        TextCase{"UnknownCodePageHasOnlyAscii", 65001, "éyy'é'", "09é"},
        TextCase{"StrayContinuationByteIsReplaced", 932, "yy\x80", "09\uFFFD"},
        TextCase{"InvalidLeadByteIsReplaced", 1252, "\xFFyy", "\uFFFD09"},
        TextCase{"TruncatedSequenceIsReplacedBytewise", 932, "'\xE5\xB9'yy", "\uFFFD\uFFFD09"},
        TextCase{"TruncatedSequenceAtTheEnd", 932, "yy\xE5\xB9", "09\uFFFD\uFFFD"},
        TextCase{"OverlongSlashIsNotASlash", 932, "yy\xC0\xAFyy", "09\uFFFD\uFFFD09"},
        TextCase{"EncodedSurrogateIsReplaced", 932, "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        // Three-byte characters in quotes, on both sides of each limit of the form.
        TextCase{"QuotedSmallestThreeByteCharacter", 932, "'\xE0\xA0\x80'", "\u0800"},
        TextCase{"QuotedOverlongThreeByteFormIsReplaced", 932, "'\xE0\x9F\xBF'",
                 "\uFFFD\uFFFD\uFFFD"},
        TextCase{"QuotedLastBeforeSurrogates", 932, "'\xED\x9F\xBF'", "\uD7FF"},
        TextCase{"QuotedSurrogateIsReplaced", 932, "'\xED\xBF\xBF'", "\uFFFD\uFFFD\uFFFD"},
        TextCase{"QuotedFirstAfterSurrogates", 932, "'\xEE\x80\x80'", "\uE000"},
        TextCase{"QuotedLastThreeByteCharacter", 932, "'\xEF\xBF\xBF'", "\uFFFF"},
        TextCase{"QuotedBadSecondByte", 932, "'\xE5\x41\xB9'", "\uFFFDA\uFFFD"},
        TextCase{"QuotedBadThirdByte", 932, "'\xE5\xB9\x41'", "\uFFFD\uFFFDA"},
        TextCase{"QuotedKanjiAtTheEndWithoutClosingQuote", 932, "'\xE5\xB9\xB4", "年"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a double-byte character stands between "h" and "m" as a letter would.
TEST(NonAsciiPattern, SingleByteCharactersLeaveTheMinuteRuleAlone) {
    DateLocaleTables tables = testing::EnglishTables();
    EXPECT_EQ(FormatDatePattern(tables, "hém", kDay), "4é5");
    EXPECT_EQ(FormatDatePattern(tables, "h\xFFm", kDay), "4\uFFFD5");
    EXPECT_EQ(FormatDatePattern(tables, "h年m", kDay), "42");
}

TEST(TableText, InvalidUtf8InTheTablesIsReplaced) {
    DateLocaleTables tables = testing::EnglishTables();
    tables.ShortWeekdayNames[3] = "T\xC3";
    tables.DateSeparatorChar = '\xE3';
    const std::string out = FormatDatePattern(tables, "ddd yy/mm", kDay);
    EXPECT_EQ(out, "T\uFFFD 09\uFFFD02");
}

// Names of every length up to past the longest short copy, all ASCII or with one character
// beyond ASCII at each place: the bytes come out unchanged and are counted by the code page.
TEST(TableText, NamesOfEveryLengthWithAnAccentAnywhere) {
    DateLocaleTables tables = testing::EnglishTables();
    tables.AnsiCodePage = 1252;  // é is one byte there, two in UTF-8
    FormatBuffer buffer;
    for (std::size_t length = 0; length <= 20; ++length) {
        std::string ascii;
        for (std::size_t i = 0; i < length; ++i) {
            ascii += static_cast<char>('a' + i);
        }
        std::vector<std::string> names = {ascii};
        for (std::size_t at = 0; at < length; ++at) {
            std::string accented = ascii;
            accented.replace(at, 1, "é");
            names.push_back(accented);
        }
        for (const std::string& name : names) {
            tables.ShortWeekdayNames[3] = name;
            WritePattern(CompilePattern("[ddd]", tables), kDay, buffer);
            EXPECT_EQ(buffer.Text(), "[" + name + "]");
            EXPECT_EQ(buffer.codePageBytes, length + 2) << name;
        }
    }
}

TEST(TableText, NamesKeepTheirCharactersInQuotesOrNot) {
    const DateLocaleTables tables = testing::JapaneseTables();
    EXPECT_EQ(FormatDatePattern(tables, "dddd mmmm ampm", kDay), "火曜日 2月 午前");
}

// A date-time outside what the date layer can split still formats, with every field zero.
TEST(DateTimeRange, UnsplittableValuesFormatAsZeroFields) {
    const DateLocaleTables tables = testing::JapaneseTables();
    for (const double value : {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), -1e300, 1e12}) {
        EXPECT_EQ(FormatDatePattern(tables, "yyyy/m/d h:n:s [ddd][mmmm][gg]|", value),
                  "0000/0/0 0:0:0 [][][]|")
            << value;
    }
}

TEST(DateTimeRange, BeforeTheFirstDayTheDateFieldsAreZero) {
    const DateLocaleTables tables = testing::JapaneseTables();
    EXPECT_EQ(FormatDatePattern(tables, "yyyy/m/d [mmmm][gg] h", -700000.25), "0000/0/0 [][] 6");
}

}  // namespace
}  // namespace youbi
