#include "forms/grid_paint_rules.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "calendar/japanese_holidays.h"
#include "dateformat/date_pattern.h"
#include "forms/month_captions.h"
#include "forms/year_cells.h"

namespace youbi {

namespace {

CellColour PlainBackground(bool selected) {
    return selected ? CellColour::SkyBlue : CellColour::Window;
}

std::string_view HolidayOf(std::int32_t serial) {
    return HolidayName(
        SplitDate(static_cast<DateTime>(std::llabs(static_cast<long long>(serial)))));
}

CellColour DayColour(std::int32_t serial, bool holidays) {
    if (serial < 0) {
        return CellColour::GrayText;
    }
    if (holidays && !HolidayOf(serial).empty()) {
        return CellColour::Red;
    }
    switch (WeekdayNumber(static_cast<DateTime>(serial))) {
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
    char text[16];
    std::snprintf(text, sizeof text, "%2d", day);
    return text;
}

CellLook YearCellLook(int column, int row, bool selected, bool eraYears, DateTime now) {
    const std::int32_t year = CellToYear(column, row);
    CellLook look;
    // January 1 names the era of a year in which a new era began later: the older one.
    look.text = eraYears ? FormatDatePattern("ge", MakeDate(static_cast<std::uint16_t>(year), 1, 1))
                         : IntegerText(year);
    look.background = PlainBackground(selected);
    look.bold = year == YearNumber(now);
    return look;
}

CellLook MonthCellLook(int row, bool selected, DateTime now) {
    CellLook look;
    if (row >= 0 && row < static_cast<int>(MonthCaptions.size())) {
        look.text = std::string(MonthCaptions[static_cast<std::size_t>(row)]);
    }
    look.background = PlainBackground(selected);
    look.bold = row + 1 == MonthNumber(now);
    return look;
}

CellLook CalendarCellLook(std::string_view cellText, bool selected, bool fixed, DateTime now,
                          bool holidays) {
    CellLook look;
    if (fixed) {
        look.text = std::string(cellText);
        look.background = selected ? CellColour::SkyBlue : CellColour::Gray;
        return look;
    }
    const std::int32_t serial = ParseIntegerOr(cellText, 0);
    const DateTime day = static_cast<DateTime>(std::llabs(static_cast<long long>(serial)));
    look.text = DayText(SplitDate(day).day);
    look.bold = static_cast<DateTime>(serial) == DayPart(now);
    look.textColour = DayColour(serial, holidays);
    look.background = PlainBackground(selected);
    return look;
}

std::string_view CalendarCellHint(std::string_view cellText, bool fixed, bool holidays) {
    if (fixed || !holidays) {
        return {};
    }
    return HolidayOf(ParseIntegerOr(cellText, 0));
}

}  // namespace youbi
