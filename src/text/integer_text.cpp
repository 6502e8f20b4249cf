/*
 * Writes integers as decimal text and reads 32-bit integers from decimal or hexadecimal.
 * ParseIntegerOr picks the notation by the prefix and hands the rest to one of two strict parsers,
 * which refuse the whole text at the first foreign character or once the value is out of range. A
 * refusal gives the caller's default.
 */
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/integer_text.h"

namespace youbi {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

namespace {

template <typename Integer>
std::string DecimalText(Integer value) {
    // The longest int64 text has 20 characters, sign included, so the conversion cannot run out of
    // room. to_chars writes no terminator, hence the end pointer below.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool ParseHex(std::string_view digits, std::int32_t& out) {
    if (digits.empty()) {
        return false;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            return false;
        }
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Testing after each digit keeps the 64-bit value from overflowing. The value is limited,
        // not the digit count, so leading zeros are harmless: "00000000FF" is 255.
        if (value > 0xFFFF'FFFFu) {
            return false;
        }
    }
    // The 32 bits are taken as they are, so "$FFFFFFFF" gives -1 and "$80000000" the smallest
    // int32.
    out = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return true;
}

bool ParseDecimal(std::string_view text, std::int32_t& out) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    // One past the largest magnitude keeps the accumulator from overflowing on long texts.
    constexpr std::int64_t kLimit = 2'147'483'648LL;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > kLimit) {
            return false;
        }
    }
    // 2147483648 fits only with a minus sign in front.
    if (!negative && magnitude == kLimit) {
        return false;
    }
    out = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

}  // namespace

std::string IntegerText(std::int32_t value) {
    return DecimalText(value);
}

std::string IntegerText(std::int64_t value) {
    return DecimalText(value);
}

std::int32_t ParseIntegerOr(std::string_view text, std::int32_t defaultValue) {
    // Only spaces are skipped; a leading tab makes the parse fail. Past this check the text has at
    // least one character, which front() below relies on.
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return defaultValue;
    }
    text.remove_prefix(start);
    std::int32_t value = 0;
    bool parsed = false;
    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X') {
        parsed = ParseHex(text.substr(1), value);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        parsed = ParseHex(text.substr(2), value);
    } else {
        parsed = ParseDecimal(text, value);
    }
    return parsed ? value : defaultValue;
}

}  // namespace youbi
