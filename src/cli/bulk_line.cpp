#include "cli/bulk_line.h"

#include <optional>

#include "cli/cli_date_time.h"
#include "cli/date_problem_text.h"
#include "cli/message_quote.h"
#include "cli/option_values.h"

namespace youbi {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

bool ReadBulkLine(std::string_view line, const EraList& eras, DateTime& value,
                  std::string& problem) {
    while (!line.empty() && (IsBlank(line.back()) || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    if (line.find_first_not_of(" \t") == std::string_view::npos) {
        problem = "empty line";
        return false;
    }
    // A time is the last word and the only one with a colon: no form of a date has one.
    std::optional<TimeOfDay> time;
    const std::size_t blank = line.find_last_of(" \t");
    if (blank != std::string_view::npos && line.find(':', blank + 1) != std::string_view::npos) {
        const std::string_view timeText = line.substr(blank + 1);
        TimeOfDay parsed{};
        if (!ParseTimeValue(timeText, parsed, problem)) {
            problem = "invalid time " + QuoteForMessage(timeText) + ": " + problem;
            return false;
        }
        time = parsed;
        line = line.substr(0, blank);
    }
    CivilDate date{};
    DateTextProblem fault;
    if (!ParseDateText(line, eras, date, fault)) {
        problem = EnglishProblemText(fault);
        return false;
    }
    value = ResolveDateTime(date, time, 0.0);
    return true;
}

}  // namespace youbi
