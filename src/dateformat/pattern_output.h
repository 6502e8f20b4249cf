// The output side of one formatting call: appends pieces to a FormatBuffer while keeping
// count of the code-page bytes, and stops for good at the first character that does not fit
// whole, so that a cut never splits a character and never lets a later, shorter piece in.
//
// Digits, separators and ASCII names are the bulk of every pattern's output; each has a
// path that checks the room once for the whole piece and writes it without looking at the
// code page. Everything else goes through the character-by-character copy.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "code_page.h"
#include "date_pattern.h"

namespace youbi {

// "00" "01" .. "99": two digits per entry.
inline constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

class PatternOutput {
  public:
    PatternOutput(FormatBuffer& buffer, int codePage)
        : buffer_(buffer), begin_(buffer.data.data()), out_(begin_), codePage_(codePage) {}

    const CodePage& Page() const { return codePage_; }

    PatternOutput(const PatternOutput&) = delete;
    PatternOutput& operator=(const PatternOutput&) = delete;

    ~PatternOutput() {
        *out_ = u8'\0';
        buffer_.size = static_cast<std::size_t>(out_ - begin_);
        buffer_.codePageBytes = MaxFormatBytes - room_ - lost_;
    }

    bool Full() const { return room_ == 0; }

    void PutAscii(char c) {
        if (room_ == 0) {
            return;
        }
        *out_++ = static_cast<char8_t>(c);
        --room_;
    }

    // ASCII bytes, as many as fit.
    void PutAsciiRun(const char* p, std::size_t n) {
        const std::size_t taken = n <= room_ ? n : room_;
        for (std::size_t i = 0; i < taken; ++i) {
            out_[i] = static_cast<char8_t>(p[i]);
        }
        out_ += taken;
        room_ -= taken;
    }

    // Text from the pattern or the locale tables, character by character; invalid bytes are
    // written as U+FFFD.
    void PutText(std::string_view text) {
        // ASCII that fits whole, as day names and separators mostly are: copied while it is
        // checked, and kept only when it proves to be ASCII.
        const std::size_t n = text.size();
        if (n <= room_) {
            unsigned char seen = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const auto byte = static_cast<unsigned char>(text[i]);
                out_[i] = static_cast<char8_t>(byte);
                seen |= byte;
            }
            if (seen < 0x80) {
                out_ += n;
                room_ -= n;
                return;
            }
        }
        Copy<false>(text, '\0');
    }

    // A quoted literal: copies up to the first `quote` and returns its offset in `text`, or
    // the size of `text` when there is none. Only meaningful while the output is not full.
    std::size_t PutLiteral(std::string_view text, char quote) { return Copy<true>(text, quote); }

    // value < 100 as two digits; a limit of one byte keeps the first.
    void PutTwoDigits(unsigned value) {
        const char* const pair = DigitPairs + 2 * value;
        if (room_ >= 2) {
            out_[0] = static_cast<char8_t>(pair[0]);
            out_[1] = static_cast<char8_t>(pair[1]);
            out_ += 2;
            room_ -= 2;
        } else if (room_ == 1) {
            *out_++ = static_cast<char8_t>(pair[0]);
            room_ = 0;
        }
    }

    // value < 100, at least `minDigits` (1 or 2) digits.
    void PutSmallNumber(unsigned value, int minDigits) {
        if (value < 10 && minDigits < 2) {
            PutAscii(static_cast<char>('0' + value));
        } else {
            PutTwoDigits(value);
        }
    }

    // At least `minDigits` digits, cut only by the limit, which keeps the leading ones.
    void PutNumber(unsigned value, int minDigits) {
        if (value < 100 && minDigits <= 2) {
            PutSmallNumber(value, minDigits);
            return;
        }
        if (value < 10'000 && minDigits == 4 && room_ >= 4) {
            PutTwoDigits(value / 100);
            PutTwoDigits(value % 100);
            return;
        }
        PutAnyNumber(value, minDigits);
    }

    void PutSignedNumber(int value, int minDigits);

  private:
    void PutAnyNumber(unsigned value, int minDigits) {
        char8_t digits[12];  // backwards: the last digit first
        std::size_t n = 0;
        do {
            digits[n++] = static_cast<char8_t>(u8'0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (n < static_cast<std::size_t>(minDigits) && n < sizeof digits) {
            digits[n++] = u8'0';
        }
        const std::size_t taken = n <= room_ ? n : room_;
        for (std::size_t i = 0; i < taken; ++i) {
            out_[i] = digits[n - 1 - i];
        }
        out_ += taken;
        room_ -= taken;
    }

    // The copy loop of PutText and PutLiteral. Cursor and room live in locals while ASCII is
    // copied, so that each byte does not wait on the store of the previous one.
    template <bool StopAtQuote>
    std::size_t Copy(std::string_view text, char quote) {
        const char* const begin = text.data();
        const char* const end = begin + text.size();
        const char* p = begin;
        char8_t* out = out_;
        std::size_t room = room_;
        while (p < end && room != 0 && !(StopAtQuote && *p == quote)) {
            if (static_cast<unsigned char>(*p) < 0x80) {
                *out++ = static_cast<char8_t>(*p++);
                --room;
            } else {
                out_ = out;
                room_ = room;
                p = PutNonAscii(p, end);
                out = out_;
                room = room_;
            }
        }
        out_ = out;
        room_ = room;
        return static_cast<std::size_t>(p - begin);
    }

    // Writes the character at p (p < end, not ASCII) when it fits whole, else stops the output;
    // returns the position after it.
    const char* PutNonAscii(const char* p, const char* end) {
        const Utf8Char ch = DecodeUtf8(std::string_view(p, static_cast<std::size_t>(end - p)));
        const auto bytes = static_cast<std::size_t>(codePage_.CharBytes(ch));
        if (bytes > room_) {
            Stop();
            return end;
        }
        room_ -= bytes;
        if (ch.valid) {
            for (std::size_t i = 0; i < ch.size; ++i) {
                out_[i] = static_cast<char8_t>(p[i]);
            }
            out_ += ch.size;
        } else {
            out_[0] = 0xEF;  // U+FFFD
            out_[1] = 0xBF;
            out_[2] = 0xBD;
            out_ += 3;
        }
        return p + ch.size;
    }

    void Stop() {
        lost_ = room_;
        room_ = 0;
    }

    FormatBuffer& buffer_;
    char8_t* const begin_;
    char8_t* out_;
    CodePage codePage_;
    std::size_t room_ = MaxFormatBytes;
    std::size_t lost_ = 0;  // room given up at a character that did not fit
};

}  // namespace youbi
