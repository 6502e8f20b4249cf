/*
 * Writes numbers, measured text and cut literals through a cursor that is passed by value and
 * returned moved on, with its room set to zero once a character does not fit whole, so that later
 * pieces add nothing.
 */
#include "dateformat/internal/pattern_output.h"

namespace youbi {

OutputCursor PutAnyNumber(OutputCursor out, unsigned value, int minDigits) {
    char digits[12];  // backwards: the last digit first
    std::size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n < static_cast<std::size_t>(minDigits) && n < sizeof digits) {
        digits[n++] = '0';
    }
    // The cut keeps the leading digits: 2024 with room for 2 writes 20.
    const std::size_t taken = n <= out.room ? n : out.room;
    for (std::size_t i = 0; i < taken; ++i) {
        out.at[i] = static_cast<char8_t>(digits[n - 1 - i]);
    }
    return {out.at + taken, out.room - taken};
}

OutputCursor PutMeasuredText(OutputCursor out, std::string_view text, const CodePage& page,
                             std::size_t& lost) {
    std::size_t i = 0;
    while (i < text.size() && out.room != 0) {
        const Utf8Char ch = DecodeUtf8(text.substr(i));
        const auto width = static_cast<std::size_t>(page.CharBytes(ch));
        if (width > out.room) {
            lost = out.room;
            return {out.at, 0};
        }
        if (ch.valid) {
            std::memcpy(out.at, text.data() + i, ch.size);
            out.at += ch.size;
        } else {
            std::memcpy(out.at, "\xEF\xBF\xBD", 3);  // U+FFFD
            out.at += 3;
        }
        out.room -= width;
        // Advances by the source bytes, which can differ from the three written for U+FFFD.
        i += ch.size;
    }
    return out;
}

// For a literal wider than the room, since the copy length comes from the room alone. Room 5 with
// characters of 3 bytes and width 2 copies 6 bytes and sets `lost` to 1.
OutputCursor CutLiteral(OutputCursor out, const char* text, std::size_t charBytes,
                        std::size_t charWidth, std::size_t& lost) {
    if (out.room == 0) {
        return out;
    }
    // The characters that fit; a double-byte one that does not is lost with its room.
    const std::size_t fit = out.room / charWidth;
    std::memcpy(out.at, text, fit * charBytes);
    lost = out.room - fit * charWidth;
    return {out.at + fit * charBytes, 0};
}

}  // namespace youbi
