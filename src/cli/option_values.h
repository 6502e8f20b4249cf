// Readers for the values of youbi-format's options. Each returns false and names the
// problem in `problem` when the text is not a valid value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_time.h"

namespace youbi {

struct YearMonth {
    std::uint16_t year;   // 1..9999
    std::uint16_t month;  // 1..12
};

// A date in any form that people in Japan write one (calendar/date_text.h): 2024-05-06,
// 2024/5/6, 20240506, 2024年5月6日, 令和6年5月6日, R6.5.6, with or without a weekday.
bool ParseDateValue(std::string_view text, CivilDate& out, std::string& problem);

// YYYY-MM.
bool ParseMonthValue(std::string_view text, YearMonth& out, std::string& problem);

// The years of the holiday list: YEAR or FIRST-LAST, each within 1948..2099, FIRST <= LAST.
struct YearRange {
    std::uint16_t first;
    std::uint16_t last;
};
bool ParseYearRangeValue(std::string_view text, YearRange& out, std::string& problem);

// HH:MM, HH:MM:SS or HH:MM:SS.mmm, two digits each and three for the millisecond.
bool ParseTimeValue(std::string_view text, TimeOfDay& out, std::string& problem);

// Whether the text is a locale name as the environment spells one and the date tables read
// it: a language of two or three letters, optionally an ICU script and a territory (two
// letters or three digits), or "C" or "POSIX"; then optionally "." and a code set, and "@"
// with a calendar keyword or a POSIX modifier. ja_JP, ja, ja_JP.UTF-8, C.UTF-8, es_419,
// zh_Hant_TW, de_DE@euro, sr_RS@latin, ja_JP@calendar=japanese, ja_JP.UTF-8@calendar=japanese.
// Whether there is data for the locale is not asked here.
bool IsLocaleName(std::string_view text);

// IsLocaleName, and on Windows a Windows locale name as well ("ja-JP", IsWindowsLocaleName):
// the names that the platform's locale source reads.
bool IsPlatformLocaleName(std::string_view text);

// How the lines of a --dates-from file are encoded.
enum class InputEncoding {
    Utf8,
    Cp932,  // Windows code page 932, Shift_JIS as Japanese Windows writes it
};

// "utf-8" (also "utf8") or "cp932", in any case.
bool ParseInputEncodingValue(std::string_view text, InputEncoding& out, std::string& problem);

// A locale name as IsLocaleName takes it.
bool ParseLocaleValue(std::string_view text, std::string& out, std::string& problem);

}  // namespace youbi
