/*
 * Makes arbitrary bytes fit to show on one line. EscapeForMessage takes one character or stray
 * byte at a time from the front, lets QuotedPiece turn it into itself or an escape, and appends
 * the pieces until the input ends or the next one would pass kQuotedValueLimit.
 */
#include "text/message_quote.h"

#include <cstdint>

#include "text/utf8.h"

namespace youbi {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

std::string ByteEscape(unsigned char byte) {
    return {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
}

// Writes exactly four digits, enough for the codes that IsInvisibleControl picks, which end at
// U+2069. A code above U+FFFF would lose its upper digits.
std::string CodePointEscape(std::uint32_t code) {
    std::string escape = "\\u{";
    for (int shift = 12; shift >= 0; shift -= 4) {
        escape += kHexDigits[(code >> shift) & 0xF];
    }
    return escape + "}";
}

bool IsInvisibleControl(std::uint32_t code) {
    return (code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029 || code == 0x200E ||
           code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

// What one character (or one stray byte) at the front of `text` becomes inside the quotes;
// `consumed` is how many bytes it took.
std::string QuotedPiece(std::string_view text, std::size_t& consumed) {
    const Utf8Char character = DecodeUtf8(text);
    if (!character.valid) {
        // Only one byte is taken, so decoding resumes at the very next one: E3 41 becomes \xe3
        // followed by A.
        consumed = 1;
        return ByteEscape(static_cast<unsigned char>(text[0]));
    }
    consumed = character.size;
    const std::uint32_t code = character.code;
    switch (code) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        default:
            break;
    }
    // Newline, carriage return and tab are below 0x20 too, so the switch has to come first for
    // them to get their short forms.
    if (code < 0x20 || code == 0x7F) {
        return ByteEscape(static_cast<unsigned char>(code));
    }
    if (IsInvisibleControl(code)) {
        return CodePointEscape(code);
    }
    return std::string(text.substr(0, character.size));
}

// Characters of UTF-8 text, which every piece is.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1;  // not a continuation byte
    }
    return count;
}

}  // namespace

std::string EscapeForMessage(std::string_view value) {
    std::string escaped;
    std::size_t shown = 0;
    while (!value.empty()) {
        std::size_t consumed = 0;
        const std::string piece = QuotedPiece(value, consumed);
        const std::size_t width = CharacterCount(piece);
        // Tested before appending, so an escape is never split: with 58 characters shown, a
        // four-character escape ends the text although two places are left. The ellipsis itself is
        // not counted.
        if (shown + width > kQuotedValueLimit) {
            escaped += "…";
            break;
        }
        escaped += piece;
        shown += width;
        value.remove_prefix(consumed);
    }
    return escaped;
}

std::string QuoteForMessage(std::string_view value) {
    return '"' + EscapeForMessage(value) + '"';
}

}  // namespace youbi
