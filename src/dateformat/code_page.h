// How many bytes a character takes in a Windows ANSI code page, and the UTF-8 decoding that
// the pattern language walks by. Text is UTF-8 in the program; the code page only decides
// which characters count as double-byte and how the output limit is measured.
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

namespace youbi {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

struct Utf8Char {
    char32_t code;      // ReplacementCharacter for an invalid byte
    std::uint8_t size;  // bytes taken from the text, 1..4
    bool valid;         // false: a single byte that begins no well-formed sequence
};

// Decodes the character at the front of `text`, which must not be empty. Overlong forms,
// surrogates and values above U+10FFFF are invalid.
Utf8Char DecodeUtf8(std::string_view text);

// 1 or 2: the bytes that the character takes in the code page.
int CodePageCharBytes(int codePage, char32_t code);

// The bytes that a decoded character takes: an invalid byte stays one byte.
inline int CodePageCharBytes(int codePage, const Utf8Char& ch) {
    return ch.valid ? CodePageCharBytes(codePage, ch.code) : 1;
}

// The length of a UTF-8 text measured in code-page bytes.
std::size_t CodePageByteCount(int codePage, std::string_view text);

// True when the text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace youbi
