// One line of the input of youbi-format --dates-from: a date in any form that the date text
// reader takes, optionally followed by a blank and a time HH:MM[:SS[.mmm]].
#pragma once

#include <string>
#include <string_view>

#include "calendar/date_time.h"
#include "dateformat/date_text.h"

namespace youbi {

// The line without its line end. False and the problem in one line of English when it holds
// no date (an empty line neither).
bool ReadBulkLine(std::string_view line, const EraList& eras, DateTime& value,
                  std::string& problem);

}  // namespace youbi
