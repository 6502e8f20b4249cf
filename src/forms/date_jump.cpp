/*
 * Turns typed text or a date into an accepted date or a refusal message. The text overload settles
 * a blank clipboard and unreadable text itself, then passes the parsed date to the date overload,
 * where the year range is checked for both.
 */
#include "forms/date_jump.h"

#include "forms/year_cells.h"

namespace youbi {

DateJump DecideDateJump(std::string_view text, const EraList& eras, bool fromClipboard) {
    DateJump jump;
    if (fromClipboard && text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        jump.message = "クリップボードに日付の文字列がありません";
        return jump;
    }
    DateTextProblem problem;
    if (!ParseDateText(text, eras, jump.date, problem)) {
        jump.message = JapaneseProblemText(problem);
        return jump;
    }
    return DecideDateJump(jump.date);
}

DateJump DecideDateJump(CivilDate date) {
    DateJump jump;
    jump.date = date;
    if (jump.date.year < FirstYear || jump.date.year > LastYear) {
        jump.message = std::to_string(jump.date.year) + "年" + std::to_string(jump.date.month) +
                       "月" + std::to_string(jump.date.day) + "日は選べません（" +
                       std::to_string(FirstYear) + "年から" + std::to_string(LastYear) +
                       "年までの日付を指定してください）";
        return jump;
    }
    jump.ok = true;
    return jump;
}

void CalendarCellOfDay(std::int32_t firstCellDay, int day, int& column, int& row) {
    // With firstCellDay -2, day 5 has index 7: column 0, row 2. The day must not precede
    // firstCellDay, or the remainder turns negative.
    const std::int32_t index = day - firstCellDay;
    column = static_cast<int>(index % 7);
    row = static_cast<int>(index / 7) + 1;
}

}  // namespace youbi
