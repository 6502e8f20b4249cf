// The holiday list of youbi-format: one line per holiday of the given years, in date order,
// "YYYY-MM-DD", a tab, the holiday's name, a tab and how sure it is (確定, 推定 or 独自).
#pragma once

#include <string>

#include "calendar/holiday_book.h"
#include "calendar/holiday_list.h"
#include "cli/option_values.h"

namespace youbi {

std::string HolidayLines(const HolidayBook& book, YearRange years, bool withOwn);

// "YYYY-MM-DD".
std::string IsoDateText(CivilDate date);

// Each day of the list's years on which the list and the holiday law disagree, one line
// each: the date, a tab, the list's name, a tab, the law's name ("-" for no holiday). Years
// outside the law's 1948..2099 are not compared.
std::string HolidayListDifferences(const HolidayList& list);

}  // namespace youbi
