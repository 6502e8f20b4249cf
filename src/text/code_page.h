// How many bytes a character takes in a Windows ANSI code page. Text is UTF-8 in the program
// (text/utf8.h); the code page only decides which characters count as double-byte and how the
// output limit is measured.
//
// Rules, for every code page:
// - ASCII is one byte.
// - A character of a single-byte code page (874, 1250..1258) is one byte.
// - In a double-byte code page (932, 936, 949, 950) every other character is two bytes,
//   except the single-byte ones: half-width katakana U+FF61..U+FF9F in 932, the euro sign
//   in 936.
// - A character that the code page cannot hold at all counts as a double-byte character: it
//   is dropped outside quotes and counts two bytes towards the limit. Quoting keeps it, the
//   same way quoting keeps a kanji.
// - A byte that does not begin a well-formed UTF-8 sequence is one single-byte character of
//   its own, written as U+FFFD.
// - An unknown code page has no single-byte characters beyond ASCII.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/utf8.h"

namespace youbi {

struct SingleByteCodePage;

// The table of a single-byte code page, or null for a code page that is not one.
const SingleByteCodePage* FindSingleByteCodePage(int number);

// A code page looked up once, for asking about many characters.
class CodePage {
  public:
    // Inline, so that a formatting call for a double-byte code page, the common case, pays
    // no call to learn what it already knows.
    explicit CodePage(int number) {
        switch (number) {
            case 932:
                kind_ = Kind::Japanese;
                return;
            case 936:
                kind_ = Kind::SimplifiedChinese;
                return;
            case 949:
            case 950:
                kind_ = Kind::DoubleByte;
                return;
            default:
                break;
        }
        table_ = FindSingleByteCodePage(number);
        kind_ = table_ != nullptr ? Kind::SingleByte : Kind::Unknown;
    }

    // 1 or 2: the bytes that the character takes in the code page.
    int CharBytes(char32_t code) const {
        if (code < 0x80) {
            return 1;
        }
        switch (kind_) {
            case Kind::Japanese:
                return code >= 0xFF61 && code <= 0xFF9F ? 1 : 2;
            case Kind::SimplifiedChinese:
                return code == 0x20AC ? 1 : 2;
            case Kind::SingleByte:
                return HoldsSingleByte(code) ? 1 : 2;
            case Kind::DoubleByte:
            case Kind::Unknown:
                break;
        }
        return 2;
    }

    // The bytes that a decoded character takes: an invalid byte stays one byte.
    int CharBytes(const Utf8Char& ch) const { return ch.valid ? CharBytes(ch.code) : 1; }

  private:
    enum class Kind { Japanese, SimplifiedChinese, DoubleByte, SingleByte, Unknown };

    bool HoldsSingleByte(char32_t code) const;

    Kind kind_ = Kind::Unknown;
    const SingleByteCodePage* table_ = nullptr;
};

inline int CodePageCharBytes(int codePage, char32_t code) {
    return CodePage(codePage).CharBytes(code);
}

inline int CodePageCharBytes(int codePage, const Utf8Char& ch) {
    return CodePage(codePage).CharBytes(ch);
}

// The length of a UTF-8 text measured in code-page bytes.
std::size_t CodePageByteCount(int codePage, std::string_view text);

}  // namespace youbi
