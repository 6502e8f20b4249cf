#include "platform/system/internal/format_kb.h"

namespace youbi {

void FormatKB(std::int64_t bytes, const NumberSeparators& separators, std::string& kbText) {
    // Integer arithmetic gives the same result as dividing in floating point for every count
    // a double holds exactly, and stays exact beyond.
    std::int64_t kilobytes = bytes / 1024;
    std::int64_t remainder = bytes % 1024;
    if (remainder < 0) {
        remainder += 1024;
        --kilobytes;
    }
    if (remainder > 512 || (remainder == 512 && (kilobytes & 1) != 0)) {
        ++kilobytes;
    }
    const bool negative = kilobytes < 0;
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(kilobytes)
                                       : static_cast<std::uint64_t>(kilobytes);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);

    std::string text = negative ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) {
            text += separators.thousands;
        }
        text += digits[i];
    }
    text += separators.decimal;
    text += "00KB";
    kbText = std::move(text);
}

}  // namespace youbi
