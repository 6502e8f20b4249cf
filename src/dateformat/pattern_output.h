// The output side of one formatting call: appends pieces to a FormatBuffer while keeping
// count of the code-page bytes, and stops for good at the first character that does not fit
// whole, so that a cut never splits a character and never lets a later, shorter piece in.
#pragma once

#include <cstring>
#include <string_view>

#include "code_page.h"
#include "date_pattern.h"

namespace youbi {

class PatternOutput {
  public:
    PatternOutput(FormatBuffer& buffer, int codePage) : buffer_(buffer), codePage_(codePage) {
        buffer_.size = 0;
        buffer_.codePageBytes = 0;
    }

    PatternOutput(const PatternOutput&) = delete;
    PatternOutput& operator=(const PatternOutput&) = delete;

    ~PatternOutput() { buffer_.data[buffer_.size] = '\0'; }

    bool Full() const { return full_; }

    void PutAscii(char c) {
        if (!Reserve(1)) {
            return;
        }
        buffer_.data[buffer_.size++] = c;
    }

    // Text from the pattern or the locale tables: copied character by character, invalid
    // bytes written as U+FFFD.
    void PutText(std::string_view text);

    // At least `minDigits` digits, never cut short by the padding rule, only by the limit.
    void PutNumber(unsigned value, int minDigits);
    void PutSignedNumber(int value, int minDigits);

  private:
    bool Reserve(std::size_t codePageBytes) {
        if (full_ || buffer_.codePageBytes + codePageBytes > MaxFormatBytes) {
            full_ = true;
            return false;
        }
        buffer_.codePageBytes += codePageBytes;
        full_ = buffer_.codePageBytes == MaxFormatBytes;
        return true;
    }

    void PutAsciiRun(const char* text, std::size_t size);

    FormatBuffer& buffer_;
    int codePage_;
    bool full_ = false;
};

}  // namespace youbi
