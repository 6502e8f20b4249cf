/*
 * Builds the whole list as one string, over the years from first to last inclusive, with the
 * holidays in the order HolidaysOfYear gives them.
 */
#include "cli/holiday_lines.h"

#include <cstdio>

#include "calendar/japanese_holidays.h"

namespace youbi {

std::string HolidayLines(YearRange years) {
    std::string text;
    for (unsigned year = years.first; year <= years.last; ++year) {
        for (const Holiday& holiday : HolidaysOfYear(static_cast<std::uint16_t>(year))) {
            // A four-digit year needs 12 bytes: ten for the date, the tab and the terminating
            // zero.
            char date[32];
            std::snprintf(date, sizeof date, "%04u-%02u-%02u\t", holiday.date.year,
                          holiday.date.month, holiday.date.day);
            text += date;
            text += holiday.name;
            text += '\n';
        }
    }
    return text;
}

}  // namespace youbi
