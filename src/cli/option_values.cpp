/*
 * Turns option text into checked values by taking fields off the front of a string_view.
 * TakeDigits and TakeChar advance the view only on success, so a parser chains them in order and
 * then requires an empty rest, which rejects trailing text. Shape is checked before range, so that
 * each kind of failure gets its own message. Apart from dates, which go to ParseDateText, `out` is
 * assigned only once the checks have passed. Locale names are checked for spelling by a small
 * grammar built on the same idea.
 */
#include "cli/option_values.h"

#include <cstdint>

#include "calendar/date_text.h"
#include "calendar/japanese_holidays.h"
#include "cli/date_problem_text.h"
#include "locale/japanese_eras.h"
#include "locale/windows_locale_name.h"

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
        // The cap also keeps the arithmetic from wrapping: the largest step is 99999 * 10 + 9,
        // well within 32 bits.
        if (value > 99'999) {
            value = 99'999;
        }
        ++count;
    }
    // With a fixed length, too few digits fail, while surplus digits stay in `text` for the caller
    // to reject: "123" read with length 2 leaves "3".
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

// A year of one or more digits, then `count - 1` fields of two digits, joined by '-'.
template <std::size_t count>
bool TakeDashedFields(std::string_view text, std::uint32_t (&fields)[count]) {
    for (std::size_t i = 0; i < count; ++i) {
        // The dash must be taken before the digits of each later field. "2024-05" fills 2024 and
        // 5, while "2024-5" fails on its one-digit month.
        if ((i > 0 && !TakeChar(text, '-')) || !TakeDigits(text, i == 0 ? 0 : 2, fields[i])) {
            return false;
        }
    }
    return text.empty();
}

bool CheckYearMonth(std::uint32_t year, std::uint32_t month, std::string& problem) {
    if (year < 1 || year > 9999) {
        problem = "year outside 1..9999";
        return false;
    }
    if (month < 1 || month > 12) {
        problem = "month outside 1..12";
        return false;
    }
    return true;
}

}  // namespace

bool ParseDateValue(std::string_view text, CivilDate& out, std::string& problem) {
    DateTextProblem fault;
    if (!ParseDateText(text, JapaneseEras(), out, fault)) {
        problem = EnglishProblemText(fault);
        return false;
    }
    return true;
}

bool ParseMonthValue(std::string_view text, YearMonth& out, std::string& problem) {
    std::uint32_t fields[2] = {};
    if (!TakeDashedFields(text, fields)) {
        problem = "expected YYYY-MM";
        return false;
    }
    if (!CheckYearMonth(fields[0], fields[1], problem)) {
        return false;
    }
    // The narrowing to 16 bits loses nothing, because CheckYearMonth has bounded both fields; a
    // year may arrive here as large as 99999 without it.
    out = {static_cast<std::uint16_t>(fields[0]), static_cast<std::uint16_t>(fields[1])};
    return true;
}

bool ParseYearRangeValue(std::string_view text, YearRange& out, std::string& problem) {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::string_view rest = text;
    bool wellFormed = TakeDigits(rest, 0, first);
    // A lone year is a range of one, so "2024" gives 2024..2024. The copy has to come before the
    // dash branch, which overwrites it.
    last = first;
    if (wellFormed && TakeChar(rest, '-')) {
        wellFormed = TakeDigits(rest, 0, last);
    }
    if (!wellFormed || !rest.empty()) {
        problem = "expected YEAR or FIRST-LAST";
        return false;
    }
    const auto inRange = [](std::uint32_t year) {
        return year >= kFirstHolidayDate.year && year <= kLastHolidayDate.year;
    };
    // The bounds come from the holiday date constants but the message spells the years out, so the
    // two must change together.
    if (!inRange(first) || !inRange(last)) {
        problem = "year outside 1948..2099";
        return false;
    }
    if (first > last) {
        problem = "first year after last year";
        return false;
    }
    out = {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(last)};
    return true;
}

bool ParseTimeValue(std::string_view text, TimeOfDay& out, std::string& problem) {
    constexpr const char* kExpected = "expected HH:MM[:SS[.mmm]]";
    std::string_view rest = text;
    std::uint32_t hour = 0;
    std::uint32_t minute = 0;
    std::uint32_t second = 0;
    std::uint32_t millisecond = 0;
    bool wellFormed =
        TakeDigits(rest, 2, hour) && TakeChar(rest, ':') && TakeDigits(rest, 2, minute);
    // A separator commits to the field after it: "12:30:" fails for want of seconds. A fraction is
    // looked for only after seconds, so "12:30.500" leaves ".500" over and is refused.
    if (wellFormed && TakeChar(rest, ':')) {
        wellFormed = TakeDigits(rest, 2, second);
        if (wellFormed && TakeChar(rest, '.')) {
            wellFormed = TakeDigits(rest, 3, millisecond);
        }
    }
    if (!wellFormed || !rest.empty()) {
        problem = kExpected;
        return false;
    }
    // Two digits reach 99, so the shape does not bound these fields. The millisecond needs no
    // check, as three digits end at 999.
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

namespace {

// Compares plain ASCII ranges, so the answer does not depend on the C locale as that of isalpha
// does.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// The longest run at the front of `text`, at most `most` characters, of those `allowed` takes.
template <typename Predicate>
std::string_view TakeRun(std::string_view& text, std::size_t most, Predicate allowed) {
    std::size_t count = 0;
    while (count < text.size() && count <= most && allowed(text[count])) {
        ++count;
    }
    const std::string_view run = text.substr(0, count);
    text.remove_prefix(count);
    return run;
}

bool AllOf(std::string_view text, bool (*allowed)(char)) {
    for (const char c : text) {
        if (!allowed(c)) {
            return false;
        }
    }
    return true;
}

// language [_Script] [_TERRITORY], or "C" or "POSIX".
bool TakeLanguageAndTerritory(std::string_view& text) {
    // The size test comes before text[length] and keeps that index in bounds. A name that merely
    // begins with C falls through to the language rule, so "CS_CZ" is read as the language CS.
    if (text.starts_with("POSIX") || text.starts_with("C")) {
        const std::size_t length = text.starts_with("POSIX") ? 5 : 1;
        if (text.size() == length || text[length] == '.' || text[length] == '@') {
            text.remove_prefix(length);
            return true;
        }
    }
    const std::string_view language = TakeRun(text, 3, IsAsciiLetter);
    if (language.size() < 2 || language.size() > 3) {
        return false;
    }
    // A script is accepted only as the first subtag, and a territory ends this part. "zh_Hant_TW"
    // takes both; "zh_TW_Hant" stops after TW and IsLocaleName refuses the leftover "_Hant". A
    // trailing "_" gives an empty subtag, which is neither.
    for (int subtag = 0; subtag < 2 && TakeChar(text, '_'); ++subtag) {
        const std::string_view part =
            TakeRun(text, 4, [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
        const bool script = subtag == 0 && part.size() == 4 && AllOf(part, IsAsciiLetter);
        const bool territory = (part.size() == 2 && AllOf(part, IsAsciiLetter)) ||
                               (part.size() == 3 && AllOf(part, IsAsciiDigit));
        if (territory) {
            return true;
        }
        if (!script) {
            return false;
        }
    }
    return true;
}

bool IsCodesetChar(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '_';
}

bool IsKeywordValueChar(char c) {
    return (c >= 'a' && c <= 'z') || IsAsciiDigit(c) || c == '-';
}

// "calendar=<type>", the one ICU keyword that the date tables look at, or a POSIX modifier
// such as "euro" or "latin".
bool IsModifier(std::string_view text) {
    constexpr std::string_view kCalendar = "calendar=";
    // With this prefix the type alone decides. Its letters must be lower case, so
    // "calendar=Japanese" is refused.
    if (text.starts_with(kCalendar)) {
        const std::string_view type = text.substr(kCalendar.size());
        return !type.empty() && type.size() <= 32 && AllOf(type, IsKeywordValueChar);
    }
    return !text.empty() && text.size() <= 16 && AllOf(text, IsAsciiLetter);
}

}  // namespace

bool IsPlatformLocaleName(std::string_view text) {
#ifdef _WIN32
    constexpr bool kWindowsNames = true;
#else
    constexpr bool kWindowsNames = false;
#endif
    // A constant guards the call instead of an #ifdef around it, so the Windows check is compiled
    // on every platform but evaluated only on Windows.
    return IsLocaleName(text) || (kWindowsNames && IsWindowsLocaleName(text));
}

bool IsLocaleName(std::string_view text) {
    if (!TakeLanguageAndTerritory(text)) {
        return false;
    }
    if (TakeChar(text, '.')) {
        const std::string_view codeset = TakeRun(text, 32, IsCodesetChar);
        if (codeset.empty() || codeset.size() > 32) {
            return false;
        }
    }
    if (TakeChar(text, '@')) {
        return IsModifier(text);
    }
    return text.empty();
}

bool ParseInputEncodingValue(std::string_view text, InputEncoding& out, std::string& problem) {
    std::string lower(text);
    // Folds only A to Z, in a copy, which is enough for the ASCII names compared below.
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (lower == "utf-8" || lower == "utf8") {
        out = InputEncoding::Utf8;
        return true;
    }
    if (lower == "cp932") {
        out = InputEncoding::Cp932;
        return true;
    }
    problem = "expected utf-8 or cp932";
    return false;
}

bool ParseLocaleValue(std::string_view text, std::string& out, std::string& problem) {
    // Tested first so that an empty value gets its own message and never reaches the name check.
    if (text.empty()) {
        problem = "empty locale name";
        return false;
    }
    if (!IsPlatformLocaleName(text)) {
        problem = "expected a locale name such as ja_JP or en_US.UTF-8";
        return false;
    }
    out = text;
    return true;
}

}  // namespace youbi
