// TCalendar lays one month out as 7 x 7 cell texts: a header row of day names and six week
// rows of 42 consecutive day serials, negated for the neighbouring months' days. The texts
// are the only store of the laid-out month; TCalendar writes them and never reads them.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/date_time.h"

namespace youbi {

// The one operation TCalendar needs from a grid.
class CellTextSink {
  public:
    virtual ~CellTextSink() = default;
    virtual void SetCellText(int column, int row, const std::string& text) = 0;
};

class TCalendar {
  public:
    // Writes the month of `date` into `grid`, which is not owned and must outlive this object.
    // `weekStart` is the weekday of column 0 (0 = Sunday .. 6); the program always uses 0.
    TCalendar(CellTextSink& grid, DateTime date, std::uint8_t weekStart = 0);

    void ShowMonth(DateTime date);

    std::uint8_t WeekStart() const { return FWeekStart; }
    std::int32_t FirstCellDay() const { return FFirstCellDay; }

  private:
    void ComputeFirstCellDay(DateTime date);

    std::uint8_t FWeekStart = 0;
    std::int32_t FFirstCellDay = 1;
    CellTextSink* FGrid;
};

extern const char* const HeaderDayNames[7];

}  // namespace youbi
