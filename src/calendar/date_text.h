// Dates as people in Japan type or paste them, read into a civil date: Western forms
// (2024-05-06, 2024/5/6, 2024.5.6, 20240506, 2024年5月6日) and era forms (令和6年5月6日,
// 令和元年5月1日, R6.5.6, R06/05/06, 平成31年4月30日), in full-width characters too, with blanks
// around and an optional weekday in parentheses at the end ((月), （月曜日）, (Mon)).
//
// Rules worth knowing:
// - An era year counts from the era's first Gregorian year, whatever the day: 平成32年 is
//   2020 although Heisei ended in 2019, as most converters have it, and 令和元年4月1日 is
//   2019-04-01.
// - A weekday must be the date's own; otherwise the reading fails and says which weekday the
//   date really is.
// - Era names and initials come from the EraList the caller passes; the grammar knows none
//   of its own, and asks the list only when the text names an era.
#pragma once

#include <string>
#include <string_view>

#include "calendar/date_time.h"
#include "calendar/era_list.h"

namespace youbi {

enum class DateTextFault {
    NotADate,         // no form of a date
    TooLong,          // far longer than any date
    UnknownEra,       // `written` is the era as written
    EraYearZero,      // `written` is the era's name
    YearOutOfRange,   // outside 1..9999, also after counting an era year
    MonthOutOfRange,  // `month`
    NoSuchDay,        // `year`, `month`, `day`: a day the month does not have
    UnknownWeekday,   // `written` is the text between the parentheses
    WrongWeekday,     // `weekday` is the date's real weekday, 1 = Sunday
};

struct DateTextProblem {
    DateTextFault fault = DateTextFault::NotADate;
    // The date as read, with full-width characters made ASCII and blanks trimmed
    // ("2024/5/6", "令和6年5月6日"), unless the fault names another text above.
    std::string written;
    int year = 0;
    int month = 0;
    int day = 0;
    int weekday = 0;
};

// The longest text, blanks around it not counted, that is read as a date at all.
inline constexpr std::size_t kMaxDateTextBytes = 128;

// True and the date, or false and the problem; `problem` is untouched on success.
bool ParseDateText(std::string_view text, const EraList& eras, CivilDate& out,
                   DateTextProblem& problem);

// The problem as one line for the window, in Japanese ("2024/5/6 は月曜日です"); what the
// user wrote has its controls written out, as youbi-format's messages quote it.
std::string JapaneseProblemText(const DateTextProblem& problem);

}  // namespace youbi
