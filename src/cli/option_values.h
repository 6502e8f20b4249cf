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

// A date in any form that people in Japan write one (dateformat/date_text.h): 2024-05-06,
// 2024/5/6, 20240506, 2024年5月6日, 令和6年5月6日, R6.5.6, with or without a weekday.
bool ParseDateValue(std::string_view text, CivilDate& out, std::string& problem);

// YYYY-MM.
bool ParseMonthValue(std::string_view text, YearMonth& out, std::string& problem);

// HH:MM, HH:MM:SS or HH:MM:SS.mmm, two digits each and three for the millisecond.
bool ParseTimeValue(std::string_view text, TimeOfDay& out, std::string& problem);

// Locale names such as ja_JP, ja_JP.UTF-8, en_US, de_DE@euro, ja_JP@calendar=japanese.
bool ParseLocaleValue(std::string_view text, std::string& out, std::string& problem);

}  // namespace youbi
