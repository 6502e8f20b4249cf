// What a screen reader says for a cell of the three grids. The painted texts are made for the
// eye: a day number whose month is told by its colour, " 1 JAN", "昭55". These say the same
// in words, the way a Japanese reader would read them out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/date_time.h"
#include "calendar/month_grid.h"
#include "dateformat/compiled_pattern.h"

namespace youbi {

// What is said of the holiday on a date ("祝日 元日", WindowHolidaySpeech), empty on other
// days. Null when holidays are not told.
using HolidayNameLookup = std::string (*)(CivilDate date);

// "2024年5月15日 水曜日" for a day cell (neighbouring months' days too: the full date says
// which month they belong to), followed by a blank and what the lookup says of the day
// ("2028年3月20日 月曜日 祝日 春分の日（推定）").
std::string CalendarCellSpeech(const CalendarDay& day, HolidayNameLookup holiday);

// "1980年"; with era years (`eraYears` is the compiled "gge'年'"), the year's era and era year
// as the grid shows them for 1 January, in full ("昭和55年").
std::string YearCellSpeech(std::int32_t year, const CompiledPattern* eraYears);

// "1月" … "12月" for rows 0 … 11; empty for any other row.
std::string MonthCellSpeech(int row);

// "日曜日" … "土曜日" for weekday numbers 1 … 7; empty for any other number.
std::string_view JapaneseWeekdayName(int weekday);

}  // namespace youbi
