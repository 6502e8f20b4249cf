/*
 * Fills short weekday names 1 to 7 from the zero-based English table or the one-based saved names.
 */
#include "day_name_option.h"

namespace youbi {

void ApplyShortDayNames(DateLocaleTables& tables, bool english, const DayNameTable& saved) {
    for (std::size_t day = 1; day <= 7; ++day) {
        tables.ShortWeekdayNames[day] =
            english ? std::string(EnglishDayNames[day - 1]) : saved[day];
    }
}

}  // namespace youbi
