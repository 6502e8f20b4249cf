// The main window without a toolkit. TMainFormCore holds everything the window knows (the
// year grid's mode and current cell, the chosen month, the shown month, the calendar's
// current cell and the selected date, the page, the five patterns and the three options),
// has one function for each thing the user does, and tells a MainFormView what to show.
// A front end (Qt, Win32) turns its events into these calls and paints what it is told; it
// decides nothing itself.
//
// The three grids behave as the platform's string grid: a grid raises its click when the
// user selects a cell (the release of a left press or drag over the non-fixed cells, a
// navigation key, a wheel notch) and its mouse-up on every release of a button. The front
// end's grid keeps its own current cell while a drag is under way (string_grid_geometry.h
// has the rules for keys, wheel and drag steps) and reports the cell that is current when
// it raises the click.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_time.h"
#include "calendar/holiday_files.h"
#include "calendar/month_grid.h"
#include "forms/day_count_form.h"
#include "forms/day_name_option.h"
#include "forms/form_values.h"
#include "forms/grid_paint_rules.h"
#include "forms/string_grid_geometry.h"
#include "settings/settings_file.h"

namespace youbi {

class DateTextPatterns;

enum class FormGrid { Year, Month, Calendar };

// By page index, as the page control orders them.
enum class FormPage { YearMonth = 0, Day = 1, Config = 2 };

enum class FormMouseButton { Left, Right, Middle };

enum class FormTimer {
    SettingsWrite,  // single shot: the settings are written when it fires
};

// The keys the window itself takes, wherever the focus is.
enum class FormShortcut {
    PasteDate,  // Ctrl+V: the date on the clipboard
    EnterDate,  // Ctrl+G: the entry "日付を入力"
    CountDays,  // Ctrl+D: the dialog "日数計算" from the selected day
};

// What the window shows. The core calls these while it handles an action; none of them may
// call back into the core.
class MainFormView {
  public:
    virtual ~MainFormView() = default;

    // Shows the page. When a control of the page that goes out of sight held the keyboard
    // focus, the focus goes to the first grid of the new page (GridYear, GridCalendar).
    virtual void ShowPage(FormPage page) = 0;
    // Moves a grid's current cell, repainting the old and the new cell; the grid raises no
    // click for it (the core runs what the click would run).
    virtual void SetCurrentCell(FormGrid grid, GridCell cell) = 0;
    // The calendar's model wrote a cell: its text for screen readers and its look changed.
    virtual void CalendarCellChanged(int column, int row) = 0;
    // Every cell of the grid looks different; `now` repaints before returning.
    virtual void RepaintGrid(FormGrid grid, bool now) = 0;
    // The five date texts, Label1 first, exactly as they are to be drawn and copied.
    virtual void SetDateTexts(const std::array<std::string, kDateTextCount>& texts) = 0;
    // Start-up puts the kept values into the controls; the controls' change events that this
    // raises are harmless.
    virtual void SetPatternText(std::size_t index, const std::string& text) = 0;
    virtual void SetChecked(FormCheck check, bool checked) = 0;
    // One switch for every hint of the window; off also hides a hint that is up.
    virtual void SetHintsShown(bool shown) = 0;
    // An error box with the application's title, a stop icon and OK; modal, returns when it
    // is closed. The text is plain text: it may hold outside text and is never markup.
    virtual void ShowMessage(const std::string& text) = 0;
    // Replaces the clipboard's contents with the text; false when the clipboard could not be
    // taken, which leaves it as it was.
    virtual bool SetClipboardText(const std::string& text) = 0;
    // The plain text on the clipboard, empty when there is none.
    virtual std::string ClipboardText() = 0;
    // Opens the one-line entry "日付を入力" holding `text`, all of it selected. When the user
    // accepts it, the front end calls DateEntered with the typed text.
    virtual void OpenDateEntry(const std::string& text) = 0;
    // The modal information window; returns once it is closed.
    virtual void OpenInfoWindow() = 0;
    // A timer that calls TimerFired once after `milliseconds`; starting it again restarts it.
    virtual void StartTimer(FormTimer timer, int milliseconds) = 0;
    virtual void StopTimer(FormTimer timer) = 0;

    // --- holidays, counting and picking; a front end without them keeps these defaults ---
    // Opens the dialog "日数計算"; it asks the core (DayCount) at every change of its input.
    virtual void OpenDayCount() {}
    // Opens the file in the user's own program for it (the desktop's default for text).
    virtual void OpenTextFile(const std::filesystem::path& /*path*/) {}
    // Closes the main window, ending the run (pick mode, once a text is copied).
    virtual void CloseWindow() {}
};

// Where the window's values are kept between runs.
class FormValueStore {
  public:
    virtual ~FormValueStore() = default;
    // The kept values, each missing or unreadable one from `defaults`.
    virtual FormValues Read(const FormValues& defaults) = 0;
    // Writes the values named in `changed` over what the store holds now (another window may
    // have written it since), waiting at most `lockWait` for another window's write to end.
    virtual SettingsWrite Write(const FormValues& values, FormValueSet changed,
                                std::chrono::milliseconds lockWait) = 0;
};

using ClockFunction = std::function<DateTime()>;

// How long a burst of typing may pause before the settings are written.
inline constexpr int kSettingsWriteDelayMs = 500;
// The longest the window's thread waits while another window writes the settings; the write
// is then tried again from the timer, after kSettingsRetryDelayMs.
inline constexpr std::chrono::milliseconds kSettingsLockWait{50};
inline constexpr int kSettingsRetryDelayMs = 100;
// Once the window is gone nothing waits on it: the last write may wait this long.
inline constexpr std::chrono::milliseconds kSettingsFinalLockWait{10000};

// Everything the window knows, for the front end to read and for tests.
struct MainFormState {
    GridCell yearCell{0, 0};      // GridYear's current cell: the chosen year
    int monthRow = 0;             // GridMonth's current row: the chosen month − 1
    bool eraYears = false;        // GridYear's Tag: era years instead of Western years
    GridCell calendarCell{0, 1};  // GridCalendar's current cell: the selected position
    DateTime selectedDate = 0;    // FSelectedDate
    FormPage page = FormPage::Day;
    FormValues values;                              // the five patterns and the three options
    std::array<std::string, kDateTextCount> texts;  // the five date texts as shown
};

class TMainFormCore {
  public:
    // `clock` is read at start-up and at every cell look; null stands for the local clock.
    // Without a store the values start from their defaults and are not kept.
    TMainFormCore(MainFormView& view, ClockFunction clock = nullptr,
                  std::shared_ptr<FormValueStore> store = nullptr);
    ~TMainFormCore();
    TMainFormCore(const TMainFormCore&) = delete;
    TMainFormCore& operator=(const TMainFormCore&) = delete;

    // The window's creation: the kept values into the controls, the current month on DAY
    // with the first day cell selected. Call once, before the window is shown.
    void FormCreate();
    // The window closes: what is still waiting is written now.
    void FormClose();

    // --- the user's actions ---
    // A grid raised its click; `current` is its current cell at that moment.
    void GridClick(FormGrid grid, GridCell current);
    // A mouse button was released over a grid (after the click, for a left release).
    void GridMouseUp(FormGrid grid, FormMouseButton button);
    // The menu key or Shift+F10 on a grid: what a right click does there.
    void GridContextKey(FormGrid grid);
    // A page button of the page control was chosen.
    void PageChosen(FormPage page);
    // Label1 … Label5 (index 0 … 4) was clicked, or Enter or Space pressed on it.
    void DateTextClicked(std::size_t index);
    // The text of Edit1 … Edit5 (index 0 … 4) changed, by typing, pasting or cutting.
    void PatternChanged(std::size_t index, std::string_view text);
    // A check box's state changed (already changed when this is called).
    void CheckToggled(FormCheck check, bool checked);
    // The Version button.
    void VersionClicked();
    // Ctrl+V or Ctrl+G. False when the key is not the window's: Ctrl+V in a pattern edit
    // pastes into the edit.
    bool ShortcutPressed(FormShortcut shortcut, bool focusInPatternEdit);
    // The date entry was accepted with this text.
    void DateEntered(std::string_view text);
    void TimerFired(FormTimer timer);
    // The locale tables were loaded again: the texts and the era years follow at their next
    // rendering.
    void LocaleChanged();

    // --- holidays, counting and picking ---
    // Where the user's holiday files are; FormCreate reads them. Without this call the window
    // knows the built-in list alone and reads no file.
    void UseHolidayFiles(HolidayFilePaths paths);
    // A holiday file changed on disk: read again, repaint, and say what cannot be read (once
    // for each new set of problems).
    void HolidayFilesChanged();
    // The CONFIG page's "独自の休日を編集": holidays.txt, created with an example when
    // missing, opened in the user's editor.
    void EditOwnDaysClicked();
    // The day count's answer for its input, from the selected day.
    DayCountAnswer DayCount(std::string_view input, DayCountMode mode) const;
    // A value of the day count was clicked: copied, as a date text is.
    void DayCountCopied(const std::string& text);
    // Enter in the day count: the calendar moves to the answer's date. False (and a message)
    // when there is none or it is outside the year grid.
    bool DayCountAccepted(std::string_view input, DayCountMode mode);
    // `youbi --pick`: the window closes as soon as a text has been copied.
    void SetPickMode(bool pick) { pickMode_ = pick; }
    // The files the window's holidays come from.
    const HolidayFilePaths& HolidayFiles() const { return holidayFiles_; }

    // --- what the front end paints and reads out ---
    const MainFormState& State() const { return state_; }
    // The look of a cell as a grid paints it: `selected` is the grid's own current cell,
    // which a drag moves before the core hears of it.
    CellLook Look(FormGrid grid, int column, int row, bool selected) const;
    // The text a screen reader says for a cell.
    std::string Speech(FormGrid grid, int column, int row) const;
    // The hint of a calendar cell (a holiday's name); empty where the grid's own hint stays.
    std::string CalendarHint(int column, int row) const;
    // The calendar cell's text as the month grid model wrote it.
    const std::string& CalendarCellText(int column, int row) const;
    // The month grid model: which day each calendar cell holds.
    const TCalendar& CalendarModel() const { return *calendar_; }

  private:
    class CalendarCells;

    void SyncYearMonthSelection();
    void MoveGrid(FormGrid grid, GridCell cell);
    void ShowSelectedMonth();
    void GridYearClick(FormGrid sender);
    void GridCalendarClick();
    void GridCalendarMouseUp(FormGrid sender, FormMouseButton button);
    void GridYearMouseUp(FormMouseButton button);
    void ApplyOptions();
    void UpdateDateTexts();
    void SetActivePage(FormPage page);
    DateTime DateOfCurrentCalendarCell() const;
    bool JumpToDateText(std::string_view text, bool fromClipboard);
    void ShowDate(const CivilDate& date);
    void ValueChanged(FormValue value);
    bool WriteValues(std::chrono::milliseconds lockWait, bool mayReport);

    MainFormView& view_;
    ClockFunction clock_;
    std::shared_ptr<FormValueStore> store_;
    MainFormState state_;
    std::unique_ptr<CalendarCells> cells_;
    std::unique_ptr<TCalendar> calendar_;
    std::unique_ptr<DateTextPatterns> patterns_;
    DayNameTable savedDayNames_;
    FormValueSet waiting_;
    bool created_ = false;
    bool reported_ = false;
    void CopyText(const std::string& text);
    void LoadHolidayFiles(bool repaint);
    std::optional<HolidayFilePaths> holidayFilesGiven_;
    HolidayFilePaths holidayFiles_;
    std::string holidayMessage_;
    bool pickMode_ = false;
};

}  // namespace youbi
