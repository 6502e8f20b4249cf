/*
 * Maps each fault of the date text reader to a short English phrase without a line end, so that
 * callers can put their own context in front of it. Faults that concern a piece of the input
 * include that piece as it was written.
 */
#include "cli/date_problem_text.h"

#include "text/message_quote.h"

namespace youbi {
namespace {

// Indexed by weekday number, 1 for Sunday to 7 for Saturday, so 2 gives "a Monday". Entry 0 only
// fills the gap.
constexpr const char* kWeekdays[8] = {
    "", "a Sunday", "a Monday", "a Tuesday", "a Wednesday", "a Thursday", "a Friday", "a Saturday"};

}  // namespace

// The switch has no default; a value outside the listed faults falls through to the empty text at
// the end.
std::string EnglishProblemText(const DateTextProblem& problem) {
    switch (problem.fault) {
        case DateTextFault::NotADate:
            return "expected a date such as 2024-05-06, 2024/5/6, 20240506 or 令和6年5月6日";
        case DateTextFault::TooLong:
            return "too long for a date";
        case DateTextFault::UnknownEra:
            return "unknown era " + QuoteForMessage(problem.written);
        case DateTextFault::EraYearZero:
            return "no year 0 in an era (the first year of " + problem.written + " is 1, 元年)";
        case DateTextFault::YearOutOfRange:
            return "year outside 1..9999";
        case DateTextFault::MonthOutOfRange:
            return "month outside 1..12";
        case DateTextFault::NoSuchDay:
            return "no such day in that month";
        case DateTextFault::UnknownWeekday:
            return "unknown weekday " + QuoteForMessage(problem.written);
        case DateTextFault::WrongWeekday:
            // Blanks inside the date are read as blanks, so the date as written may hold a
            // carriage return or a tab.
            return QuoteForMessage(problem.written) + " is " +
                   (problem.weekday >= 1 && problem.weekday <= 7 ? kWeekdays[problem.weekday] : "");
    }
    return {};
}

}  // namespace youbi
