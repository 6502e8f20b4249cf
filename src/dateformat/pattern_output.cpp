#include "pattern_output.h"

#include <algorithm>

namespace youbi {
namespace {

constexpr char ReplacementUtf8[] = "\xEF\xBF\xBD";

}  // namespace

void PatternOutput::PutAsciiRun(const char* text, std::size_t size) {
    if (full_) {
        return;
    }
    const std::size_t room = MaxFormatBytes - buffer_.codePageBytes;
    const std::size_t taken = std::min(size, room);
    std::memcpy(buffer_.data.data() + buffer_.size, text, taken);
    buffer_.size += taken;
    buffer_.codePageBytes += taken;
    full_ = taken < size || buffer_.codePageBytes == MaxFormatBytes;
}

void PatternOutput::PutText(std::string_view text) {
    while (!text.empty() && !full_) {
        // Names and layouts are mostly ASCII: take the whole ASCII stretch in one copy.
        std::size_t ascii = 0;
        while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) {
            ++ascii;
        }
        if (ascii > 0) {
            PutAsciiRun(text.data(), ascii);
            text.remove_prefix(ascii);
            continue;
        }
        const Utf8Char ch = DecodeUtf8(text);
        if (!Reserve(static_cast<std::size_t>(CodePageCharBytes(codePage_, ch)))) {
            return;
        }
        const char* bytes = ch.valid ? text.data() : ReplacementUtf8;
        const std::size_t size = ch.valid ? ch.size : sizeof ReplacementUtf8 - 1;
        std::memcpy(buffer_.data.data() + buffer_.size, bytes, size);
        buffer_.size += size;
        text.remove_prefix(ch.size);
    }
}

void PatternOutput::PutNumber(unsigned value, int minDigits) {
    char digits[16];
    char* end = digits + sizeof digits;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (end - p < minDigits && p > digits) {
        *--p = '0';
    }
    PutAsciiRun(p, static_cast<std::size_t>(end - p));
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
