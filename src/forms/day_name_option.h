// The English day-name option: which seven short day names the pattern language reads.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "dateformat/locale_tables.h"
#include "locale/english_day_names.h"

namespace youbi {

// Same indexing as DateLocaleTables::ShortWeekdayNames: 1 = Sunday .. 7 = Saturday.
using DayNameTable = std::array<std::string, 8>;

// Overwrites all seven short day names: the English ones, or the names saved at start-up,
// never whatever the locale holds at this moment.
void ApplyShortDayNames(DateLocaleTables& tables, bool english, const DayNameTable& saved);

}  // namespace youbi
