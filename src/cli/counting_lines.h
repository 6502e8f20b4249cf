// The answers of youbi-format's counting options, one line each for scripts.
#pragma once

#include <string>

#include "calendar/date_time.h"
#include "calendar/holiday_book.h"

namespace youbi {

// "DAYS\tDAYS COUNTING THE FIRST\tBUSINESS DAYS\n".
std::string BetweenLine(const HolidayBook& book, CivilDate first, CivilDate last);

// "AGE\tNEXT BIRTHDAY\tDAYS UNTIL IT\n"; nothing before the birth.
std::string AgeLine(CivilDate birth, CivilDate on);

}  // namespace youbi
