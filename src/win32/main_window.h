// The main window in Win32: a tab control with the pages YEAR/MONTH, DAY and CONFIG, the
// three owner-drawn grids, the five date texts, the pattern edits, the check boxes and the
// Version button, at the client-pixel places of the window's layout, scaled for the
// monitor's resolution. It draws and forwards events; the decisions are the core's.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "calendar/date_time.h"
#include "calendar/month_grid.h"
#include "mainwindow/day_name_option.h"
#include "win32/date_label.h"
#include "win32/dpi_scale.h"
#include "win32/string_grid.h"

namespace youbi {
class DateTextPatterns;
}

namespace youbi::win32 {

class MainWindow final : public CellTextSink {
  public:
    MainWindow();
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Handle() const { return window_; }
    // Shows the window centred on the desktop and runs the message loop; the exit code.
    int Run(int showCommand);

    void SetCellText(int column, int row, const std::string& text) override;

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // Messages of the pages' children, which the pages pass up.
    bool Command(WPARAM wParam, LPARAM lParam);
    LRESULT Notify(const NMHDR& header);
    // Ctrl+V and Ctrl+G before the dialog keys; true when the message was taken.
    bool Accelerator(const MSG& message);

    void CreateControls();
    void Place(HWND control, int left, int top, int width, int height);
    void ApplyDpi(int dpi);
    void CreateFonts();
    void CentreOnWorkArea();

    // What the grids show.
    void DrawYearCell(HDC dc, int column, int row, const RECT& rect, bool selected);
    void DrawMonthCell(HDC dc, int row, const RECT& rect, bool selected);
    void DrawCalendarCell(HDC dc, int column, int row, const RECT& rect, bool selected,
                          bool fixed);

    // The window's handlers.
    void FormCreate();
    void SyncYearMonthSelection();
    void ShowSelectedMonth();
    void GridYearClick(const StringGrid* sender);
    void GridCalendarClick();
    void GridCalendarMouseUp(const StringGrid* sender, MouseButton button);
    void GridYearMouseUp(MouseButton button);
    void ApplyOptions();
    void UpdateDateTexts();
    void Label1Click(const DateLabel& sender);
    void BitBtn1Click();
    void PasteDate();
    void EnterDate(const std::string& text);
    bool JumpToDateText(const std::string& text, bool fromClipboard);
    void ShowDate(const CivilDate& date);
    void SetActivePage(int index);
    DateTime DateOfCurrentCalendarCell() const;
    std::string EditText(int index) const;
    bool Checked(HWND box) const;
    std::wstring CalendarCellHint(int column, int row) const;

    HWND window_ = nullptr;
    HWND PageControl1 = nullptr;
    std::array<HWND, 3> pages_{};
    std::unique_ptr<StringGrid> GridYear;
    std::unique_ptr<StringGrid> GridMonth;
    std::unique_ptr<StringGrid> GridCalendar;
    HWND Panel1 = nullptr;
    std::array<std::unique_ptr<DateLabel>, 5> Labels;
    std::array<HWND, 5> Edits{};
    HWND ChkShowHint = nullptr;
    HWND ChkShowAAA = nullptr;
    HWND ChkShowHoliday = nullptr;
    HWND BitBtn1 = nullptr;

    struct Placed {
        HWND control;
        RECT layout;
    };
    std::vector<Placed> placed_;
    DpiScale scale_;
    HFONT font_ = nullptr;
    HFONT boldFont_ = nullptr;
    bool placedOnDesktop_ = false;

    std::array<std::array<std::string, 7>, 7> calendarCells_;
    std::unique_ptr<TCalendar> FCalendar;
    DateTime FSelectedDate = 0;
    DayNameTable FSavedDayNames;
    std::unique_ptr<DateTextPatterns> FDatePatterns;
    bool FShowHint = true;
    bool FShowHolidays = true;
};

}  // namespace youbi::win32
