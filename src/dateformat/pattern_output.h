// The output side of one formatting call: appends pieces to a FormatBuffer while keeping
// count of the code-page bytes, and stops for good at the first character that does not fit
// whole, so that a cut never splits a character and never lets a later, shorter piece in.
#pragma once

#include <cstddef>
#include <string_view>

#include "code_page.h"
#include "date_pattern.h"

namespace youbi {

class PatternOutput {
  public:
    PatternOutput(FormatBuffer& buffer, int codePage)
        : buffer_(buffer), out_(buffer.data.data()), codePage_(codePage) {}

    const CodePage& Page() const { return codePage_; }

    PatternOutput(const PatternOutput&) = delete;
    PatternOutput& operator=(const PatternOutput&) = delete;

    ~PatternOutput() {
        out_[size_] = u8'\0';
        buffer_.size = size_;
        buffer_.codePageBytes = MaxFormatBytes - room_ - lost_;
    }

    bool Full() const { return room_ == 0; }

    void PutAscii(char c) {
        if (room_ == 0) {
            return;
        }
        out_[size_++] = static_cast<char8_t>(c);
        --room_;
    }

    // Text from the pattern or the locale tables, character by character; invalid bytes are
    // written as U+FFFD.
    void PutText(std::string_view text) { Copy<false>(text, '\0'); }

    // A quoted literal: copies up to the first `quote` and returns its offset in `text`, or
    // the size of `text` when there is none. Only meaningful while the output is not full.
    std::size_t PutLiteral(std::string_view text, char quote) { return Copy<true>(text, quote); }

    // At least `minDigits` digits, cut only by the limit, which keeps the leading ones.
    void PutNumber(unsigned value, int minDigits) {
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
            out_[size_ + i] = digits[n - 1 - i];
        }
        size_ += taken;
        room_ -= taken;
    }

    void PutSignedNumber(int value, int minDigits);

  private:
    // The copy loop of PutText and PutLiteral. Cursor and room live in locals while ASCII is
    // copied, so that each byte does not wait on the store of the previous one.
    template <bool StopAtQuote>
    std::size_t Copy(std::string_view text, char quote) {
        const char* const begin = text.data();
        const char* const end = begin + text.size();
        const char* p = begin;
        char8_t* out = out_ + size_;
        std::size_t room = room_;
        while (p < end && room != 0 && !(StopAtQuote && *p == quote)) {
            if (static_cast<unsigned char>(*p) < 0x80) {
                *out++ = static_cast<char8_t>(*p++);
                --room;
            } else {
                size_ = static_cast<std::size_t>(out - out_);
                room_ = room;
                p = PutNonAscii(p, end);
                out = out_ + size_;
                room = room_;
            }
        }
        size_ = static_cast<std::size_t>(out - out_);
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
                out_[size_ + i] = static_cast<char8_t>(p[i]);
            }
            size_ += ch.size;
        } else {
            out_[size_] = 0xEF;  // U+FFFD
            out_[size_ + 1] = 0xBF;
            out_[size_ + 2] = 0xBD;
            size_ += 3;
        }
        return p + ch.size;
    }

    void Stop() {
        lost_ = room_;
        room_ = 0;
    }

    FormatBuffer& buffer_;
    char8_t* out_;
    CodePage codePage_;
    std::size_t size_ = 0;
    std::size_t room_ = MaxFormatBytes;
    std::size_t lost_ = 0;  // room given up at a character that did not fit
};

}  // namespace youbi
