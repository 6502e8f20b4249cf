// TCalendar lays one month out as 7 x 7 cells: a header row of day names and six week rows of
// 42 consecutive days. It writes each cell as text into a grid (the day serial, negated for
// the neighbouring months' days) and answers for each cell which day it holds, from the
// month it laid out; nobody reads a day back from the texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_time.h"

namespace youbi {

// The one operation TCalendar needs from a grid.
class CellTextSink {
  public:
    virtual ~CellTextSink() = default;
    virtual void SetCellText(int column, int row, const std::string& text) = 0;
};

// The day in one cell of the six week rows.
struct CalendarDay {
    CivilDate date{};           // all zero outside 0001-01-01 .. 9999-12-31
    std::int32_t serial = 0;    // the day serial of `date`, never negated
    bool inShownMonth = false;  // false for the neighbouring months' days
};

class TCalendar {
  public:
    // Writes the month of `date` into `grid`, which is not owned and must outlive this object.
    // `weekStart` is the weekday of column 0 (0 = Sunday .. 6); the program always uses 0.
    TCalendar(CellTextSink& grid, DateTime date, std::uint8_t weekStart = 0);

    void ShowMonth(DateTime date);

    // The day of cell (`column` 0..6, `row` 1..6) of the month last shown. Row 0 is the
    // header; other cells continue the run of days before and after the 42 shown.
    CalendarDay DayAt(int column, int row) const;
    // True when the month last shown is `month` (1..12) of `year`.
    bool Shows(int year, int month) const;
    // The day name of header cell `column` (0..6), as written to row 0.
    std::string_view HeaderAt(int column) const;
    // The weekday of `column` (0..6): 1 = Sunday .. 7 = Saturday, as WeekdayNumber counts.
    int WeekdayOfColumn(int column) const;

    std::uint8_t WeekStart() const { return FWeekStart; }
    std::int32_t FirstCellDay() const { return FFirstCellDay; }

  private:
    void ComputeFirstCellDay(DateTime date);

    std::uint8_t FWeekStart = 0;
    std::int32_t FFirstCellDay = 1;
    CellTextSink* FGrid;
    // The shown month: its year and month, its first day's serial and its length.
    std::uint16_t FYear = 0;
    std::uint16_t FMonth = 0;
    std::int32_t FFirstSerial = 0;
    std::int32_t FLength = 0;
};

// Sunday = 0 .. Saturday = 6: "SUN" .. "SAT", the fixed English header texts.
extern const char* const HeaderDayNames[7];

}  // namespace youbi
