/*
 * Maps the value of a calendar keyword to a calendar constant by exact, case-sensitive comparison;
 * any other text, the empty one included, gives 0.
 */
#include "locale/internal/calendar_keyword.h"

#include "locale/locale_items.h"

namespace youbi {

int CalendarTypeOfKeyword(std::string_view value) {
    if (value == "japanese") {
        return kCalendarJapan;
    }
    if (value == "roc") {
        return kCalendarTaiwan;
    }
    if (value == "dangi") {
        return kCalendarKorea;
    }
    if (value == "gregorian") {
        return kCalendarGregorian;
    }
    return 0;
}

}  // namespace youbi
