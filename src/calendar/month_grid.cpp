#include "calendar/month_grid.h"
#include "text/integer_text.h"

namespace youbi {

const char* const HeaderDayNames[7] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

TCalendar::TCalendar(CellTextSink& grid, DateTime date, std::uint8_t weekStart)
    : FWeekStart(weekStart), FGrid(&grid) {
    ShowMonth(date);
}

void TCalendar::ComputeFirstCellDay(DateTime date) {
    const int w = WeekdayNumber(MonthStart(date));
    const int r = ((w - static_cast<int>(FWeekStart)) % 7 + 7) % 7;
    // r counts one past the first's column, so r = 0 is the last column; 2 - r would then put
    // day 1 before the grid's first cell.
    FFirstCellDay = r == 0 ? -5 : 2 - r;
}

void TCalendar::ShowMonth(DateTime date) {
    ComputeFirstCellDay(date);
    FYear = YearNumber(date);
    FMonth = MonthNumber(date);
    // Whole days are counted from the truncated first of the month: a fraction carried across
    // serial 0 would flip its meaning and skip a day.
    FFirstSerial = static_cast<std::int32_t>(TruncateToInt64(MakeDate(FYear, FMonth, 1)));
    FLength = static_cast<std::int32_t>(DaysInMonthOf(date));
    for (int c = 0; c < 7; ++c) {
        FGrid->SetCellText(c, 0, std::string(HeaderAt(c)));
    }
    for (int r = 1; r <= 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            const CalendarDay day = DayAt(c, r);
            FGrid->SetCellText(c, r, IntegerText(day.inShownMonth ? day.serial : -day.serial));
        }
    }
}

CalendarDay TCalendar::DayAt(int column, int row) const {
    const std::int32_t d = FFirstCellDay + column + (row - 1) * 7;
    CalendarDay day;
    day.serial = FFirstSerial + (d - 1);
    day.inShownMonth = d >= 1 && d <= FLength;
    day.date = SplitDate(static_cast<DateTime>(day.serial));
    return day;
}

bool TCalendar::Shows(int year, int month) const {
    return year == FYear && month == FMonth;
}

std::string_view TCalendar::HeaderAt(int column) const {
    return HeaderDayNames[(FWeekStart + column % 7 + 7) % 7];
}

int TCalendar::WeekdayOfColumn(int column) const {
    return (FWeekStart + column % 7 + 7) % 7 + 1;
}

}  // namespace youbi
