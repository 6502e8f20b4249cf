/*
 * Formats the results of the day counting functions as tab-separated lines, taking business days
 * from the holiday book and the rest from dates alone.
 */
#include "cli/counting_lines.h"

#include "calendar/day_counting.h"
#include "cli/holiday_lines.h"

namespace youbi {

std::string BetweenLine(const HolidayBook& book, CivilDate first, CivilDate last) {
    return std::to_string(DaysBetween(first, last)) + '\t' +
           std::to_string(DaysBetweenCountingFirst(first, last)) + '\t' +
           std::to_string(book.BusinessDaysBetween(first, last)) + '\n';
}

std::string AgeLine(CivilDate birth, CivilDate on) {
    const Age age = AgeOn(birth, on);
    // A negative age means the day lies before the birth.
    if (age.years < 0) {
        return {};
    }
    // Year 0 marks that there is no next birthday to give; dashes keep the three columns.
    if (age.nextBirthday.year == 0) {
        return std::to_string(age.years) + "\t-\t-\n";
    }
    return std::to_string(age.years) + '\t' + IsoDateText(age.nextBirthday) + '\t' +
           std::to_string(age.daysToNext) + '\n';
}

}  // namespace youbi
