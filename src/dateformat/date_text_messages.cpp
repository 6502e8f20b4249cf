// What the window and youbi-format say when a date text cannot be read.
#include <string>

#include "calendar/date_time.h"
#include "dateformat/date_text.h"

namespace youbi {
namespace {

// Indexed by weekday, 1 for Sunday to 7 for Saturday; index 0 is only a filler.
constexpr const char* kJapaneseWeekdays[8] = {"",       "日曜日", "月曜日", "火曜日",
                                              "水曜日", "木曜日", "金曜日", "土曜日"};
// The article is part of the name, because the sentence continues straight after "is".
constexpr const char* kEnglishWeekdays[8] = {
    "", "a Sunday", "a Monday", "a Tuesday", "a Wednesday", "a Thursday", "a Friday", "a Saturday"};

// A weekday outside 1..7 gives an empty text instead of reading past the array.
const char* Pick(const char* const (&names)[8], int weekday) {
    return weekday >= 1 && weekday <= 7 ? names[weekday] : "";
}

// Used only for NoSuchDay, whose message needs a real year and month in the problem.
int LengthOfMonth(const DateTextProblem& problem) {
    return MonthLength(static_cast<std::uint16_t>(problem.year),
                       static_cast<std::uint16_t>(problem.month));
}

}  // namespace

// What `written` must hold depends on the fault: the era's name for UnknownEra and EraYearZero,
// the weekday's text for UnknownWeekday, and otherwise the date or the part of it that the
// sentence is about.
std::string JapaneseProblemText(const DateTextProblem& problem) {
    const std::string& written = problem.written;
    switch (problem.fault) {
        case DateTextFault::NotADate:
            return "日付として読めません（2024/5/6、令和6年5月6日 のように書いてください）";
        case DateTextFault::TooLong:
            return "日付としては長すぎます";
        case DateTextFault::UnknownEra:
            return "「" + written + "」という元号はありません";
        case DateTextFault::EraYearZero:
            return written + "0年はありません（" + written + "の最初の年は元年です）";
        case DateTextFault::YearOutOfRange:
            return written + " の年は 1 年から 9999 年の範囲にありません";
        case DateTextFault::MonthOutOfRange:
            return written + " の " + std::to_string(problem.month) + "月はありません";
        // The year and month are printed from the numbers, not from the written text: year 2023,
        // month 2 and a length of 28 end the message with 2023年2月は28日までです.
        case DateTextFault::NoSuchDay:
            return written + " という日はありません（" + std::to_string(problem.year) + "年" +
                   std::to_string(problem.month) + "月は" + std::to_string(LengthOfMonth(problem)) +
                   "日までです）";
        case DateTextFault::UnknownWeekday:
            return "「" + written + "」は曜日として読めません";
        case DateTextFault::WrongWeekday:
            // The weekday here is the one the date really falls on, not the one that was written.
            return written + " は" + Pick(kJapaneseWeekdays, problem.weekday) + "です";
    }
    // Reached only by a value that is none of the cases above; the message is then empty.
    return {};
}

// Takes the same problem as the Japanese version but says less: the range and day faults leave out
// the written text and the numbers.
std::string EnglishProblemText(const DateTextProblem& problem) {
    const std::string& written = problem.written;
    switch (problem.fault) {
        case DateTextFault::NotADate:
            return "expected a date such as 2024-05-06, 2024/5/6, 20240506 or 令和6年5月6日";
        case DateTextFault::TooLong:
            return "too long for a date";
        case DateTextFault::UnknownEra:
            return "unknown era \"" + written + "\"";
        case DateTextFault::EraYearZero:
            return "no year 0 in an era (the first year of " + written + " is 1, 元年)";
        case DateTextFault::YearOutOfRange:
            return "year outside 1..9999";
        case DateTextFault::MonthOutOfRange:
            return "month outside 1..12";
        case DateTextFault::NoSuchDay:
            return "no such day in that month";
        case DateTextFault::UnknownWeekday:
            return "unknown weekday \"" + written + "\"";
        case DateTextFault::WrongWeekday:
            // Weekday 2 ends the sentence with "is a Monday".
            return written + " is " + Pick(kEnglishWeekdays, problem.weekday);
    }
    return {};
}

}  // namespace youbi
