// The month grid model's cells for one month as text: seven lines, cells separated by tabs.
#pragma once

#include <string>

#include "cli/option_values.h"

namespace youbi {

std::string MonthGridText(YearMonth month);

}  // namespace youbi
