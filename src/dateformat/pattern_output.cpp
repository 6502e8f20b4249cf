#include "dateformat/pattern_output.h"

namespace youbi {

OutputCursor PutAnyNumber(OutputCursor cursor, unsigned value, int minDigits) {
    char8_t digits[12];  // backwards: the last digit first
    std::size_t n = 0;
    do {
        digits[n++] = static_cast<char8_t>(u8'0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n < static_cast<std::size_t>(minDigits) && n < sizeof digits) {
        digits[n++] = u8'0';
    }
    const std::size_t taken = n <= cursor.room ? n : cursor.room;
    for (std::size_t i = 0; i < taken; ++i) {
        cursor.at[i] = digits[n - 1 - i];
    }
    cursor.at += taken;
    cursor.room -= taken;
    return cursor;
}

template <bool StopAtQuote>
OutputCursor PatternOutput::Copy(OutputCursor cursor, std::string_view text, char quote,
                                 std::size_t& consumed) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin;
    while (p < end && cursor.room != 0 && !(StopAtQuote && *p == quote)) {
        if (static_cast<unsigned char>(*p) < 0x80) {
            *cursor.at++ = static_cast<char8_t>(*p++);
            --cursor.room;
        } else {
            p = PutNonAscii(cursor, p, end);
        }
    }
    consumed = static_cast<std::size_t>(p - begin);
    return cursor;
}

template OutputCursor PatternOutput::Copy<false>(OutputCursor, std::string_view, char,
                                                 std::size_t&);
template OutputCursor PatternOutput::Copy<true>(OutputCursor, std::string_view, char, std::size_t&);

const char* PatternOutput::PutNonAscii(OutputCursor& cursor, const char* p, const char* end) {
    // Kanji and kana, the usual text beyond ASCII, take three bytes in UTF-8: those are read
    // here directly, with DecodeUtf8's rules for them (no overlong form, no surrogate).
    const auto b0 = static_cast<unsigned char>(p[0]);
    if (b0 >= 0xE0 && b0 <= 0xEF && end - p >= 3) {
        const auto b1 = static_cast<unsigned char>(p[1]);
        const auto b2 = static_cast<unsigned char>(p[2]);
        const char32_t code =
            static_cast<char32_t>((b0 & 0x0Fu) << 12 | (b1 & 0x3Fu) << 6 | (b2 & 0x3Fu));
        if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80 && code >= 0x800 &&
            (code < 0xD800 || code > 0xDFFF)) {
            const auto bytes = static_cast<std::size_t>(codePage_.CharBytes(code));
            if (bytes > cursor.room) {
                lost_ = cursor.room;
                cursor.room = 0;
                return end;
            }
            cursor.room -= bytes;
            cursor.at[0] = static_cast<char8_t>(b0);
            cursor.at[1] = static_cast<char8_t>(b1);
            cursor.at[2] = static_cast<char8_t>(b2);
            cursor.at += 3;
            return p + 3;
        }
    }
    return PutOtherChar(cursor, p, end);
}

const char* PatternOutput::PutOtherChar(OutputCursor& cursor, const char* p, const char* end) {
    const Utf8Char ch = DecodeUtf8(std::string_view(p, static_cast<std::size_t>(end - p)));
    const auto bytes = static_cast<std::size_t>(codePage_.CharBytes(ch));
    if (bytes > cursor.room) {
        lost_ = cursor.room;
        cursor.room = 0;
        return end;
    }
    cursor.room -= bytes;
    if (ch.valid) {
        for (std::size_t i = 0; i < ch.size; ++i) {
            cursor.at[i] = static_cast<char8_t>(p[i]);
        }
        cursor.at += ch.size;
    } else {
        cursor.at[0] = 0xEF;  // U+FFFD
        cursor.at[1] = 0xBF;
        cursor.at[2] = 0xBD;
        cursor.at += 3;
    }
    return p + ch.size;
}

}  // namespace youbi
