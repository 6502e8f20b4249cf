// What each cell of the three grids looks like: text, background, text colour and weight.
// The draw-cell handlers only apply a CellLook; every decision is made here, from the cell,
// its state and the clock reading of that paint.
//
// Precedence, highest first:
//   background: selected → SkyBlue; header (fixed) → Gray; otherwise Window.
//   calendar text colour: a neighbouring month's day → GrayText; Sunday → Red; a national
//   holiday or an own day off, while holidays are shown → Red, whatever its weekday;
//   Saturday → Blue;
//   otherwise WindowText. Selection never changes the text colour.
//   bold: the current year / the current month (month only, any year) / today, only inside
//   the shown month.
#pragma once

#include <string>
#include <string_view>

#include "calendar/date_time.h"
#include "calendar/month_grid.h"
#include "dateformat/compiled_pattern.h"

namespace youbi {

// Fixed colours are exact RGB values; the others follow the user's colour scheme.
enum class CellColour {
    SkyBlue,     // fixed 166, 202, 240
    Window,      // system: window background
    Gray,        // fixed 128, 128, 128
    WindowText,  // system: window text
    Red,         // fixed 255, 0, 0
    Blue,        // fixed 0, 0, 255
    GrayText,    // system: disabled text, or a darker grey where that is unreadable
};

struct CellLook {
    std::string text;
    CellColour background = CellColour::Window;
    CellColour textColour = CellColour::WindowText;
    bool bold = false;
};

// `eraYears` is the compiled "ge" while the year grid's Tag is non-zero, written for 1 January
// of the cell's year; null for Western years.
CellLook YearCellLook(int column, int row, bool selected, const CompiledPattern* eraYears,
                      DateTime now);

CellLook MonthCellLook(int row, bool selected, DateTime now);

// A header cell of the calendar showing `name`: always drawn regular, so its weight never
// depends on which cell happened to be painted before it.
CellLook CalendarHeaderLook(std::string_view name, bool selected);

// A day cell of the calendar. Without `holidays` the calendar knows no holidays at all.
CellLook CalendarDayLook(const CalendarDay& day, bool selected, DateTime now,
                         bool holidays = false);

// The hint of a calendar day cell while holidays are shown, for a day of the shown month or a
// neighbouring one: the holiday's name, with "（推定）" when the law projects it and
// "（独自）" for an own day off (HolidayLabel); empty otherwise, which keeps the grid's hint.
std::string CalendarDayHint(const CalendarDay& day, bool holidays);

// The "%2d" day text: a leading blank for days 1 to 9.
std::string DayText(int day);

}  // namespace youbi
