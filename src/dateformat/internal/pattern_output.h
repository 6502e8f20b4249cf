// The output side of writing a pattern: small functions that each append one piece to a
// FormatBuffer and return the advanced cursor. The cursor is two values that the writer's
// loop keeps in locals: where the next byte goes and the code-page bytes that may still
// follow. A piece that does not fit whole goes to a Cut function, which writes the part that
// fits without splitting a character and leaves no room, so that no later, shorter piece
// gets in; a double-byte character that does not fit gives up its room, counted in `lost`.
// ASCII pieces are cut byte by byte: every byte of them is a character.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "dateformat/date_pattern.h"
#include "text/code_page.h"

namespace youbi {

struct OutputCursor {
    char8_t* at;       // where the next byte goes
    std::size_t room;  // code-page bytes that may still follow
};

namespace pattern_output_detail {

// "00" "01" .. "99"
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// value < 100, two digits.
inline char8_t* PutPair(char8_t* at, unsigned value) {
    std::memcpy(at, kDigitPairs + 2 * value, 2);
    return at + 2;
}

}  // namespace pattern_output_detail

// Any number the fast path of PutNumber does not take, the cut included.
OutputCursor PutAnyNumber(OutputCursor out, unsigned value, int minDigits);

// Text from the locale tables or the era calendar beyond ASCII, or any text that does not
// fit: measured character by character, invalid bytes written as U+FFFD.
OutputCursor PutMeasuredText(OutputCursor out, std::string_view text, const CodePage& page,
                             std::size_t& lost);

// The part of a literal that fits in less room than it needs.
OutputCursor CutLiteral(OutputCursor out, const char* text, std::size_t charBytes,
                        std::size_t charWidth, std::size_t& lost);

// At least `minDigits` digits; the cut keeps the leading ones.
inline OutputCursor PutNumber(OutputCursor out, unsigned value, int minDigits) {
    using pattern_output_detail::PutPair;
    if (value < 100 && minDigits <= 2 && out.room >= 2) {
        if (value >= 10 || minDigits == 2) {
            return {PutPair(out.at, value), out.room - 2};
        }
        *out.at = static_cast<char8_t>(u8'0' + value);
        return {out.at + 1, out.room - 1};
    }
    if (value < 10'000 && minDigits == 4 && out.room >= 4) {
        return {PutPair(PutPair(out.at, value / 100), value % 100), out.room - 4};
    }
    return PutAnyNumber(out, value, minDigits);
}

// A field below 100 (month, day, hour, minute, second, year of the century) with one or two
// digits at least.
inline OutputCursor PutSmallNumber(OutputCursor out, unsigned value, int minDigits) {
    if (out.room < 2) {
        return PutAnyNumber(out, value, minDigits);
    }
    if (value >= 10 || minDigits == 2) {
        return {pattern_output_detail::PutPair(out.at, value), out.room - 2};
    }
    *out.at = static_cast<char8_t>(u8'0' + value);
    return {out.at + 1, out.room - 1};
}

// A year below 10'000 in four digits at least.
inline OutputCursor PutYear(OutputCursor out, unsigned value) {
    using pattern_output_detail::PutPair;
    if (out.room < 4) {
        return PutAnyNumber(out, value, 4);
    }
    return {PutPair(PutPair(out.at, value / 100), value % 100), out.room - 4};
}

inline OutputCursor PutSignedNumber(OutputCursor out, int value, int minDigits) {
    if (value >= 0) {
        return PutNumber(out, static_cast<unsigned>(value), minDigits);
    }
    if (out.room == 0) {
        return out;
    }
    *out.at = u8'-';
    return PutNumber({out.at + 1, out.room - 1}, 0u - static_cast<unsigned>(value), minDigits);
}

// Converted text of `size` UTF-8 bytes whose characters all take `charBytes` UTF-8 bytes and
// `charWidth` code-page bytes, `codePageBytes` in all.
inline OutputCursor PutLiteral(OutputCursor out, const char* text, std::size_t size,
                               std::size_t codePageBytes, std::size_t charBytes,
                               std::size_t charWidth, std::size_t& lost) {
    if (codePageBytes <= out.room) {
        std::memcpy(out.at, text, size);
        return {out.at + size, out.room - codePageBytes};
    }
    return CutLiteral(out, text, charBytes, charWidth, lost);
}

// The same for a literal of at most 8 bytes held in `word`, copied as one word, which the
// buffer has room for (with the short literals that fields carry: bench/README.md).
inline OutputCursor PutShortLiteral(OutputCursor out, const char (&word)[8], std::size_t size,
                                    std::size_t codePageBytes, std::size_t charBytes,
                                    std::size_t charWidth, std::size_t& lost) {
    if (codePageBytes <= out.room) {
        std::memcpy(out.at, word, sizeof word);
        return {out.at + size, out.room - codePageBytes};
    }
    return CutLiteral(out, word, charBytes, charWidth, lost);
}

// Text from the locale tables or the era calendar. Names are mostly short and ASCII: copied
// while they are checked; the measuring copy writes them again from the same place at the
// first byte beyond ASCII.
inline OutputCursor PutText(OutputCursor out, std::string_view text, const CodePage& page,
                            std::size_t& lost) {
    if (text.size() <= out.room) {
        std::size_t i = 0;
        while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) {
            out.at[i] = static_cast<char8_t>(text[i]);
            ++i;
        }
        if (i == text.size()) {
            return {out.at + i, out.room - i};
        }
    }
    return PutMeasuredText(out, text, page, lost);
}

}  // namespace youbi
