// The one UTF-8 decoder: what it takes from the front of a text, and what it rejects.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace youbi {
namespace {

// `size` is the number of bytes taken from the front of `text`, which may hold more than that:
// "é!" gives 2 and leaves the "!".
struct DecodeCase {
    const char* name;
    std::string text;
    char32_t code;
    int size;
    bool valid;
};

class Utf8Decoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decoding, TakesTheFirstCharacter) {
    const DecodeCase& c = GetParam();
    const Utf8Char ch = DecodeUtf8(c.text);
    EXPECT_EQ(ch.code, c.code);
    EXPECT_EQ(ch.size, c.size);
    EXPECT_EQ(ch.valid, c.valid);
}

// Invalid input takes one byte and gives the replacement character, so a caller can move on and
// try again: after the 0xE5 of "\xE5'\xB4" the quote is still there to be read. The bytes F4 90 80
// 80 would make 0x110000, one past the last code point, and ED B0 80 the surrogate 0xDC00.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Decoding,
    ::testing::Values(
        DecodeCase{"Ascii", "a", U'a', 1, true},
        DecodeCase{"Nul", std::string(1, '\0'), 0, 1, true},
        DecodeCase{"TwoBytes", "é!", U'é', 2, true}, DecodeCase{"ThreeBytes", "年", U'年', 3, true},
        DecodeCase{"FourBytes", "😀", U'😀', 4, true},
        DecodeCase{"LastCodePoint", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4, true},
        DecodeCase{"BeyondUnicode", "\xF4\x90\x80\x80", kReplacementCharacter, 1, false},
        DecodeCase{"LoneContinuation", "\x80", kReplacementCharacter, 1, false},
        DecodeCase{"OverlongTwoBytes", "\xC1\xBF", kReplacementCharacter, 1, false},
        DecodeCase{"OverlongThreeBytes", "\xE0\x80\xAF", kReplacementCharacter, 1, false},
        DecodeCase{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", kReplacementCharacter, 1, false},
        DecodeCase{"Surrogate", "\xED\xB0\x80", kReplacementCharacter, 1, false},
        DecodeCase{"CutShort", "\xE5\xB9", kReplacementCharacter, 1, false},
        DecodeCase{"InterruptedByAscii", "\xE5'\xB4", kReplacementCharacter, 1, false},
        DecodeCase{"ByteFF", "\xFF", kReplacementCharacter, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// C0 80 is an overlong way to write NUL, so it is refused although a plain NUL byte decodes as
// valid.
TEST(IsValidUtf8, RejectsAnyInvalidByte) {
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("平成元年 ｱ 😀"));
    EXPECT_FALSE(IsValidUtf8("平成\xE5"));
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));
}

}  // namespace
}  // namespace youbi
