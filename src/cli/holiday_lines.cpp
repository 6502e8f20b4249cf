/*
 * Builds the tab-separated report text in memory and returns it whole, writing nothing itself. One
 * report asks the holiday book for the days off in a span of years; the other walks the calendar
 * day by day, so it finds days that only the list has as well as days that only the law has. Both
 * spell dates through the same helper.
 */
#include "cli/holiday_lines.h"

#include <algorithm>
#include <cstdio>

#include "calendar/japanese_holidays.h"

namespace youbi {

std::string IsoDateText(CivilDate date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", date.year, date.month, date.day);
    return text;
}

std::string HolidayLines(const HolidayBook& book, YearRange years, bool withOwn) {
    std::string text;
    for (const DatedDayOff& day : book.DaysOff(years.first, years.last, withOwn)) {
        text += IsoDateText(day.date);
        text += '\t';
        text += day.day.name;
        text += '\t';
        text += HolidaySourceText(day.day.source);
        text += '\n';
    }
    return text;
}

std::string HolidayListDifferences(const HolidayList& list) {
    std::string text;
    // Only years that both sides cover are compared: a list for 1940..1950 gives 1948..1950. With
    // no common year, first exceeds last and the result is empty.
    const unsigned first = std::max<unsigned>(list.firstYear, kFirstHolidayDate.year);
    const unsigned last = std::min<unsigned>(list.lastYear, kLastHolidayDate.year);
    for (unsigned year = first; year <= last; ++year) {
        const auto y = static_cast<std::uint16_t>(year);
        for (std::uint16_t month = 1; month <= 12; ++month) {
            for (std::uint16_t day = 1; day <= MonthLength(y, month); ++day) {
                const CivilDate date{y, month, day};
                const std::string* listed = list.NameOf(date);
                const std::string_view law = HolidayName(date);
                // An unlisted day becomes an empty name, which equals the law's empty name on an
                // ordinary day.
                const std::string_view listedName = listed ? std::string_view(*listed) : "";
                if (listedName == law) {
                    continue;
                }
                text += IsoDateText(date);
                text += '\t';
                text += listedName.empty() ? "-" : listedName;
                text += '\t';
                text += law.empty() ? "-" : law;
                text += '\n';
            }
        }
    }
    return text;
}

}  // namespace youbi
