/*
 * Turns a raw value into a double-quoted string for messages and limits how much of it is shown.
 * QuoteForMessage works from the front of the value: QuotedPiece decodes one UTF-8 character,
 * copies or escapes it, and reports the bytes it used so that the loop can move on. Bytes that
 * decode to nothing become \x escapes, so the result is well-formed UTF-8 whatever the input
 * holds.
 */
#include "cli/message_quote.h"

#include <cstdint>

namespace youbi {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

std::string ByteEscape(unsigned char byte) {
    return {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
}

std::string CodePointEscape(std::uint32_t code) {
    std::string escape = "\\u{";
    for (int shift = 12; shift >= 0; shift -= 4) {
        escape += kHexDigits[(code >> shift) & 0xF];
    }
    return escape + "}";
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at the front of `text` (no overlong forms,
// no surrogates, nothing above U+10FFFF) and its code point; 0 when the front byte starts
// none.
std::size_t DecodeCharacter(std::string_view text, std::uint32_t& code) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) {
            return 0;
        }
        code = (code << 6) | (byte & 0x3F);
    }
    // The lead byte alone cannot rule these out: E0 80 80 has the right shape but decodes to 0,
    // below the minimum 0x800, and ED A0 80 decodes to the surrogate 0xD800.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// C1 controls, the line and paragraph separators, and the bidirectional marks, embeddings,
// overrides and isolates, which could break or reorder a message without being seen.
bool IsInvisibleControl(std::uint32_t code) {
    return (code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029 || code == 0x200E ||
           code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

// What one character (or one stray byte) at the front of `text` becomes inside the quotes;
// `consumed` is how many bytes it took.
std::string QuotedPiece(std::string_view text, std::size_t& consumed) {
    std::uint32_t code = 0;
    const std::size_t length = DecodeCharacter(text, code);
    // Only one byte is used up, so that decoding resumes at the very next one: E3 41 gives \xe3
    // and then a plain A.
    if (length == 0) {
        consumed = 1;
        return ByteEscape(static_cast<unsigned char>(text[0]));
    }
    consumed = length;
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
    if (code < 0x20 || code == 0x7F) {
        return ByteEscape(static_cast<unsigned char>(code));
    }
    if (IsInvisibleControl(code)) {
        return CodePointEscape(code);
    }
    return std::string(text.substr(0, length));
}

// Characters of UTF-8 text, which every piece is.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    }
    return count;
}

}  // namespace

std::string QuoteForMessage(std::string_view value) {
    std::string quoted = "\"";
    std::size_t shown = 0;
    while (!value.empty()) {
        std::size_t consumed = 0;
        const std::string piece = QuotedPiece(value, consumed);
        // The width is that of the output, not of the input: \x1b counts as four characters, a
        // kanji as one.
        const std::size_t width = CharacterCount(piece);
        // A piece that would pass the limit is left out whole, so an escape is never cut in half.
        // The ellipsis and the quotes are not counted.
        if (shown + width > kQuotedValueLimit) {
            quoted += "…";
            break;
        }
        quoted += piece;
        shown += width;
        value.remove_prefix(consumed);
    }
    quoted += '"';
    return quoted;
}

}  // namespace youbi
