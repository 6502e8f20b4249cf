// The Windows calendar type (LOCALE_ICALENDARTYPE) that a locale's "calendar" keyword names,
// as in "ja_JP@calendar=japanese" or "ja-JP-u-ca-japanese".
#pragma once

#include <string_view>

namespace youbi {

// kCalendarJapan for "japanese", kCalendarTaiwan for "roc", kCalendarKorea for "dangi",
// kCalendarGregorian for "gregorian"; 0 for any other value.
int CalendarTypeOfKeyword(std::string_view value);

}  // namespace youbi
