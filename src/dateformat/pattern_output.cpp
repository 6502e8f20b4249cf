#include "pattern_output.h"

namespace youbi {

const char* PatternOutput::PutNonAscii(const char* p, const char* end) {
    const Utf8Char ch = DecodeUtf8(std::string_view(p, static_cast<std::size_t>(end - p)));
    const auto bytes = static_cast<std::size_t>(CodePageCharBytes(codePage_, ch));
    if (bytes > room_) {
        Stop();
        return end;
    }
    room_ -= bytes;
    if (ch.valid) {
        for (std::size_t i = 0; i < ch.size; ++i) {
            out_[size_++] = static_cast<char8_t>(p[i]);
        }
    } else {
        for (const char8_t byte : u8"\uFFFD") {
            if (byte != u8'\0') {
                out_[size_++] = byte;
            }
        }
    }
    return p + ch.size;
}

void PatternOutput::PutSignedNumber(int value, int minDigits) {
    if (value < 0) {
        PutAscii('-');
        PutNumber(0u - static_cast<unsigned>(value), minDigits);
        return;
    }
    PutNumber(static_cast<unsigned>(value), minDigits);
}

}  // namespace youbi
