// The dialog "日数計算" (Ctrl+D) without a toolkit: from the selected day, a second date or an
// offset gives the days between (初日不算入 and 初日算入), weeks and days, the business days
// between (Saturdays, Sundays, holidays and own days off excluded) and the date reached; in
// the age mode a birth date gives 満年齢 on the selected day and today, and the next
// birthday. Every row's value is copied by a click; Enter moves the calendar to `target`.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_text.h"
#include "calendar/date_time.h"
#include "calendar/holiday_book.h"

namespace youbi {

enum class DayCountMode { Count, Age };

struct DayCountRow {
    std::string label;  // "日数（初日不算入）"
    std::string shown;  // "30日"
    std::string copy;   // what a click puts on the clipboard: "30"
};

struct DayCountAnswer {
    std::vector<DayCountRow> rows;
    std::optional<CivilDate> target;  // the second or reached date; the birth in the age mode
    std::string problem;              // why the input gives nothing; empty while typing nothing
};

// The five date texts of a date, as the main window renders them.
using FiveTexts = std::array<std::string, 5>;

// `input` is a date in any form the date-text reader takes, or an offset (day_counting.h).
// `texts` renders the target through the five patterns.
DayCountAnswer CountDays(CivilDate selected, std::string_view input, DayCountMode mode,
                         CivilDate today, const HolidayBook& book, const EraList& eras,
                         const std::function<FiveTexts(CivilDate)>& texts);

// "YYYY年M月D日（曜）".
std::string JapaneseDateText(CivilDate date);

}  // namespace youbi
