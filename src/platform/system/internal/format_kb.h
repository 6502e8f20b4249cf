// Byte counts as kilobyte texts in the "#,##0.00KB" pattern.
#pragma once

#include <cstdint>
#include <string>

namespace youbi {

// The separators of a locale's numbers, UTF-8 (a separator may take several bytes, such as
// the narrow no-break space of French).
struct NumberSeparators {
    std::string thousands = ",";
    std::string decimal = ".";
};

// bytes / 1024 rounded to the nearest whole number, a half going to the even neighbour,
// written with at least one integer digit, the integer digits grouped in threes, the decimal
// separator, "00" and "KB". Negative counts keep their sign; a count that rounds to zero
// never shows one.
void FormatKB(std::int64_t bytes, const NumberSeparators& separators, std::string& kbText);

// The separators of the ICU locale given ("de_DE", "ja_JP"); "," and "." when ICU has no
// symbols for it.
NumberSeparators NumberSeparatorsOf(const std::string& icuLocale);

// The locale that decides how numbers look: LC_ALL, then LC_NUMERIC, then LANG, the first
// that is set and not empty, in the form ICU reads. "C" and "POSIX" map to "en_US_POSIX".
std::string NumericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang);

// The separators of the user's locale, taken from the environment on each call.
NumberSeparators UserNumberSeparators();

}  // namespace youbi
