// The main window in Win32: a tab control with the pages YEAR/MONTH, DAY and CONFIG, the
// three owner-drawn grids, the five date texts, the pattern edits, the check boxes and the
// Version button, at the client-pixel places of the window's layout, scaled for the
// monitor's resolution. It turns its events into the core's calls and shows what the core
// tells it; it decides nothing itself.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar/holiday_files.h"
#include "forms/main_form_core.h"
#include "win32/dpi_scale.h"
#include "win32/string_grid.h"
#include "win32/text_label.h"

namespace youbi::win32 {

class GridAccessible;
class Tooltips;

class MainWindow final : public MainFormView {
  public:
    // Without a store the values start from their defaults and are not kept.
    // Without holiday files the calendar shows the built-in holidays only.
    explicit MainWindow(std::shared_ptr<FormValueStore> store = nullptr,
                        std::optional<HolidayFilePaths> holidayFiles = std::nullopt);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Handle() const { return window_; }
    // The window class, by which `youbi.exe --pick` knows the window it finds.
    static const wchar_t* ClassName();
    // `youbi.exe --pick`: from now on the window closes once a text is copied; a shown
    // window is restored and comes to the front.
    void Pick();
    // Shows the window centred on the desktop and runs the message loop; the exit code.
    int Run(int showCommand);

    // MainFormView
    void ShowPage(FormPage page) override;
    void SetCurrentCell(FormGrid grid, GridCell cell) override;
    void CalendarCellChanged(int column, int row) override;
    void RepaintGrid(FormGrid grid, bool now) override;
    void SetDateTexts(const std::array<std::string, kDateTextCount>& texts) override;
    void SetPatternText(std::size_t index, const std::string& text) override;
    void SetChecked(FormCheck check, bool checked) override;
    void SetHintsShown(bool shown) override;
    void ShowMessage(const std::string& text) override;
    bool SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override;
    void OpenDateEntry(const std::string& text) override;
    void OpenInfoWindow() override;
    void OpenDayCount() override;
    void OpenTextFile(const std::filesystem::path& path) override;
    void StartTimer(FormTimer timer, int milliseconds) override;
    void StopTimer(FormTimer timer) override;
    void CloseWindow() override;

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
    void WireGrid(StringGrid& grid, FormGrid which);
    void Place(HWND control, int left, int top, int width, int height);
    void ApplyDpi(int dpi);
    void CreateFonts();
    void CentreOnWorkArea();
    void ShowPageWindows(int index);
    StringGrid& Grid(FormGrid grid);
    std::string EditText(std::size_t index) const;
    HWND CheckBox(FormCheck check) const;

    std::unique_ptr<TMainFormCore> core_;
    HWND window_ = nullptr;
    HWND PageControl1 = nullptr;
    std::array<HWND, 3> pages_{};
    std::unique_ptr<StringGrid> GridYear;
    std::unique_ptr<StringGrid> GridMonth;
    std::unique_ptr<StringGrid> GridCalendar;
    HWND Panel1 = nullptr;
    std::array<std::unique_ptr<TextLabel>, kDateTextCount> Labels;
    std::array<HWND, kDateTextCount> Edits{};
    HWND ChkShowHint = nullptr;
    HWND ChkShowAAA = nullptr;
    HWND ChkShowHoliday = nullptr;
    HWND BitBtn1 = nullptr;
    HWND LblEditOwnDays = nullptr;
    std::unique_ptr<Tooltips> tooltips_;
    std::unique_ptr<GridAccessible> yearSpeech_;
    std::unique_ptr<GridAccessible> monthSpeech_;
    std::unique_ptr<GridAccessible> calendarSpeech_;

    struct Placed {
        HWND control;
        RECT layout;
    };
    std::vector<Placed> placed_;
    DpiScale scale_;
    HFONT font_ = nullptr;
    HFONT boldFont_ = nullptr;
    // Set while the core puts values into the controls, whose change events it then ignores.
    bool settingControls_ = false;
};

}  // namespace youbi::win32
