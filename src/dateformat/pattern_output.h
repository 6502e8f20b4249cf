// The output side of one formatting call: appends pieces to a FormatBuffer while keeping
// count of the code-page bytes, and stops for good at the first character that does not fit
// whole, so that a cut never splits a character and never lets a later, shorter piece in.
//
// The write position and the room left travel as an OutputCursor, a pair of values that the
// formatter's walk keeps in registers: digits, separators and ASCII names are written through
// a CursorView inline, with one room check for the whole piece. Only text beyond ASCII goes
// to PatternOutput, which knows the code page, and hands the cursor back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "dateformat/code_page.h"
#include "dateformat/date_pattern.h"

namespace youbi {

// "00" "01" .. "99": two digits per entry.
inline constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

struct CursorView;
struct OutputCursor;

// Any number, at least `minDigits` digits, cut only by the limit.
OutputCursor PutAnyNumber(OutputCursor cursor, unsigned value, int minDigits);

// Where the next output byte goes and how many code-page bytes may still follow: what
// travels between the walk and the helpers that write for it.
struct OutputCursor {
    char8_t* at;
    std::size_t room;

    CursorView View();
};

// The writing operations on a cursor held in two variables. The walk keeps its cursor as two
// locals and writes through a view of them that only inline code sees; whatever is out of
// line takes and returns the cursor by value. So no address of the two escapes, and the
// compiler keeps both in registers instead of storing them at every byte.
struct CursorView {
    char8_t*& at;       // where the next byte goes
    std::size_t& room;  // code-page bytes that may still follow

    OutputCursor Value() const { return {at, room}; }
    void Set(OutputCursor cursor) const {
        at = cursor.at;
        room = cursor.room;
    }

    bool Full() const { return room == 0; }

    void PutAscii(char c) const {
        if (room == 0) {
            return;
        }
        *at++ = static_cast<char8_t>(c);
        --room;
    }

    // ASCII bytes, as many as fit.
    void PutAsciiRun(const char* p, std::size_t n) const {
        const std::size_t taken = n <= room ? n : room;
        for (std::size_t i = 0; i < taken; ++i) {
            at[i] = static_cast<char8_t>(p[i]);
        }
        at += taken;
        room -= taken;
    }

    // ASCII text that fits whole: written, and true. Anything else: false and nothing
    // counted, for the character-by-character copy. A long text is copied while it is
    // checked; one that proves not to be ASCII is written again from the same place.
    bool TryPutAsciiText(std::string_view text) const {
        const std::size_t n = text.size();
        // A name that starts beyond ASCII (a kanji day name) goes straight to the copy.
        if (n > room || (n != 0 && static_cast<unsigned char>(text[0]) >= 0x80)) {
            return false;
        }
        const char* const s = text.data();
        // Names and layouts are short: two loads that overlap in the middle cover any size
        // from 2 to 16, and one test of their high bits says whether all is ASCII. Only the
        // text's own bytes are read and only its n bytes written.
        if (n >= 8 && n <= 16) {
            if (!CopyAsciiPair<std::uint64_t>(s, n)) {
                return false;
            }
        } else if (n >= 4 && n < 8) {
            if (!CopyAsciiPair<std::uint32_t>(s, n)) {
                return false;
            }
        } else if (n >= 2 && n < 4) {
            if (!CopyAsciiPair<std::uint16_t>(s, n)) {
                return false;
            }
        } else if (n == 1) {
            at[0] = static_cast<char8_t>(s[0]);
        } else if (n > 16) {
            unsigned char seen = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const auto byte = static_cast<unsigned char>(s[i]);
                at[i] = static_cast<char8_t>(byte);
                seen |= byte;
            }
            if (seen >= 0x80) {
                return false;
            }
        }
        at += n;
        room -= n;
        return true;
    }

    // The first and the last sizeof(Word) bytes of s[0..n), sizeof(Word) <= n <= 2 *
    // sizeof(Word), written to at[0..n) when none has its high bit set.
    template <typename Word>
    bool CopyAsciiPair(const char* s, std::size_t n) const {
        Word first;
        Word last;
        std::memcpy(&first, s, sizeof first);
        std::memcpy(&last, s + n - sizeof last, sizeof last);
        constexpr Word highBits = static_cast<Word>(0x8080'8080'8080'8080u);
        if (((first | last) & highBits) != 0) {
            return false;
        }
        std::memcpy(at, &first, sizeof first);
        std::memcpy(at + n - sizeof last, &last, sizeof last);
        return true;
    }

    // value < 100 as two digits; a limit of one byte keeps the first.
    void PutTwoDigits(unsigned value) const {
        const char* const pair = DigitPairs + 2 * value;
        if (room >= 2) {
            at[0] = static_cast<char8_t>(pair[0]);
            at[1] = static_cast<char8_t>(pair[1]);
            at += 2;
            room -= 2;
        } else if (room == 1) {
            *at++ = static_cast<char8_t>(pair[0]);
            room = 0;
        }
    }

    // value < 100, at least `minDigits` (1 or 2) digits.
    void PutSmallNumber(unsigned value, int minDigits) const {
        if (value < 10 && minDigits < 2) {
            PutAscii(static_cast<char>('0' + value));
        } else {
            PutTwoDigits(value);
        }
    }

    // At least `minDigits` digits, cut only by the limit, which keeps the leading ones.
    void PutNumber(unsigned value, int minDigits) const {
        if (value < 100 && minDigits <= 2) {
            PutSmallNumber(value, minDigits);
        } else if (value < 10'000 && minDigits == 4 && room >= 4) {
            PutTwoDigits(value / 100);
            PutTwoDigits(value % 100);
        } else {
            // Out of line and by value, so that the view's variables need no address.
            Set(PutAnyNumber(Value(), value, minDigits));
        }
    }

    void PutSignedNumber(int value, int minDigits) const {
        if (value < 0) {
            PutAscii('-');
            PutNumber(0u - static_cast<unsigned>(value), minDigits);
            return;
        }
        PutNumber(static_cast<unsigned>(value), minDigits);
    }
};

inline CursorView OutputCursor::View() {
    return {at, room};
}

class PatternOutput {
  public:
    PatternOutput(FormatBuffer& buffer, int codePage) : buffer_(buffer), codePage_(codePage) {}

    PatternOutput(const PatternOutput&) = delete;
    PatternOutput& operator=(const PatternOutput&) = delete;

    const CodePage& Page() const { return codePage_; }

    OutputCursor Start() const { return {buffer_.data.data(), MaxFormatBytes}; }

    // Terminates the text and records its sizes in the buffer.
    void Finish(OutputCursor cursor) {
        *cursor.at = u8'\0';
        buffer_.size = static_cast<std::size_t>(cursor.at - buffer_.data.data());
        buffer_.codePageBytes = MaxFormatBytes - cursor.room - lost_;
    }

    // Text from the pattern or the locale tables, character by character; invalid bytes are
    // written as U+FFFD.
    OutputCursor PutText(OutputCursor cursor, std::string_view text) {
        if (CursorView{cursor.at, cursor.room}.TryPutAsciiText(text)) {
            return cursor;
        }
        std::size_t consumed = 0;
        return Copy<false>(cursor, text, '\0', consumed);
    }

    // A quoted literal: copies up to the first `quote` and sets `consumed` to its offset in
    // `text`, or to the size of `text` when there is none. Only meaningful while the output
    // is not full.
    OutputCursor PutLiteral(OutputCursor cursor, std::string_view text, char quote,
                            std::size_t& consumed) {
        return Copy<true>(cursor, text, quote, consumed);
    }

  private:
    template <bool StopAtQuote>
    OutputCursor Copy(OutputCursor cursor, std::string_view text, char quote,
                      std::size_t& consumed);

    // Writes the character at p (p < end, not ASCII) when it fits whole, else stops the output;
    // returns the position after it.
    const char* PutNonAscii(OutputCursor& cursor, const char* p, const char* end);
    // The same for every character but a well-formed three-byte one; kept apart so that
    // the common case pays for none of its registers.
    [[gnu::noinline]] const char* PutOtherChar(OutputCursor& cursor, const char* p,
                                               const char* end);

    FormatBuffer& buffer_;
    CodePage codePage_;
    std::size_t lost_ = 0;  // room given up at a character that did not fit
};

}  // namespace youbi
