// The main window: a year/month page, a calendar page with the five date texts, and a
// configuration page with the five patterns and the two options. All state lives in the
// controls (current cells, the year grid's tag, the check boxes) and in FSelectedDate.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "calendar/date_time.h"
#include "calendar/month_grid.h"
#include "forms/day_name_option.h"
#include "mainwindow/grid_cell_sink.h"
#include "mainwindow/setting_values.h"

class QLineEdit;
class QPainter;
class QTabWidget;

namespace Ui {
class MainForm;
}

namespace youbi {

class AccelLabel;
class DateTextPatterns;
class StringGrid;
class SettingsFile;
class SettingsKeeper;
class TextClipboard;
struct DrawCellState;

using ClockFunction = std::function<DateTime()>;

class TMainForm : public QWidget {
    Q_OBJECT
  public:
    // The clock is read at start-up and at every cell painted; the clipboard receives the
    // copied date texts. Null stands for the local clock and the system clipboard. The
    // patterns and check boxes start from `settings` and are kept in it; without one they
    // start from the layout's and are not kept.
    explicit TMainForm(ClockFunction clock = nullptr,
                       std::shared_ptr<TextClipboard> clipboard = nullptr,
                       QWidget* parent = nullptr,
                       std::shared_ptr<const SettingsFile> settings = nullptr);
    ~TMainForm() override;

    // The month grid model behind GridCalendar: which day each of its cells holds.
    const TCalendar& CalendarModel() const { return *FCalendar; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void WireHandlers();
    void WireKeyboardAndSpeech();
    // The stored values onto the controls, before any handler is wired.
    void LoadSettings(const SettingsFile& settings);
    void KeepSettings(std::shared_ptr<const SettingsFile> settings);
    SettingValues ControlValues() const;
    void FormCreate();
    void FormDestroy();
    void SyncYearMonthSelection();

    void ShowSelectedMonth();
    void GridYearClick(QObject* sender);
    void GridCalendarClick();
    void GridCalendarMouseUp(QObject* sender, Qt::MouseButton button);
    void GridYearMouseUp(Qt::MouseButton button);

    void GridYearDrawCell(QPainter& painter, int column, int row, const QRect& rect,
                          DrawCellState state);
    void GridMonthDrawCell(QPainter& painter, int column, int row, const QRect& rect,
                           DrawCellState state);
    void GridCalendarDrawCell(QPainter& painter, int column, int row, const QRect& rect,
                              DrawCellState state);

    void ApplyOptions();
    void UpdateDateTexts();
    void Edit1Change();
    void Label1Click(AccelLabel* sender);
    void ChkShowHintClick();
    void BitBtn1Click();

    // Ctrl+V and Ctrl+G: a date from the clipboard or typed into the entry "日付を入力".
    void PasteDate();
    void EnterDate(const QString& text);
    // True when the text named a date the window can show, which it then shows; otherwise
    // the reason in a message box and nothing changed.
    bool JumpToDateText(const QString& text, bool fromClipboard);
    void ShowDate(const CivilDate& date);

    // Moves keyboard focus along when the page that held it goes out of sight.
    void SetActivePage(int index);
    DateTime DateOfCurrentCalendarCell() const;
    // A holiday's name as the hint of its calendar cell; false where the grid's hint stays.
    bool ShowCalendarCellHint(const QPoint& position, const QPoint& globalPosition);
    void CentreOnWorkArea();

    std::unique_ptr<Ui::MainForm> ui;

    // Shortcuts to the controls, under their layout names.
    QTabWidget* PageControl1;
    StringGrid* GridYear;
    StringGrid* GridMonth;
    StringGrid* GridCalendar;
    QLineEdit* Edits[5];
    AccelLabel* Labels[5];

    ClockFunction FClock;
    std::shared_ptr<TextClipboard> FClipboard;
    std::unique_ptr<GridCellSink> FCalendarSink;
    std::unique_ptr<TCalendar> FCalendar;
    std::unique_ptr<SettingsKeeper> FSettings;
    DateTime FSelectedDate = 0;
    DayNameTable FSavedDayNames;
    std::unique_ptr<DateTextPatterns> FDatePatterns;
    bool FShowHint = true;
    bool FShowHolidays = true;
    bool FPlaced = false;
};

}  // namespace youbi
