// Japanese national holidays: the holiday law of 1948-07-20 with every amendment from the day
// it took effect, the one-off rest days set by their own laws and the moves for the Olympic
// games of 2020 and 2021. Pure civil-date arithmetic; no locale, no clock.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "calendar/date_time.h"

namespace youbi {

// The law took effect on 1948-07-20; the equinox approximation holds to 2099.
inline constexpr CivilDate kFirstHolidayDate{1948, 7, 20};
inline constexpr CivilDate kLastHolidayDate{2099, 12, 31};

// The name the law gives the holiday on `date`: a national holiday's own name, "振替休日"
// for a substitute holiday, "国民の休日" for a day between two national holidays, or the
// name of a one-off rest day. Empty for an ordinary day, an invalid date and any date outside
// kFirstHolidayDate..kLastHolidayDate.
std::string_view HolidayName(CivilDate date);

struct Holiday {
    CivilDate date;
    std::string_view name;
};

// Every holiday of `year` in date order; empty for a year outside 1948..2099.
std::vector<Holiday> HolidaysOfYear(std::uint16_t year);

// The day of March and of September of the equinox in `year` by the standard approximation
// (valid 1900..2099); 0 outside that range.
std::uint16_t VernalEquinoxDay(std::uint16_t year);
std::uint16_t AutumnalEquinoxDay(std::uint16_t year);

}  // namespace youbi
