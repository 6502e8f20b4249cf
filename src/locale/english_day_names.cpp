/*
 * Overwrites the short weekday names, shifting the 0-based English list to slots 1 to 7.
 */
#include "locale/english_day_names.h"

#include <string>

namespace youbi {

void UseEnglishShortDayNames(DateLocaleTables& tables) {
    for (std::size_t day = 1; day <= 7; ++day) {
        tables.ShortWeekdayNames[day] = std::string(EnglishDayNames[day - 1]);
    }
}

}  // namespace youbi
