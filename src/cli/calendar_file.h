// Holidays as an iCalendar file (RFC 5545) for calendar programs: one all-day event per day
// (DTSTART;VALUE=DATE, the next day as DTEND), a UID that stays the same for the same day
// from run to run, the name as SUMMARY and how sure it is (確定, 推定, 独自) as CATEGORIES.
// Lines end in CRLF and are folded at 75 octets, never inside a UTF-8 character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday_book.h"

namespace youbi {

// `stamp` is the DTSTAMP, the moment of writing in UTC as "YYYYMMDDTHHMMSSZ".
std::string HolidayCalendarFile(const std::vector<DatedDayOff>& days, std::string_view calendarName,
                                std::string_view stamp);

// One content line folded as RFC 5545 3.1 asks, with its CRLF.
std::string FoldContentLine(std::string_view line);

// TEXT values: backslash, semicolon, comma and line ends escaped.
std::string EscapeCalendarText(std::string_view text);

}  // namespace youbi
