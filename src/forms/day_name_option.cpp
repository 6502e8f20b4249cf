/*
 * Picks the source of the short day names; restoring writes entries 1 to 7 and leaves entry 0
 * untouched.
 */
#include "forms/day_name_option.h"

namespace youbi {

void ApplyShortDayNames(DateLocaleTables& tables, bool english, const DayNameTable& saved) {
    if (english) {
        UseEnglishShortDayNames(tables);
        return;
    }
    for (std::size_t day = 1; day <= 7; ++day) {
        tables.ShortWeekdayNames[day] = saved[day];
    }
}

}  // namespace youbi
