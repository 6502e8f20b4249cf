// The era calendars of the Windows calendar data.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "locale/internal/era_table.h"
#include "locale/internal/windows_japanese_eras.h"

namespace youbi {

// The eras that EnumCalendarInfoExEx lists for the calendar in the locale: names
// (CAL_SERASTRING) paired with start years (CAL_IYEAROFFSETRANGE), as the system orders them.
std::vector<CalendarApiEra> CalendarApiEras(const std::wstring& localeName, unsigned calendarId);

// The values of the Japanese eras key that read as eras; empty without the key.
std::vector<RegistryEra> RegistryJapaneseEras();

// The Japanese calendar: the registry's days with the calendar API's names
// (JapaneseEraSpans). Null when neither gives an era.
std::shared_ptr<const EraTableCalendar> CreateWindowsJapaneseEraCalendar(
    const std::wstring& localeName);

// A calendar of one era from 1 January of firstYear, whose year 1 that year is (the
// Gregorian calendar from 1, Taiwan's from 1912), named as the calendar API names its era in
// the locale. Null when the locale does not have the calendar.
std::shared_ptr<const EraTableCalendar> CreateWindowsOneEraCalendar(const std::wstring& localeName,
                                                                    unsigned calendarId,
                                                                    int firstYear);

}  // namespace youbi
