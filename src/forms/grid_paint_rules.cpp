/*
 * Turns a cell's position or day, its selection and the clock reading into a CellLook. Each
 * function starts from the default look and sets what differs, so a header keeps regular weight
 * and window text. Only day cells choose a text colour, through DayColour, which asks the same
 * WindowHolidays book that supplies the hints.
 */
#include "forms/grid_paint_rules.h"

#include <cstdint>
#include <cstdio>

#include "dateformat/date_pattern.h"
#include "forms/month_captions.h"
#include "forms/window_holidays.h"
#include "forms/year_cells.h"
#include "text/integer_text.h"

namespace youbi {

namespace {

CellColour PlainBackground(bool selected) {
    return selected ? CellColour::SkyBlue : CellColour::Window;
}

CellColour DayColour(const CalendarDay& day, bool holidays) {
    // This test comes first so that a holiday or Sunday of a neighbouring month stays grey.
    if (!day.inShownMonth) {
        return CellColour::GrayText;
    }
    // Asked before the weekday, so a holiday on a Saturday is red and not blue.
    if (holidays && WindowHolidays().Holiday(day.date)) {
        return CellColour::Red;
    }
    switch (WeekdayNumber(static_cast<DateTime>(day.serial))) {
        case 1:
            return CellColour::Red;
        case 7:
            return CellColour::Blue;
        default:
            return CellColour::WindowText;
    }
}

}  // namespace

std::string DayText(int day) {
    // A 32-bit int needs at most 11 characters and the terminator, so any value fits.
    char text[16];
    std::snprintf(text, sizeof text, "%2d", day);
    return text;
}

CellLook YearCellLook(int column, int row, bool selected, const CompiledPattern* eraYears,
                      DateTime now) {
    const std::int32_t year = CellToYear(column, row);
    CellLook look;
    // January 1 names the era of a year in which a new era began later: the older one.
    look.text = eraYears != nullptr
                    ? WritePattern(*eraYears, MakeDate(static_cast<std::uint16_t>(year), 1, 1))
                    : IntegerText(year);
    look.background = PlainBackground(selected);
    look.bold = year == YearNumber(now);
    return look;
}

CellLook MonthCellLook(int row, bool selected, DateTime now) {
    CellLook look;
    // A row outside the captions keeps an empty text but still gets its background.
    if (row >= 0 && row < static_cast<int>(MonthCaptions.size())) {
        look.text = std::string(MonthCaptions[static_cast<std::size_t>(row)]);
    }
    look.background = PlainBackground(selected);
    // Rows count from 0 and months from 1: row 4 is bold in May.
    look.bold = row + 1 == MonthNumber(now);
    return look;
}

CellLook CalendarHeaderLook(std::string_view name, bool selected) {
    CellLook look;
    look.text = std::string(name);
    look.background = selected ? CellColour::SkyBlue : CellColour::Gray;
    return look;
}

CellLook CalendarDayLook(const CalendarDay& day, bool selected, DateTime now, bool holidays) {
    CellLook look;
    look.text = DayText(day.date.day);
    // The serial is a whole day, so the time of day is taken off the clock reading before
    // comparing.
    look.bold = day.inShownMonth && static_cast<DateTime>(day.serial) == DayPart(now);
    look.textColour = DayColour(day, holidays);
    look.background = PlainBackground(selected);
    return look;
}

std::string CalendarDayHint(const CalendarDay& day, bool holidays) {
    return holidays ? HolidayLabel(WindowHolidays(), day.date) : std::string();
}

}  // namespace youbi
