// What the window says when a date text cannot be read.
#include <string>

#include "calendar/date_text.h"
#include "calendar/date_time.h"
#include "text/message_quote.h"

namespace youbi {
namespace {

constexpr const char* kJapaneseWeekdays[8] = {"",       "日曜日", "月曜日", "火曜日",
                                              "水曜日", "木曜日", "金曜日", "土曜日"};

const char* WeekdayName(int weekday) {
    return weekday >= 1 && weekday <= 7 ? kJapaneseWeekdays[weekday] : "";
}

int LengthOfMonth(const DateTextProblem& problem) {
    return MonthLength(static_cast<std::uint16_t>(problem.year),
                       static_cast<std::uint16_t>(problem.month));
}

}  // namespace

std::string JapaneseProblemText(const DateTextProblem& problem) {
    // What the user wrote is outside text: its controls are written out, so that none can
    // reverse the message or break its line.
    const std::string written = EscapeForMessage(problem.written);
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
        case DateTextFault::NoSuchDay:
            return written + " という日はありません（" + std::to_string(problem.year) + "年" +
                   std::to_string(problem.month) + "月は" + std::to_string(LengthOfMonth(problem)) +
                   "日までです）";
        case DateTextFault::UnknownWeekday:
            return "「" + written + "」は曜日として読めません";
        case DateTextFault::WrongWeekday:
            return written + " は" + WeekdayName(problem.weekday) + "です";
    }
    return {};
}

}  // namespace youbi
