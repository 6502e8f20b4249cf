// The main window in Qt: a year/month page, a calendar page with the five date texts, and a
// configuration page with the five patterns and the options. TMainFormCore decides
// everything; this window turns Qt's events into its calls and shows what it is told.
#pragma once

#include <QFileSystemWatcher>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "forms/main_form_core.h"

class QLineEdit;
class QPainter;
class QTabWidget;

namespace Ui {
class MainForm;
}

namespace youbi {

class AccelLabel;
class StringGrid;
class SettingsFile;
class TextClipboard;

class TMainForm : public QWidget, private MainFormView {
    Q_OBJECT
  public:
    // The clock is read at start-up and at every cell painted; the clipboard receives the
    // copied date texts. Null stands for the local clock and the system clipboard. The
    // patterns and check boxes start from `settings` and are kept in it; without one they
    // start from their defaults and are not kept. The holidays come from `holidayFiles`
    // (watched for changes); without them from the built-in list alone.
    explicit TMainForm(ClockFunction clock = nullptr,
                       std::shared_ptr<TextClipboard> clipboard = nullptr,
                       QWidget* parent = nullptr,
                       std::shared_ptr<const SettingsFile> settings = nullptr,
                       std::optional<HolidayFilePaths> holidayFiles = std::nullopt);
    ~TMainForm() override;

    // The month grid model behind GridCalendar: which day each of its cells holds.
    const TCalendar& CalendarModel() const { return FCore->CalendarModel(); }

    // `youbi --pick`: the window comes to the front and closes once a text is copied.
    void Pick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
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
    void StartTimer(FormTimer timer, int milliseconds) override;
    void StopTimer(FormTimer timer) override;
    void OpenDayCount() override;
    void OpenTextFile(const std::filesystem::path& path) override;
    void CloseWindow() override;

    void WireGrid(StringGrid* grid, FormGrid which);
    void WireControls();
    // On the Version button's row, as wide as its caption needs, clear of the button.
    void PlaceHolidayCheckBox();
    StringGrid* GridOf(FormGrid grid) const;
    bool ShowCalendarCellHint(const QPoint& position, const QPoint& globalPosition);
    void CentreOnWorkArea();
    void WatchHolidayFiles();

    std::unique_ptr<Ui::MainForm> ui;

    // Shortcuts to the controls, under their layout names.
    QTabWidget* PageControl1;
    StringGrid* GridYear;
    StringGrid* GridMonth;
    StringGrid* GridCalendar;
    QLineEdit* Edits[kDateTextCount];
    AccelLabel* Labels[kDateTextCount];

    std::shared_ptr<TextClipboard> FClipboard;
    QTimer FSettingsTimer;
    // Editors save in several steps (a new file, then a rename): one reading after the last.
    QFileSystemWatcher FHolidayWatcher;
    QTimer FHolidayTimer;
    std::unique_ptr<TMainFormCore> FCore;
    bool FShowHint = true;
    bool FPlaced = false;
};

}  // namespace youbi
