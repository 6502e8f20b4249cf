// Where a typed or pasted date takes the main window: the date to show, or the reason in
// Japanese why the window stays as it is. Decided here, applied by the form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_text.h"
#include "calendar/date_time.h"

namespace youbi {

struct DateJump {
    bool ok = false;
    CivilDate date{};     // when ok: a day of FirstYear..LastYear
    std::string message;  // when not ok: one line for a message box
};

// The text as typed or taken from the clipboard; `fromClipboard` words the message for an
// empty clipboard.
DateJump DecideDateJump(std::string_view text, const EraList& eras, bool fromClipboard);

// A date reached otherwise (the day count): ok inside the year grid's years.
DateJump DecideDateJump(CivilDate date);

// The calendar cell (column 0..6, row 1..6) that holds day `day` of the shown month when the
// month's first cell holds day `firstCellDay` (1 or less, as TCalendar lays months out).
void CalendarCellOfDay(std::int32_t firstCellDay, int day, int& column, int& row);

}  // namespace youbi
