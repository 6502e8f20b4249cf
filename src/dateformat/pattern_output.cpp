#include "dateformat/pattern_output.h"

namespace youbi {

void PatternOutput::PutAnyNumber(unsigned value, int minDigits) {
    char digits[12];  // backwards: the last digit first
    std::size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n < static_cast<std::size_t>(minDigits) && n < sizeof digits) {
        digits[n++] = '0';
    }
    const std::size_t taken = n <= room_ ? n : room_;
    for (std::size_t i = 0; i < taken; ++i) {
        at_[i] = static_cast<char8_t>(digits[n - 1 - i]);
    }
    at_ += taken;
    room_ -= taken;
}

void PatternOutput::PutMeasuredText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && room_ != 0) {
        const Utf8Char ch = DecodeUtf8(text.substr(i));
        const auto width = static_cast<std::size_t>(page_.CharBytes(ch));
        if (width > room_) {
            lost_ = room_;
            room_ = 0;
            return;
        }
        if (ch.valid) {
            Copy(text.data() + i, ch.size);
        } else {
            Copy("\xEF\xBF\xBD", 3);  // U+FFFD
        }
        room_ -= width;
        i += ch.size;
    }
}

}  // namespace youbi
