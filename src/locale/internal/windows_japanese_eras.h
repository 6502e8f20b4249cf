// The Japanese eras as Windows describes them. The calendar API names the eras of CAL_JAPAN
// and the Gregorian year each begins in, but not the day; the day is in the registry, under
// HKLM\SYSTEM\CurrentControlSet\Control\Nls\Calendars\Japanese\Eras, one value per era:
//   "1989 01 08" = "平成_平_Heisei_H"
// (first day; full name, one-letter name, English name, English initial).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/era_list.h"
#include "locale/internal/era_table.h"

namespace youbi {

inline constexpr const wchar_t* kJapaneseErasKey =
    L"SYSTEM\\CurrentControlSet\\Control\\Nls\\Calendars\\Japanese\\Eras";

// One value of the eras key.
struct RegistryEra {
    int year = 0;
    int month = 0;
    int day = 0;
    std::string name;     // the full name, UTF-8 ("平成")
    std::string initial;  // the English initial ("H"); empty when it is not one Latin letter
    bool operator==(const RegistryEra&) const = default;
};

// One era of the calendar API: CAL_SERASTRING and CAL_IYEAROFFSETRANGE.
struct CalendarApiEra {
    std::string name;   // UTF-8; may be empty
    int startYear = 0;  // the Gregorian year in which the era begins
};

// The value "YYYY MM DD" = "full_short_English_initial" as an era; nullopt when the name is
// not a date of 0001…9999 in that form or the data has no full name.
std::optional<RegistryEra> ParseRegistryEra(std::string_view valueName, std::string_view data);

// The spans of the Japanese calendar. The registry gives the first days; an era of the
// calendar API takes its first day from the registry value of its start year and keeps its
// own name when it has one. Registry eras that the API does not list (an older system's API,
// or Wine's, which lists only the newest) are kept; an API era without a first day in the
// registry is left out, since the day on which it begins is unknown. Dates before the first
// era have no era; year 1 of each era is the year of its first day.
std::vector<EraSpan> JapaneseEraSpans(const std::vector<RegistryEra>& registry,
                                      const std::vector<CalendarApiEra>& api);

// The eras for reading dates written with them: the eras of JapaneseEraSpans, each with the
// registry's initial and the Gregorian year of its first year.
std::vector<NamedEra> JapaneseNamedEras(const std::vector<RegistryEra>& registry,
                                        const std::vector<CalendarApiEra>& api);

}  // namespace youbi
