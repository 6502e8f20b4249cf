// What youbi-format says, in English, when a date text cannot be read.
#pragma once

#include <string>

#include "calendar/date_text.h"

namespace youbi {

// One line: "\"2024/5/6\" is a Monday", "no such day in that month", "unknown era \"X\"". Text from
// the input is always quoted (QuoteForMessage).
std::string EnglishProblemText(const DateTextProblem& problem);

}  // namespace youbi
