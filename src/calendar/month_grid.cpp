#include "calendar/month_grid.h"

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
    for (int c = 0; c < 7; ++c) {
        FGrid->SetCellText(c, 0, HeaderDayNames[(FWeekStart + c) % 7]);
    }
    const std::int32_t n = DaysInMonthOf(date);
    for (int r = 1; r <= 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            const std::int32_t d = FFirstCellDay + c + (r - 1) * 7;
            std::int64_t serial = 0;
            // Whole days are added after truncating: a fraction carried across serial 0 would
            // flip its meaning and skip a day.
            if (d < 1) {
                serial = -(TruncateToInt64(MonthStart(date)) + (d - 1));
            } else if (d > n) {
                serial = -(TruncateToInt64(MonthEnd(date)) + (d - n));
            } else {
                serial = TruncateToInt64(
                    MakeDate(YearNumber(date), MonthNumber(date), static_cast<std::uint16_t>(d)));
            }
            FGrid->SetCellText(c, r, IntegerText(serial));
        }
    }
}

}  // namespace youbi
