#include "cli/bulk_line.h"

#include "cli/cli_date_time.h"
#include "cli/date_problem_text.h"
#include "cli/option_values.h"
#include "text/message_quote.h"

namespace youbi {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

constexpr std::string_view kIdeographicSpace = "\u3000";

}  // namespace

bool IsBlankLine(std::string_view line) {
    while (!line.empty()) {
        const char c = line.front();
        if (IsBlank(c) || c == '\r' || c == '\v' || c == '\f') {
            line.remove_prefix(1);
        } else if (line.starts_with(kIdeographicSpace)) {
            line.remove_prefix(kIdeographicSpace.size());
        } else {
            return false;
        }
    }
    return true;
}

bool ReadBulkLine(std::string_view line, const EraList& eras, PatternFields& fields,
                  std::string& problem) {
    while (!line.empty() && (IsBlank(line.back()) || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    // YYYY-MM-DD has no room for a time after it; it needs no look for one.
    const bool iso = line.size() == 10 && line[4] == '-' && line[7] == '-';
    // One look from the end finds the last blank and whether a colon follows it: a time is
    // the last word and the only one with a colon, as no form of a date has one.
    std::size_t blank = iso ? 0 : line.size();
    bool colon = false;
    while (blank > 0 && !IsBlank(line[blank - 1])) {
        colon = colon || line[blank - 1] == ':';
        --blank;
    }
    if (line.empty()) {
        problem = "empty line";
        return false;
    }
    TimeOfDay time{0, 0, 0, 0};
    if (blank > 0 && colon) {
        const std::string_view timeText = line.substr(blank);
        TimeOfDay parsed{};
        if (!ParseTimeValue(timeText, parsed, problem)) {
            problem = "invalid time " + QuoteForMessage(timeText) + ": " + problem;
            return false;
        }
        time = parsed;
        line = line.substr(0, blank - 1);
    }
    CivilDate date{};
    DateTextProblem fault;
    if (!ParseDateText(line, eras, date, fault)) {
        problem = EnglishProblemText(fault);
        return false;
    }
    fields = FieldsOfDate(date, time);
    return true;
}

}  // namespace youbi
