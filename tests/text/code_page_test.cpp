// Character widths in the Windows ANSI code pages.
#include "text/code_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace youbi {
namespace {

// One character and the bytes it should take in a code page. A character the page lacks is
// expected to take 2, just like a double-byte one, so 年 gives 2 in 932 and in 1252 alike.
struct WidthCase {
    const char* name;
    int codePage;
    char32_t code;
    int bytes;
};

class CharWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(CharWidth, InTheCodePage) {
    const WidthCase& c = GetParam();
    EXPECT_EQ(CodePageCharBytes(c.codePage, c.code), c.bytes);
}

// Several rows sit on the edges of a range. In 932 the half-width katakana U+FF61 to U+FF9F take
// one byte, while their neighbours U+FF60 and U+FFA0 take two. The last row names a code page in
// which é counts as missing and so takes two.
INSTANTIATE_TEST_SUITE_P(
    Table, CharWidth,
    ::testing::Values(WidthCase{"AsciiIsOneByteIn932", 932, U'A', 1},
                      WidthCase{"DeleteIsOneByte", 932, U'\x7F', 1},
                      WidthCase{"KanjiIsTwoBytesIn932", 932, U'年', 2},
                      WidthCase{"HiraganaIsTwoBytesIn932", 932, U'あ', 2},
                      WidthCase{"FirstHalfWidthKatakanaIsOneByte", 932, U'\uFF61', 1},
                      WidthCase{"LastHalfWidthKatakanaIsOneByte", 932, U'\uFF9F', 1},
                      WidthCase{"FullWidthFormAfterKatakanaIsTwoBytes", 932, U'\uFFA0', 2},
                      WidthCase{"FullWidthFormBeforeKatakanaIsTwoBytes", 932, U'\uFF60', 2},
                      WidthCase{"EuroIsOneByteIn936", 936, U'€', 1},
                      WidthCase{"HanziIsTwoBytesIn936", 936, U'汉', 2},
                      WidthCase{"HangulIsTwoBytesIn949", 949, U'한', 2},
                      WidthCase{"HanziIsTwoBytesIn950", 950, U'國', 2},
                      WidthCase{"LatinOneLetterIsOneByteIn1252", 1252, U'é', 1},
                      WidthCase{"NoBreakSpaceIsOneByteIn1252", 1252, U'\u00A0', 1},
                      WidthCase{"EuroAtByte80IsOneByteIn1252", 1252, U'€', 1},
                      WidthCase{"TrademarkIsOneByteIn1252", 1252, U'™', 1},
                      WidthCase{"ZCaronIsOneByteIn1252", 1252, U'ž', 1},
                      WidthCase{"KanjiIsOutsideOf1252", 1252, U'年', 2},
                      WidthCase{"GreekIsOutsideOf1252", 1252, U'α', 2},
                      WidthCase{"CyrillicIsOneByteIn1251", 1251, U'Ж', 1},
                      WidthCase{"LatinOneLetterIsOutsideOf1251", 1251, U'é', 2},
                      WidthCase{"GreekIsOneByteIn1253", 1253, U'α', 1},
                      WidthCase{"PolishLetterIsOneByteIn1250", 1250, U'ł', 1},
                      WidthCase{"ThaiIsOneByteIn874", 874, U'ก', 1},
                      WidthCase{"HebrewIsOneByteIn1255", 1255, U'א', 1},
                      WidthCase{"ArabicIsOneByteIn1256", 1256, U'ع', 1},
                      WidthCase{"OutsideTheBmpIsTwoBytes", 1252, U'😀', 2},
                      WidthCase{"UnknownCodePageHasOnlyAscii", 65001, U'é', 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The width comes from the code page and not from the UTF-8 length: "café €" is nine bytes of
// UTF-8 but six characters of one byte each in 1252.
TEST(CodePageByteCount, CountsEachCharacterByItsCodePageWidth) {
    EXPECT_EQ(CodePageByteCount(932, ""), 0u);
    EXPECT_EQ(CodePageByteCount(932, "2009年ｱ"), 4u + 2u + 1u);
    EXPECT_EQ(CodePageByteCount(1252, "café €"), 6u);
    // These are the first two bytes of a three-byte character. With the third missing, they count
    // singly, 1 + 1, and not as one wide character.
    EXPECT_EQ(CodePageByteCount(932, "\xE5\xB9"), 2u) << "each invalid byte is one byte";
}

// Every character that a single-byte code page holds is one byte, and ASCII stays ASCII:
// a sweep over the whole BMP guards the table against shifted rows.
TEST(CharWidth, Code1252HoldsExactlyTwoHundredFiftySixCharacters) {
    int single = 0;
    // The sweep also passes the surrogates 0xD800 to 0xDFFF, which are no characters; if they came
    // out as one byte, the sum would be far above 256.
    for (char32_t c = 0; c < 0x10000; ++c) {
        single += CodePageCharBytes(1252, c) == 1 ? 1 : 0;
    }
    // One character for each of the 256 values a byte can have.
    EXPECT_EQ(single, 256);
}

}  // namespace
}  // namespace youbi
