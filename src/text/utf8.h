// UTF-8, the program's text: one decoder for every place that walks a text by characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace youbi {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

struct Utf8Char {
    char32_t code;      // ReplacementCharacter for an invalid byte
    std::uint8_t size;  // bytes taken from the text, 1..4
    bool valid;         // false: a single byte that begins no well-formed sequence
};

// Decodes the character at the front of `text`, which must not be empty. Overlong forms,
// surrogates and values above U+10FFFF are invalid.
inline Utf8Char DecodeUtf8(std::string_view text) {
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80) {
        return {b0, 1, true};
    }
    constexpr Utf8Char invalid{kReplacementCharacter, 1, false};
    std::size_t size = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        size = 2;
        code = b0 & 0x1Fu;
        minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        size = 3;
        code = b0 & 0x0Fu;
        minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        size = 4;
        code = b0 & 0x07u;
        minimum = 0x10000;
    } else {
        return invalid;
    }
    if (text.size() < size) {
        return invalid;
    }
    for (std::size_t i = 1; i < size; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80) {
            return invalid;
        }
        code = (code << 6) | (b & 0x3Fu);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return invalid;
    }
    return {code, static_cast<std::uint8_t>(size), true};
}

// True when the text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace youbi
