// The holiday list of youbi-format: one line per holiday of the given years, in date order,
// "YYYY-MM-DD", a tab and the holiday's name.
#pragma once

#include <string>

#include "cli/option_values.h"

namespace youbi {

std::string HolidayLines(YearRange years);

}  // namespace youbi
