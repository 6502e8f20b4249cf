// The output side of writing a pattern: appends pieces to a FormatBuffer while counting
// code-page bytes, and stops for good at the first character that does not fit whole, so
// that the cut never splits a character and never lets a later, shorter piece in. ASCII
// pieces are cut byte by byte: every byte of them is a character.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "dateformat/code_page.h"
#include "dateformat/date_pattern.h"

namespace youbi {

class PatternOutput {
  public:
    PatternOutput(FormatBuffer& buffer, const CodePage& page)
        : buffer_(buffer), page_(page), at_(buffer.data.data()) {}

    PatternOutput(const PatternOutput&) = delete;
    PatternOutput& operator=(const PatternOutput&) = delete;

    bool Full() const { return room_ == 0; }

    // Terminates the text and records its sizes in the buffer.
    void Finish() {
        *at_ = u8'\0';
        buffer_.size = static_cast<std::size_t>(at_ - buffer_.data.data());
        buffer_.codePageBytes = kMaxFormatBytes - room_ - lost_;
    }

    void PutAscii(char c) {
        if (room_ != 0) {
            *at_++ = static_cast<char8_t>(c);
            --room_;
        }
    }

    // At least `minDigits` digits; the cut keeps the leading ones.
    void PutNumber(unsigned value, int minDigits) {
        if (value < 100 && minDigits <= 2 && room_ >= 2) {
            if (value >= 10 || minDigits == 2) {
                PutPair(value);
            } else {
                *at_++ = static_cast<char8_t>(u8'0' + value);
                --room_;
            }
            return;
        }
        if (value < 10'000 && minDigits == 4 && room_ >= 4) {
            PutPair(value / 100);
            PutPair(value % 100);
            return;
        }
        PutAnyNumber(value, minDigits);
    }

    void PutSignedNumber(int value, int minDigits) {
        if (value < 0) {
            PutAscii('-');
            PutNumber(0u - static_cast<unsigned>(value), minDigits);
            return;
        }
        PutNumber(static_cast<unsigned>(value), minDigits);
    }

    // Converted text whose characters all take `charBytes` UTF-8 bytes and `charWidth`
    // code-page bytes, `codePageBytes` in all.
    void PutLiteral(const char* text, std::size_t size, std::size_t codePageBytes,
                    std::size_t charBytes, std::size_t charWidth) {
        if (codePageBytes <= room_) {
            Copy(text, size);
            room_ -= codePageBytes;
            return;
        }
        if (room_ == 0) {
            return;
        }
        // The characters that fit; a double-byte one that does not is lost with its room.
        const std::size_t fit = room_ / charWidth;
        Copy(text, fit * charBytes);
        lost_ = room_ - fit * charWidth;
        room_ = 0;
    }

    // The same for a literal of at most 8 bytes held in `word`, copied as one word, which
    // the buffer has room for. With the short literals that fields carry (ProgramSink), it
    // took Edit1's write from 453 to 425 instructions.
    void PutShortLiteral(const char (&word)[8], std::size_t size, std::size_t codePageBytes,
                         std::size_t charBytes, std::size_t charWidth) {
        if (codePageBytes <= room_) {
            std::memcpy(at_, word, sizeof word);
            at_ += size;
            room_ -= codePageBytes;
            return;
        }
        PutLiteral(word, size, codePageBytes, charBytes, charWidth);
    }

    // Text from the locale tables or the era calendar, measured character by character;
    // invalid bytes are written as U+FFFD.
    void PutText(std::string_view text) {
        // Names are mostly ASCII and short: copied while they are checked, and written again
        // from the same place by the measuring copy at the first byte beyond ASCII.
        if (text.size() <= room_) {
            std::size_t i = 0;
            while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) {
                at_[i] = static_cast<char8_t>(text[i]);
                ++i;
            }
            if (i == text.size()) {
                at_ += i;
                room_ -= i;
                return;
            }
        }
        PutMeasuredText(text);
    }

  private:
    void Copy(const char* text, std::size_t size) {
        std::memcpy(at_, text, size);
        at_ += size;
    }

    // value < 100, two digits, with room for them.
    void PutPair(unsigned value) {
        std::memcpy(at_, kDigitPairs + 2 * value, 2);
        at_ += 2;
        room_ -= 2;
    }

    // "00" "01" .. "99"
    static constexpr char kDigitPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";

    void PutAnyNumber(unsigned value, int minDigits);
    void PutMeasuredText(std::string_view text);

    FormatBuffer& buffer_;
    const CodePage& page_;
    char8_t* at_;                        // where the next byte goes
    std::size_t room_ = kMaxFormatBytes;  // code-page bytes that may still follow
    std::size_t lost_ = 0;               // room given up at a character that did not fit
};

}  // namespace youbi
