// A date reader for the calendar's tests: YYYY-MM-DD only, so that these tests need no era
// list. The program passes the full date-text reader.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "calendar/date_time.h"

namespace youbi::testing {

inline bool ReadIsoDate(std::string_view text, CivilDate& date, std::string& reason) {
    unsigned year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char rest = 0;
    const std::string copy(text);
    if (copy.size() != 10 ||
        std::sscanf(copy.c_str(), "%4u-%2u-%2u%c", &year, &month, &day, &rest) != 3 || month < 1 ||
        month > 12 || day < 1 ||
        day > MonthLength(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month))) {
        reason = "\"" + copy + "\" is not a date";
        return false;
    }
    date = {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
            static_cast<std::uint16_t>(day)};
    return true;
}

}  // namespace youbi::testing
