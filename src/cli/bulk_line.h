// One line of the input of youbi-format --dates-from: a date in any form that the date text
// reader takes, optionally followed by a blank and a time HH:MM[:SS[.mmm]].
#pragma once

#include <string>
#include <string_view>

#include "calendar/date_text.h"
#include "calendar/date_time.h"
#include "dateformat/date_pattern.h"

namespace youbi {

// Whether the line, without its line end, holds nothing but blanks (space, tab, carriage
// return, vertical tab, form feed, the ideographic space U+3000), or nothing at all. Such a
// line is no date, but it is no mistake either: a file often ends in one, and its output line
// is left empty, so that output lines stay aligned with the input lines.
bool IsBlankLine(std::string_view line);

// The line without its line end, read into what writing a pattern needs: the date and time
// go to the formatter as fields, never through a day serial. False and the problem in one
// line of English when it holds no date (a blank line neither).
bool ReadBulkLine(std::string_view line, const EraList& eras, PatternFields& fields,
                  std::string& problem);

}  // namespace youbi
