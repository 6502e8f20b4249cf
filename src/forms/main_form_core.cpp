/*
 * Turns the user's actions on the main window into changes of one state and tells the view what to
 * show. The year and month grids settle which month is laid out, the calendar's current cell then
 * names the selected day, and the date texts are rendered from that day. Moves made by code pass
 * through MoveGrid, which runs the same handlers as a click. Changed patterns and options are
 * marked as waiting and written to the store after a delay, at closing or on destruction.
 * FormCreate has to come first, because it builds the calendar that the handlers and the paint
 * queries use.
 */
#include "forms/main_form_core.h"

#include <utility>

#include "dateformat/locale_tables.h"
#include "forms/cell_speech.h"
#include "forms/date_jump.h"
#include "forms/date_text_patterns.h"
#include "forms/own_days_form.h"
#include "forms/pasted_text.h"
#include "forms/window_holidays.h"
#include "forms/year_cells.h"
#include "locale/date_locale.h"
#include "locale/japanese_eras.h"

namespace youbi {

namespace {

constexpr int kCalendarColumns = 7;
// One header row and six rows of days: a month of 31 days that starts in the last column needs all
// six, 1 + 4 * 7 + 2.
constexpr int kCalendarRows = 7;
constexpr int kCalendarFixedRows = 1;

bool InCalendar(int column, int row) {
    return column >= 0 && column < kCalendarColumns && row >= 0 && row < kCalendarRows;
}

}  // namespace

// The calendar grid's texts as the month grid model writes them; each change is told to the
// view.
class TMainFormCore::CalendarCells final : public CellTextSink {
  public:
    explicit CalendarCells(MainFormView& view) : view_(view) {}

    void SetCellText(int column, int row, const std::string& text) override {
        // Checked before the index is formed: column 7 of row 0 would otherwise land on column 0
        // of row 1.
        if (!InCalendar(column, row)) {
            return;
        }
        // Stored row by row: column 2 of row 3 is element 3 * 7 + 2 = 23.
        std::string& stored = texts_[static_cast<std::size_t>(row * kCalendarColumns + column)];
        if (stored == text) {
            return;
        }
        stored = text;
        view_.CalendarCellChanged(column, row);
    }

    const std::string& Text(int column, int row) const {
        // Static because the function returns a reference, which must outlive the call for a
        // position outside the grid too.
        static const std::string kNone;
        return InCalendar(column, row)
                   ? texts_[static_cast<std::size_t>(row * kCalendarColumns + column)]
                   : kNone;
    }

  private:
    MainFormView& view_;
    std::array<std::string, kCalendarColumns * kCalendarRows> texts_;
};

TMainFormCore::TMainFormCore(MainFormView& view, ClockFunction clock,
                             std::shared_ptr<FormValueStore> store)
    : view_(view),
      clock_(clock ? std::move(clock) : ClockFunction(ReadLocalClock)),
      store_(std::move(store)),
      cells_(std::make_unique<CalendarCells>(view)),
      patterns_(std::make_unique<DateTextPatterns>()) {
    // Without a store these defaults stay in force; with one, FormCreate replaces them by what it
    // reads.
    state_.values = DefaultFormValues();
}

TMainFormCore::~TMainFormCore() {
    // What is still waiting goes to the store, without a message: the window is gone.
    if (store_ && waiting_.any()) {
        // The store is called directly, since WriteValues could start a timer or show a message
        // through the view.
        static_cast<void>(store_->Write(state_.values, waiting_, kSettingsFinalLockWait));
    }
}

void TMainFormCore::FormCreate() {
    // The names are copied before ApplyOptions runs ApplyShortDayNames on the same tables, which
    // gets this copy as its last argument. Days count from 1 to 7, so element 0 is not filled
    // here.
    const DateLocaleTables& tables = DateLocale();
    for (std::size_t day = 1; day <= 7; ++day) {
        savedDayNames_[day] = tables.ShortWeekdayNames[day];
    }
    if (store_) {
        state_.values = store_->Read(DefaultFormValues());
    }
    // The state already holds these values, so a change event raised by a control stops at the
    // equality test in PatternChanged or CheckToggled.
    for (std::size_t n = 0; n < kDateTextCount; ++n) {
        view_.SetPatternText(n, state_.values.patterns[n]);
    }
    for (FormCheck check :
         {FormCheck::ShowHint, FormCheck::EnglishDayNames, FormCheck::ShowHolidays}) {
        view_.SetChecked(check, state_.values.Checked(check));
    }
    view_.ShowPage(state_.page);
    // This renders the texts for the initial selectedDate of 0; the UpdateDateTexts below replaces
    // them once the real day is known.
    ApplyOptions();

    state_.selectedDate = clock_();
    // The calendar must exist before the grids are moved, because the click handlers read and
    // rebuild it.
    calendar_ = std::make_unique<TCalendar>(*cells_, state_.selectedDate);
    // Each move of a current cell in here runs GridYearClick, which may rebuild the calendar
    // for the intermediate month the grids name at that moment.
    SyncYearMonthSelection();
    // The selected day is that of the current cell, column 0 of row 1 at start-up, and not the
    // clock's day.
    state_.selectedDate = DateOfCurrentCalendarCell();
    UpdateDateTexts();
    LoadHolidayFiles(false);
    // Only the user's changes from here on are kept.
    created_ = true;
}

void TMainFormCore::FormClose() {
    // Stopped before the write, not after it: a busy store makes WriteValues start this timer
    // again, and a later stop would cancel that retry.
    view_.StopTimer(FormTimer::SettingsWrite);
    if (store_ && waiting_.any()) {
        // While another window writes, what waits is written when the window is gone.
        WriteValues(kSettingsLockWait, true);
    }
}

void TMainFormCore::SyncYearMonthSelection() {
    // The target is taken apart first, because the moves below overwrite selectedDate on their
    // way.
    const CivilDate date = SplitDate(state_.selectedDate);
    std::int32_t column = 0;
    std::int32_t row = 0;
    // A year the grid does not hold leaves the year cell where it is, and only the month follows
    // the date.
    if (YearToCell(date.year, column, row)) {
        MoveGrid(FormGrid::Year, {column, state_.yearCell.row});
        MoveGrid(FormGrid::Year, {column, row});
    }
    MoveGrid(FormGrid::Month, {0, date.month - 1});
}

// A move made by the window itself: the grid raises its click as for the user's selection.
void TMainFormCore::MoveGrid(FormGrid grid, GridCell cell) {
    // A cell that is already current returns at once, without running the click handler. Callers
    // therefore can't count on the handler having set selectedDate. For the month grid only the
    // row counts. The state is set before the handler runs, since the handlers read the cell from
    // state_.
    switch (grid) {
        case FormGrid::Year:
            if (cell == state_.yearCell) {
                return;
            }
            state_.yearCell = cell;
            break;
        case FormGrid::Month:
            if (cell.row == state_.monthRow) {
                return;
            }
            state_.monthRow = cell.row;
            break;
        case FormGrid::Calendar:
            if (cell == state_.calendarCell) {
                return;
            }
            state_.calendarCell = cell;
            break;
    }
    view_.SetCurrentCell(grid, cell);
    if (grid == FormGrid::Calendar) {
        GridCalendarClick();
    } else {
        GridYearClick(grid);
    }
}

void TMainFormCore::GridClick(FormGrid grid, GridCell current) {
    // Unlike MoveGrid, this has no equality test: a click on the month that is already current
    // must still turn to the day page. The view is not told of the cell, since its own grid
    // reported it.
    switch (grid) {
        case FormGrid::Year:
            state_.yearCell = current;
            GridYearClick(grid);
            break;
        case FormGrid::Month:
            state_.monthRow = current.row;
            GridYearClick(grid);
            break;
        case FormGrid::Calendar:
            // The header row is never current.
            if (current.row < kCalendarFixedRows) {
                return;
            }
            state_.calendarCell = current;
            GridCalendarClick();
            break;
    }
}

void TMainFormCore::GridMouseUp(FormGrid grid, FormMouseButton button) {
    if (grid == FormGrid::Year) {
        GridYearMouseUp(button);
    } else {
        // The month grid comes here too; GridCalendarMouseUp tells it apart by the sender and does
        // nothing for it.
        GridCalendarMouseUp(grid, button);
    }
}

void TMainFormCore::GridContextKey(FormGrid grid) {
    // The month grid's right click does nothing, so its menu key does nothing either.
    if (grid != FormGrid::Month) {
        GridMouseUp(grid, FormMouseButton::Right);
    }
}

DateTime TMainFormCore::DateOfCurrentCalendarCell() const {
    return static_cast<DateTime>(
        calendar_->DayAt(state_.calendarCell.column, state_.calendarCell.row).serial);
}

void TMainFormCore::ShowSelectedMonth() {
    const CivilDate shown = SplitDate(state_.selectedDate);
    const auto year =
        static_cast<std::uint16_t>(CellToYear(state_.yearCell.column, state_.yearCell.row));
    const auto month = static_cast<std::uint16_t>(state_.monthRow + 1);
    // Compared with the selected day's month, not with the one laid out, so a calendar that shows
    // another month can be left standing. ShowDate makes up for that case.
    if (year == shown.year && month == shown.month) {
        return;
    }
    // The first of the month only serves to lay out the calendar; the day under the current cell
    // replaces it below.
    state_.selectedDate = MakeDate(year, month, 1);
    calendar_->ShowMonth(state_.selectedDate);
    // The calendar's current cell stays put, so the same position names a day of the new
    // layout, possibly one of a neighbouring month.
    state_.selectedDate = DateOfCurrentCalendarCell();
    UpdateDateTexts();
}

void TMainFormCore::GridYearClick(FormGrid sender) {
    ShowSelectedMonth();
    // A year click leaves the page as it is. Month moves made through MoveGrid turn the page as
    // well, which changes nothing when the day page is already active.
    if (sender == FormGrid::Month) {
        SetActivePage(FormPage::Day);
    }
}

void TMainFormCore::GridCalendarClick() {
    // A day of a neighbouring month can be selected this way. The year and month grids and the
    // layout stay, so selectedDate may lie outside the month they name.
    state_.selectedDate = DateOfCurrentCalendarCell();
    UpdateDateTexts();
}

void TMainFormCore::GridCalendarMouseUp(FormGrid sender, FormMouseButton button) {
    if (button != FormMouseButton::Right) {
        return;
    }
    if (sender == FormGrid::Calendar) {
        SetActivePage(FormPage::YearMonth);
    }
}

void TMainFormCore::GridYearMouseUp(FormMouseButton button) {
    if (button != FormMouseButton::Right) {
        return;
    }
    // Look and Speech read this flag at each call, so repainting is enough to switch the year
    // cells.
    state_.eraYears = !state_.eraYears;
    view_.RepaintGrid(FormGrid::Year, true);
}

void TMainFormCore::PageChosen(FormPage page) {
    // The view is not told, as the user's choice came from its own page control; SetActivePage is
    // the way for changes made by the core.
    state_.page = page;
}

void TMainFormCore::SetActivePage(FormPage page) {
    if (state_.page == page) {
        return;
    }
    state_.page = page;
    view_.ShowPage(page);
}

void TMainFormCore::ApplyOptions() {
    view_.SetHintsShown(state_.values.showHint);
    // The order matters: the day names are set, the patterns are told of it, and only then are the
    // texts rendered. Otherwise the texts could still carry the former names.
    ApplyShortDayNames(DateLocale(), state_.values.englishDayNames, savedDayNames_);
    patterns_->SourceChanged();
    UpdateDateTexts();
}

void TMainFormCore::UpdateDateTexts() {
    // Only a pattern whose text changed is compiled again.
    for (std::size_t n = 0; n < kDateTextCount; ++n) {
        patterns_->SetPattern(static_cast<int>(n), state_.values.patterns[n]);
    }
    // Kept in the state because DateTextClicked copies from here, so the clipboard gets exactly
    // the text that was last shown.
    state_.texts = patterns_->Texts(state_.selectedDate);
    view_.SetDateTexts(state_.texts);
}

void TMainFormCore::DateTextClicked(std::size_t index) {
    if (index >= kDateTextCount) {
        return;
    }
    CopyText(state_.texts[index]);
}

void TMainFormCore::CopyText(const std::string& text) {
    if (!view_.SetClipboardText(text)) {
        view_.ShowMessage("クリップボードを開くことができません");
        return;
    }
    // Reached only after a successful copy; when the clipboard can't be taken, the window stays
    // open in pick mode as well.
    if (pickMode_) {
        view_.CloseWindow();
    }
}

void TMainFormCore::UseHolidayFiles(HolidayFilePaths paths) {
    // Kept twice: holidayFilesGiven_ also records that paths were given at all, which
    // LoadHolidayFiles tests, while holidayFiles_ can be read without that test. The copy has to
    // come before the move.
    holidayFiles_ = paths;
    holidayFilesGiven_ = std::move(paths);
}

void TMainFormCore::LoadHolidayFiles(bool repaint) {
    if (!holidayFilesGiven_) {
        return;
    }
    std::string message = LoadWindowHolidays(*holidayFilesGiven_, JapaneseEras());
    // FormCreate passes false and loads without a repaint; a change on disk passes true, since the
    // cells' looks depend on the holidays.
    if (repaint) {
        view_.RepaintGrid(FormGrid::Calendar, false);
    }
    // The same problems are said once, not at every save of the file.
    if (!message.empty() && message != holidayMessage_) {
        view_.ShowMessage(message);
    }
    // An empty message is stored as well, so a problem that was cured and then returns is told
    // again.
    holidayMessage_ = std::move(message);
}

void TMainFormCore::HolidayFilesChanged() {
    LoadHolidayFiles(true);
}

void TMainFormCore::EditOwnDaysClicked() {
    if (holidayFiles_.ownDays.empty()) {
        view_.ShowMessage("独自の休日のファイルを置くフォルダーがわかりません");
        return;
    }
    // A value here is the text of a problem; no value means the file can be opened.
    if (const std::optional<std::string> problem = PrepareOwnDaysFile(holidayFiles_.ownDays)) {
        view_.ShowMessage(*problem);
        return;
    }
    view_.OpenTextFile(holidayFiles_.ownDays);
}

DayCountAnswer TMainFormCore::DayCount(std::string_view input, DayCountMode mode) const {
    const CivilDate selected = SplitDate(state_.selectedDate);
    const CivilDate today = SplitDate(clock_());
    // The callback renders the texts for another date from the same patterns and leaves
    // state_.texts, the shown ones, untouched.
    return CountDays(selected, input, mode, today, WindowHolidays(), JapaneseEras(),
                     [this](CivilDate date) {
                         return patterns_->Texts(MakeDate(date.year, date.month, date.day));
                     });
}

void TMainFormCore::DayCountCopied(const std::string& text) {
    CopyText(text);
}

bool TMainFormCore::DayCountAccepted(std::string_view input, DayCountMode mode) {
    const DayCountAnswer answer = DayCount(input, mode);
    // Two refusals are possible: input without a target date, with a general prompt if the answer
    // names no problem, and a date that DecideDateJump turns down. In both cases the calendar has
    // not moved yet.
    if (!answer.target) {
        view_.ShowMessage(answer.problem.empty() ? "日付か日数を入力してください" : answer.problem);
        return false;
    }
    const DateJump jump = DecideDateJump(*answer.target);
    if (!jump.ok) {
        view_.ShowMessage(jump.message);
        return false;
    }
    ShowDate(jump.date);
    return true;
}

void TMainFormCore::PatternChanged(std::size_t index, std::string_view text) {
    if (index >= kDateTextCount || state_.values.patterns[index] == text) {
        return;
    }
    // Stored before the texts are rendered, because UpdateDateTexts takes the patterns from the
    // state.
    state_.values.patterns[index] = std::string(text);
    UpdateDateTexts();
    ValueChanged(PatternValue(index));
}

void TMainFormCore::CheckToggled(FormCheck check, bool checked) {
    if (state_.values.Checked(check) == checked) {
        return;
    }
    state_.values.SetChecked(check, checked);
    // Switching the holidays changes no cell text, so CalendarCellChanged isn't raised and the
    // grid needs its own repaint. The new value is already set, as Look reads it.
    if (check == FormCheck::ShowHolidays) {
        view_.RepaintGrid(FormGrid::Calendar, false);
    }
    ApplyOptions();
    ValueChanged(CheckValue(check));
}

void TMainFormCore::LocaleChanged() {
    patterns_->SourceChanged();
}

void TMainFormCore::VersionClicked() {
    view_.OpenInfoWindow();
}

bool TMainFormCore::ShortcutPressed(FormShortcut shortcut, bool focusInPatternEdit) {
    switch (shortcut) {
        case FormShortcut::PasteDate:
            // A pattern edit keeps Ctrl+V for itself.
            if (focusInPatternEdit) {
                return false;
            }
            JumpToDateText(view_.ClipboardText(), true);
            // True even when the clipboard held no date: the key was used and JumpToDateText has
            // shown its message.
            return true;
        case FormShortcut::EnterDate:
            view_.OpenDateEntry(std::string());
            return true;
        case FormShortcut::CountDays:
            view_.OpenDayCount();
            return true;
    }
    return false;
}

void TMainFormCore::DateEntered(std::string_view text) {
    // A text that names no date comes back for correction.
    if (!JumpToDateText(text, false)) {
        view_.OpenDateEntry(std::string(text));
    }
}

bool TMainFormCore::JumpToDateText(std::string_view text, bool fromClipboard) {
    const DateJump jump = DecideDateJump(DateReaderInput(text), JapaneseEras(), fromClipboard);
    // A refused text leaves the grids and the selected date as they were.
    if (!jump.ok) {
        view_.ShowMessage(jump.message);
        return false;
    }
    ShowDate(jump.date);
    return true;
}

void TMainFormCore::ShowDate(const CivilDate& date) {
    // The grids move as a user would move them, each step raising its click handler.
    std::int32_t yearColumn = 0;
    std::int32_t yearRow = 0;
    // The result is not tested: the year must be one the year grid holds, and both callers pass
    // only dates that DecideDateJump accepted.
    YearToCell(date.year, yearColumn, yearRow);
    MoveGrid(FormGrid::Year, {yearColumn, state_.yearCell.row});
    MoveGrid(FormGrid::Year, {yearColumn, yearRow});
    MoveGrid(FormGrid::Month, {0, date.month - 1});
    const DateTime day = MakeDate(date.year, date.month, date.day);
    // The month handler leaves the calendar alone while the selected day already lay in
    // the chosen month, showing it as a neighbouring month's day.
    if (!calendar_->Shows(date.year, date.month)) {
        calendar_->ShowMonth(MakeDate(date.year, date.month, 1));
    }
    int column = 0;
    int row = 0;
    // Has to follow the layout above, because the day's position depends on which day the first
    // cell holds.
    CalendarCellOfDay(calendar_->FirstCellDay(), date.day, column, row);
    MoveGrid(FormGrid::Calendar, {column, state_.calendarCell.row});
    MoveGrid(FormGrid::Calendar, {column, row});
    // Set here in any case: if the wanted cell was already current, MoveGrid ran no click handler
    // and selectedDate could still be the day of an earlier layout.
    state_.selectedDate = day;
    UpdateDateTexts();
    SetActivePage(FormPage::Day);
}

void TMainFormCore::ValueChanged(FormValue value) {
    // Until FormCreate has finished nothing is marked, so values just read from the store are not
    // written back.
    if (!created_ || !store_) {
        return;
    }
    Mark(waiting_, value);
    // Every change starts the wait again: the write follows the end of a burst.
    view_.StartTimer(FormTimer::SettingsWrite, kSettingsWriteDelayMs);
}

void TMainFormCore::TimerFired(FormTimer timer) {
    // Nothing may be waiting any more when the timer fires, for instance after FormClose has
    // written it.
    if (timer == FormTimer::SettingsWrite && store_ && waiting_.any()) {
        WriteValues(kSettingsLockWait, true);
    }
}

bool TMainFormCore::WriteValues(std::chrono::milliseconds lockWait, bool mayReport) {
    // Needs a store, which the callers check. Only the marked values are named as changed, and the
    // marks are cleared solely on success, so a busy or failed write loses none of them.
    const SettingsWrite write = store_->Write(state_.values, waiting_, lockWait);
    switch (write.outcome) {
        case SettingsWrite::Outcome::Written:
            waiting_.reset();
            return true;
        case SettingsWrite::Outcome::Busy:
            // Another window is writing: again in a moment, with the values of that moment.
            view_.StartTimer(FormTimer::SettingsWrite, kSettingsRetryDelayMs);
            return false;
        case SettingsWrite::Outcome::Failed:
            break;
    }
    // The changes stay waiting: the next change or the close tries again, silently.
    if (mayReport && !reported_) {
        reported_ = true;
        view_.ShowMessage(SettingsNotSavedMessage(write.reason));
    }
    return false;
}

CellLook TMainFormCore::Look(FormGrid grid, int column, int row, bool selected) const {
    switch (grid) {
        case FormGrid::Year:
            // A null pattern stands for Western years. The clock is read anew for each cell, so a
            // repaint after midnight goes by the new day.
            return YearCellLook(column, row, selected,
                                state_.eraYears ? &patterns_->EraYearCell() : nullptr, clock_());
        case FormGrid::Month:
            return MonthCellLook(row, selected, clock_());
        case FormGrid::Calendar:
            break;
    }
    // The header row is answered apart, by column alone; DayAt is asked only for the rows of days.
    if (row < kCalendarFixedRows) {
        return CalendarHeaderLook(calendar_->HeaderAt(column), selected);
    }
    return CalendarDayLook(calendar_->DayAt(column, row), selected, clock_(),
                           state_.values.showHolidays);
}

std::string TMainFormCore::Speech(FormGrid grid, int column, int row) const {
    switch (grid) {
        case FormGrid::Year:
            return YearCellSpeech(CellToYear(column, row),
                                  state_.eraYears ? &patterns_->EraYearSpeech() : nullptr);
        case FormGrid::Month:
            return MonthCellSpeech(row);
        case FormGrid::Calendar:
            break;
    }
    if (row < kCalendarFixedRows) {
        return std::string(JapaneseWeekdayName(calendar_->WeekdayOfColumn(column)));
    }
    // With the holidays switched off a null function is passed, so the spoken text follows the
    // same option as the painted cell.
    return CalendarCellSpeech(calendar_->DayAt(column, row),
                              state_.values.showHolidays ? WindowHolidaySpeech : nullptr);
}

std::string TMainFormCore::CalendarHint(int column, int row) const {
    if (row < kCalendarFixedRows) {
        return {};
    }
    return CalendarDayHint(calendar_->DayAt(column, row), state_.values.showHolidays);
}

const std::string& TMainFormCore::CalendarCellText(int column, int row) const {
    // For a cell of the grid this refers to the stored text itself, so it changes with the next
    // write to that cell and must not outlive the core.
    return cells_->Text(column, row);
}

}  // namespace youbi
