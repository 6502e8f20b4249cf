#include "option_values.h"

#include <cstdint>

namespace youbi {
namespace {

// Reads a run of digits of the given length (any length of at least one when `length` is 0)
// from the front of `text`. Values beyond 99999 are kept at 99999: every field has a smaller
// upper bound, so the range check still rejects them.
bool TakeDigits(std::string_view& text, std::size_t length, std::uint32_t& value) {
    std::size_t count = 0;
    value = 0;
    while (count < text.size() && text[count] >= '0' && text[count] <= '9' &&
           (length == 0 || count < length)) {
        value = value * 10 + static_cast<std::uint32_t>(text[count] - '0');
        if (value > 99'999) {
            value = 99'999;
        }
        ++count;
    }
    if (count == 0 || (length != 0 && count != length)) {
        return false;
    }
    text.remove_prefix(count);
    return true;
}

bool TakeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

bool TakeYearMonth(std::string_view& text, YearMonth& out, std::string& problem,
                   const char* expected) {
    std::uint32_t year = 0;
    std::uint32_t month = 0;
    if (!TakeDigits(text, 0, year) || !TakeChar(text, '-') || !TakeDigits(text, 2, month)) {
        problem = expected;
        return false;
    }
    if (year < 1 || year > 9999) {
        problem = "year outside 1..9999";
        return false;
    }
    if (month < 1 || month > 12) {
        problem = "month outside 1..12";
        return false;
    }
    out = {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month)};
    return true;
}

}  // namespace

bool ParseDateValue(std::string_view text, CivilDate& out, std::string& problem) {
    constexpr const char* Expected = "expected YYYY-MM-DD";
    YearMonth yearMonth{};
    std::string_view rest = text;
    // The shape is checked before the ranges so that "1980-13" is reported as malformed.
    std::string_view shape = text;
    std::uint32_t ignored = 0;
    if (!TakeDigits(shape, 0, ignored) || !TakeChar(shape, '-') || !TakeDigits(shape, 2, ignored) ||
        !TakeChar(shape, '-') || !TakeDigits(shape, 2, ignored) || !shape.empty()) {
        problem = Expected;
        return false;
    }
    if (!TakeYearMonth(rest, yearMonth, problem, Expected)) {
        return false;
    }
    std::uint32_t day = 0;
    TakeChar(rest, '-');
    TakeDigits(rest, 2, day);
    if (day < 1 || day > MonthLength(yearMonth.year, yearMonth.month)) {
        problem = "no such day in that month";
        return false;
    }
    out = {yearMonth.year, yearMonth.month, static_cast<std::uint16_t>(day)};
    return true;
}

bool ParseMonthValue(std::string_view text, YearMonth& out, std::string& problem) {
    constexpr const char* Expected = "expected YYYY-MM";
    std::string_view rest = text;
    YearMonth value{};
    std::string_view shape = text;
    std::uint32_t ignored = 0;
    if (!TakeDigits(shape, 0, ignored) || !TakeChar(shape, '-') || !TakeDigits(shape, 2, ignored) ||
        !shape.empty()) {
        problem = Expected;
        return false;
    }
    if (!TakeYearMonth(rest, value, problem, Expected)) {
        return false;
    }
    out = value;
    return true;
}

bool ParseTimeValue(std::string_view text, TimeOfDay& out, std::string& problem) {
    constexpr const char* Expected = "expected HH:MM[:SS[.mmm]]";
    std::string_view rest = text;
    std::uint32_t hour = 0;
    std::uint32_t minute = 0;
    std::uint32_t second = 0;
    std::uint32_t millisecond = 0;
    bool wellFormed =
        TakeDigits(rest, 2, hour) && TakeChar(rest, ':') && TakeDigits(rest, 2, minute);
    if (wellFormed && TakeChar(rest, ':')) {
        wellFormed = TakeDigits(rest, 2, second);
        if (wellFormed && TakeChar(rest, '.')) {
            wellFormed = TakeDigits(rest, 3, millisecond);
        }
    }
    if (!wellFormed || !rest.empty()) {
        problem = Expected;
        return false;
    }
    if (hour > 23) {
        problem = "hour outside 0..23";
        return false;
    }
    if (minute > 59) {
        problem = "minute outside 0..59";
        return false;
    }
    if (second > 59) {
        problem = "second outside 0..59";
        return false;
    }
    out = {static_cast<std::uint16_t>(hour), static_cast<std::uint16_t>(minute),
           static_cast<std::uint16_t>(second), static_cast<std::uint16_t>(millisecond)};
    return true;
}

bool ParseLocaleValue(std::string_view text, std::string& out, std::string& problem) {
    if (text.empty()) {
        problem = "empty locale name";
        return false;
    }
    for (const char c : text) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == '@';
        if (!allowed) {
            problem = "expected a locale name such as ja_JP or en_US.UTF-8";
            return false;
        }
    }
    out = text;
    return true;
}

}  // namespace youbi
