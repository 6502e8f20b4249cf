// The text youbi-format prints for its patterns: one line per pattern.
#pragma once

#include <string>
#include <vector>

#include "calendar/date_time.h"
#include "dateformat/locale_tables.h"

namespace youbi {

// Each pattern rendered and ended with a newline; the five default patterns when `patterns`
// is empty.
std::string PatternLines(const DateLocaleTables& tables, const std::vector<std::string>& patterns,
                         DateTime value);

}  // namespace youbi
