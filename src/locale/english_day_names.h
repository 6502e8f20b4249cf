// The short day names of the English day-name option, which the main window applies by
// default and youbi-format follows.
#pragma once

#include <array>
#include <string_view>

#include "dateformat/locale_tables.h"

namespace youbi {

// Index 0 = Sunday.
inline constexpr std::array<std::string_view, 7> EnglishDayNames = {"Sun", "Mon", "Tue", "Wed",
                                                                    "Thu", "Fri", "Sat"};

// Writes "Sun" .. "Sat" into all seven short day names of the tables.
void UseEnglishShortDayNames(DateLocaleTables& tables);

}  // namespace youbi
