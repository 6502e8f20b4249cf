// The holidays the windows show: the government's list, the law beyond it and the user's own
// days off, as one book for the whole process (like the locale tables), loaded at start-up
// and again when holidays.txt changes. Every text the windows give a holiday comes from here.
#pragma once

#include <string>

#include "calendar/date_time.h"
#include "calendar/holiday_book.h"

namespace youbi {

// The book in use; the built-in list alone until UseWindowHolidays is called.
const HolidayBook& WindowHolidays();
void UseWindowHolidays(HolidayBook book);

// A holiday's name as its hint shows it: "元日" on the official list, "春分の日（推定）" when
// the law projects it, "創立記念日（独自）" for an own day off; empty on other days.
std::string HolidayLabel(const HolidayBook& book, CivilDate date);

// What a screen reader says after the date: "祝日 元日", "祝日 春分の日（推定）",
// "休日 創立記念日（独自）"; empty on other days. Reads WindowHolidays().
std::string WindowHolidaySpeech(CivilDate date);

// "祝日は2027年まで内閣府の発表で確定、以降は推定", from the last year of the lists in use.
std::string OfficialHolidaysLine(const HolidayBook& book);

}  // namespace youbi
