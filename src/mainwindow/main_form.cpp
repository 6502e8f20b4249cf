#include "mainwindow/main_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <cstdlib>
#include <utility>

#include "calendar/japanese_holidays.h"
#include "dateformat/date_pattern.h"
#include "locale/japanese_eras.h"
#include "dateformat/locale_tables.h"
#include "forms/cell_speech.h"
#include "forms/date_jump.h"
#include "forms/date_text_patterns.h"
#include "forms/grid_paint_rules.h"
#include "forms/year_cells.h"
#include "info/window/client_title_bar.h"
#include "info/window/info_form.h"
#include "mainwindow/accel_label.h"
#include "mainwindow/cell_colours.h"
#include "mainwindow/date_entry.h"
#include "mainwindow/error_box.h"
#include "mainwindow/page_control_style.h"
#include "mainwindow/program_icon.h"
#include "mainwindow/settings_file.h"
#include "mainwindow/settings_keeper.h"
#include "mainwindow/string_grid.h"
#include "mainwindow/text_clipboard.h"
#include "mainwindow/window_placement.h"
#include "ui_main_form.h"

namespace youbi {

namespace {

constexpr int kYearMonthPage = 0;
constexpr int kDayPage = 1;

constexpr int ClientWidth = 235;
constexpr int ClientHeight = 262;

// The stand-in for ＭＳ ゴシック: same metrics, 13-pixel characters.
QFont WindowFont() {
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(13);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

void PaintCell(QPainter& painter, StringGrid& grid, const QRect& rect, const CellLook& look) {
    // The weight stays on the grid's drawing font after the call, as every cell sets its own.
    grid.CanvasFont().setBold(look.bold);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(grid.CanvasFont());
    const QPalette& palette = grid.palette();
    painter.fillRect(rect, ColourOf(look.background, palette));
    painter.setPen(ColourOf(look.textColour, palette));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(look.text));
    painter.restore();
}

}  // namespace

TMainForm::TMainForm(ClockFunction clock, std::shared_ptr<TextClipboard> clipboard, QWidget* parent,
                     std::shared_ptr<const SettingsFile> settings)
    : QWidget(parent),
      ui(std::make_unique<Ui::MainForm>()),
      FClock(clock ? std::move(clock) : ClockFunction(ReadLocalClock)),
      FClipboard(clipboard ? std::move(clipboard) : std::make_shared<SystemClipboard>()),
      FDatePatterns(std::make_unique<DateTextPatterns>()) {
    setFont(WindowFont());
    ui->setupUi(this);
    setFixedSize(ClientWidth, ClientHeight);
    // The application's icon where the program set one: the same pictures, decoded once.
    const QIcon applicationIcon = QGuiApplication::windowIcon();
    setWindowIcon(applicationIcon.isNull() ? ProgramIcon() : applicationIcon);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    PageControl1 = ui->PageControl1;
    GridYear = ui->GridYear;
    GridMonth = ui->GridMonth;
    GridCalendar = ui->GridCalendar;
    QLineEdit* const edits[] = {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5};
    AccelLabel* const labels[] = {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5};
    for (int n = 0; n < 5; ++n) {
        Edits[n] = edits[n];
        Labels[n] = labels[n];
    }
    if (settings) {
        LoadSettings(*settings);
    }
    for (QLineEdit* edit : Edits) {
        // A long pattern shows its beginning, not the end where setting the text left the
        // cursor.
        edit->setCursorPosition(0);
    }

    auto* pageStyle = new PageControlStyle;
    pageStyle->setParent(PageControl1);
    PageControl1->setStyle(pageStyle);
    // The page buttons carry the hand cursor, the pages the ordinary one.
    PageControl1->tabBar()->setCursor(Qt::PointingHandCursor);

    qApp->installEventFilter(this);
    WireHandlers();
    FormCreate();
    if (UsesOwnTitleBar()) {
        AttachOwnTitleBar(this);
    }
    if (settings) {
        KeepSettings(std::move(settings));
    }
}

void TMainForm::LoadSettings(const SettingsFile& settings) {
    const SettingValues values = settings.Read(ControlValues(), Edits[0]->maxLength());
    for (std::size_t n = 0; n < kPatternCount; ++n) {
        Edits[n]->setText(values.patterns[n]);
    }
    ui->ChkShowHint->setChecked(values.showHint);
    ui->ChkShowAAA->setChecked(values.englishDayNames);
    ui->ChkShowHoliday->setChecked(values.showHolidays);
}

// Wired after start-up, so that only the user's changes are written.
void TMainForm::KeepSettings(std::shared_ptr<const SettingsFile> settings) {
    FSettings = std::make_unique<SettingsKeeper>(
        std::move(settings), [this] { return ControlValues(); },
        [this](const QString& message) { ShowErrorBox(this, message); }, Edits[0]->maxLength());
    for (std::size_t n = 0; n < kPatternCount; ++n) {
        connect(Edits[n], &QLineEdit::textChanged, FSettings.get(),
                [this, n] { FSettings->Changed(PatternSetting(n)); });
    }
    connect(ui->ChkShowHint, &QCheckBox::toggled, FSettings.get(),
            [this] { FSettings->Changed(Setting::ShowHint); });
    connect(ui->ChkShowAAA, &QCheckBox::toggled, FSettings.get(),
            [this] { FSettings->Changed(Setting::EnglishDayNames); });
    connect(ui->ChkShowHoliday, &QCheckBox::toggled, FSettings.get(),
            [this] { FSettings->Changed(Setting::ShowHolidays); });
}

SettingValues TMainForm::ControlValues() const {
    SettingValues values;
    for (std::size_t n = 0; n < kPatternCount; ++n) {
        values.patterns[n] = Edits[n]->text();
    }
    values.showHint = ui->ChkShowHint->isChecked();
    values.englishDayNames = ui->ChkShowAAA->isChecked();
    values.showHolidays = ui->ChkShowHoliday->isChecked();
    return values;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // What is still waiting goes to the file now; a failure is reported if it has not been.
    if (FSettings) {
        FSettings->Flush();
    }
    QWidget::closeEvent(event);
}

TMainForm::~TMainForm() {
    FormDestroy();
}

void TMainForm::WireHandlers() {
    connect(GridYear, &StringGrid::Clicked, this, [this] { GridYearClick(GridYear); });
    connect(GridMonth, &StringGrid::Clicked, this, [this] { GridYearClick(GridMonth); });
    connect(GridCalendar, &StringGrid::Clicked, this, [this] { GridCalendarClick(); });
    connect(GridYear, &StringGrid::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint&) {
                GridYearMouseUp(button);
            });
    connect(GridMonth, &StringGrid::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint&) {
                GridCalendarMouseUp(GridMonth, button);
            });
    connect(GridCalendar, &StringGrid::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint&) {
                GridCalendarMouseUp(GridCalendar, button);
            });
    GridYear->SetDrawCellHandler(
        [this](QPainter& painter, int column, int row, const QRect& rect, DrawCellState state) {
            GridYearDrawCell(painter, column, row, rect, state);
        });
    GridMonth->SetDrawCellHandler(
        [this](QPainter& painter, int column, int row, const QRect& rect, DrawCellState state) {
            GridMonthDrawCell(painter, column, row, rect, state);
        });
    GridCalendar->SetDrawCellHandler(
        [this](QPainter& painter, int column, int row, const QRect& rect, DrawCellState state) {
            GridCalendarDrawCell(painter, column, row, rect, state);
        });
    WireKeyboardAndSpeech();
    for (AccelLabel* label : Labels) {
        connect(label, &AccelLabel::Clicked, this, [this, label] { Label1Click(label); });
    }
    for (QLineEdit* edit : Edits) {
        connect(edit, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    }
    connect(ui->ChkShowHint, &QCheckBox::toggled, this, [this] { ChkShowHintClick(); });
    connect(ui->ChkShowAAA, &QCheckBox::toggled, this, [this] { ChkShowHintClick(); });
    connect(ui->ChkShowHoliday, &QCheckBox::toggled, this, [this] { ChkShowHintClick(); });
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // A line edit that has the focus keeps Ctrl+V for itself.
    auto* paste = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_V), this);
    connect(paste, &QShortcut::activated, this, [this] { PasteDate(); });
    auto* enter = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    connect(enter, &QShortcut::activated, this, [this] { EnterDate(QString()); });
}

void TMainForm::WireKeyboardAndSpeech() {
    // The menu key stands in for the right click that switches the year display or the page.
    connect(GridYear, &StringGrid::ContextKeyPressed, this,
            [this] { GridYearMouseUp(Qt::RightButton); });
    connect(GridCalendar, &StringGrid::ContextKeyPressed, this,
            [this] { GridCalendarMouseUp(GridCalendar, Qt::RightButton); });
    GridYear->SetCellSpeechHandler([this](int column, int row) {
        return QString::fromStdString(
            YearCellSpeech(CellToYear(column, row),
                           GridYear->Tag() != 0 ? &FDatePatterns->EraYearSpeech() : nullptr));
    });
    GridMonth->SetCellSpeechHandler(
        [](int, int row) { return QString::fromStdString(MonthCellSpeech(row)); });
    GridCalendar->SetCellSpeechHandler([this](int column, int row) {
        if (row < GridCalendar->FixedRows()) {
            return QString::fromUtf8(JapaneseWeekdayName(FCalendar->WeekdayOfColumn(column)));
        }
        return QString::fromStdString(CalendarCellSpeech(FCalendar->DayAt(column, row),
                                                         FShowHolidays ? HolidayName : nullptr));
    });
}

void TMainForm::FormCreate() {
    const DateLocaleTables& tables = DateLocale();
    for (std::size_t day = 1; day <= 7; ++day) {
        FSavedDayNames[day] = tables.ShortWeekdayNames[day];
    }
    SetActivePage(kDayPage);
    ApplyOptions();

    // With owner-drawn cells the grids never pick a drawing font themselves.
    GridYear->SetCanvasFont(font());
    GridMonth->SetCanvasFont(font());
    GridCalendar->SetCanvasFont(font());

    FSelectedDate = FClock();
    FCalendarSink = std::make_unique<GridCellSink>(*GridCalendar);
    FCalendar = std::make_unique<TCalendar>(*FCalendarSink, FSelectedDate);
    // Each move of a current cell in here runs GridYearClick, which may rebuild the calendar
    // for the intermediate month the grids name at that moment.
    SyncYearMonthSelection();
    FSelectedDate = DateOfCurrentCalendarCell();
    UpdateDateTexts();
}

void TMainForm::FormDestroy() {}

void TMainForm::SyncYearMonthSelection() {
    const CivilDate date = SplitDate(FSelectedDate);
    std::int32_t column = 0;
    std::int32_t row = 0;
    if (YearToCell(date.year, column, row)) {
        GridYear->SetCol(column);
        GridYear->SetRow(row);
    }
    GridMonth->SetRow(date.month - 1);
}

DateTime TMainForm::DateOfCurrentCalendarCell() const {
    return static_cast<DateTime>(FCalendar->DayAt(GridCalendar->Col(), GridCalendar->Row()).serial);
}

void TMainForm::ShowSelectedMonth() {
    const CivilDate shown = SplitDate(FSelectedDate);
    const auto year = static_cast<std::uint16_t>(CellToYear(GridYear->Col(), GridYear->Row()));
    const auto month = static_cast<std::uint16_t>(GridMonth->Row() + 1);
    if (year == shown.year && month == shown.month) {
        return;
    }
    FSelectedDate = MakeDate(year, month, 1);
    FCalendar->ShowMonth(FSelectedDate);
    // The calendar's current cell stays put, so the same position names a day of the new
    // layout, possibly one of a neighbouring month.
    FSelectedDate = DateOfCurrentCalendarCell();
    UpdateDateTexts();
}

void TMainForm::GridYearClick(QObject* sender) {
    ShowSelectedMonth();
    if (sender == GridMonth) {
        SetActivePage(kDayPage);
    }
}

void TMainForm::GridCalendarClick() {
    FSelectedDate = DateOfCurrentCalendarCell();
    UpdateDateTexts();
}

void TMainForm::GridCalendarMouseUp(QObject* sender, Qt::MouseButton button) {
    if (button != Qt::RightButton) {
        return;
    }
    if (sender == GridCalendar) {
        SetActivePage(kYearMonthPage);
    }
}

void TMainForm::GridYearMouseUp(Qt::MouseButton button) {
    if (button != Qt::RightButton) {
        return;
    }
    GridYear->SetTag((GridYear->Tag() + 1) % 2);
    GridYear->repaint();
}

void TMainForm::GridYearDrawCell(QPainter& painter, int column, int row, const QRect& rect,
                                 DrawCellState state) {
    PaintCell(
        painter, *GridYear, rect,
        YearCellLook(column, row, state.selected,
                     GridYear->Tag() != 0 ? &FDatePatterns->EraYearCell() : nullptr, FClock()));
}

void TMainForm::GridMonthDrawCell(QPainter& painter, int, int row, const QRect& rect,
                                  DrawCellState state) {
    PaintCell(painter, *GridMonth, rect, MonthCellLook(row, state.selected, FClock()));
}

void TMainForm::GridCalendarDrawCell(QPainter& painter, int column, int row, const QRect& rect,
                                     DrawCellState state) {
    const CellLook look = state.fixed
                              ? CalendarHeaderLook(FCalendar->HeaderAt(column), state.selected)
                              : CalendarDayLook(FCalendar->DayAt(column, row), state.selected,
                                                FClock(), FShowHolidays);
    PaintCell(painter, *GridCalendar, rect, look);
}

void TMainForm::ApplyOptions() {
    FShowHint = ui->ChkShowHint->isChecked();
    if (!FShowHint) {
        QToolTip::hideText();
    }
    ApplyShortDayNames(DateLocale(), ui->ChkShowAAA->isChecked(), FSavedDayNames);
    FDatePatterns->SourceChanged();
    if (FShowHolidays != ui->ChkShowHoliday->isChecked()) {
        FShowHolidays = ui->ChkShowHoliday->isChecked();
        GridCalendar->update();
    }
    UpdateDateTexts();
}

void TMainForm::UpdateDateTexts() {
    // Only a pattern whose text changed is compiled again.
    for (int n = 0; n < 5; ++n) {
        FDatePatterns->SetPattern(n, Edits[n]->text().toStdString());
    }
    const auto texts = FDatePatterns->Texts(FSelectedDate);
    for (int n = 0; n < 5; ++n) {
        Labels[n]->SetCaption(QString::fromStdString(texts[n]));
    }
}

void TMainForm::Edit1Change() {
    UpdateDateTexts();
}

void TMainForm::Label1Click(AccelLabel* sender) {
    if (!FClipboard->SetText(sender->Caption())) {
        ShowErrorBox(this, QStringLiteral("クリップボードを開くことができません"));
    }
}

void TMainForm::ChkShowHintClick() {
    ApplyOptions();
}

void TMainForm::BitBtn1Click() {
    ShowInfoWindow(this);
}

void TMainForm::PasteDate() {
    JumpToDateText(FClipboard->Text(), true);
}

void TMainForm::EnterDate(const QString& text) {
    OpenDateEntry(this, text, [this](const QString& typed) {
        // A text that names no date comes back for correction.
        if (!JumpToDateText(typed, false)) {
            EnterDate(typed);
        }
    });
}

bool TMainForm::JumpToDateText(const QString& text, bool fromClipboard) {
    // A clipboard may hold a whole document: the reader sees no more than it would read.
    const QString trimmed = text.trimmed().left(static_cast<qsizetype>(kMaxDateTextBytes) + 1);
    const DateJump jump = DecideDateJump(trimmed.toStdString(), JapaneseEras(), fromClipboard);
    if (!jump.ok) {
        ShowErrorBox(this, QString::fromStdString(jump.message));
        return false;
    }
    ShowDate(jump.date);
    return true;
}

void TMainForm::ShowDate(const CivilDate& date) {
    // The grids move as a user would move them, each step raising its click handler.
    std::int32_t yearColumn = 0;
    std::int32_t yearRow = 0;
    YearToCell(date.year, yearColumn, yearRow);
    GridYear->SetCol(yearColumn);
    GridYear->SetRow(yearRow);
    GridMonth->SetRow(date.month - 1);
    const DateTime day = MakeDate(date.year, date.month, date.day);
    // The month handler leaves the calendar alone while the selected day already lay in
    // the chosen month, showing it as a neighbouring month's day.
    if (!FCalendar->Shows(date.year, date.month)) {
        FCalendar->ShowMonth(MakeDate(date.year, date.month, 1));
    }
    int column = 0;
    int row = 0;
    CalendarCellOfDay(FCalendar->FirstCellDay(), date.day, column, row);
    GridCalendar->SetCol(column);
    GridCalendar->SetRow(row);
    FSelectedDate = day;
    UpdateDateTexts();
    SetActivePage(kDayPage);
}

void TMainForm::SetActivePage(int index) {
    if (PageControl1->currentIndex() == index) {
        return;
    }
    QWidget* const oldPage = PageControl1->currentWidget();
    QWidget* const focus = QApplication::focusWidget();
    const bool focusOnOldPage =
        focus != nullptr && oldPage != nullptr && oldPage->isAncestorOf(focus);
    PageControl1->setCurrentIndex(index);
    if (!focusOnOldPage) {
        return;
    }
    if (index == kYearMonthPage) {
        GridYear->setFocus(Qt::OtherFocusReason);
    } else if (index == kDayPage) {
        GridCalendar->setFocus(Qt::OtherFocusReason);
    }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // The application's notice of a locale change: the tables are reloaded under the window,
    // whose patterns take them again at their next rendering.
    if (watched == qApp && event->type() == QEvent::LocaleChange) {
        FDatePatterns->SourceChanged();
    }
    // One switch for every hint of the window, as no control keeps a switch of its own.
    if (event->type() == QEvent::ToolTip && !FShowHint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        return true;
    }
    if (event->type() == QEvent::ToolTip && watched == GridCalendar) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (ShowCalendarCellHint(help->pos(), help->globalPos())) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TMainForm::ShowCalendarCellHint(const QPoint& position, const QPoint& globalPosition) {
    int column = 0;
    int row = 0;
    if (!GridCalendar->CellAt(position, column, row)) {
        return false;
    }
    if (row < GridCalendar->FixedRows()) {
        return false;
    }
    const std::string_view hint = CalendarDayHint(FCalendar->DayAt(column, row), FShowHolidays);
    if (hint.empty()) {
        return false;
    }
    // The hint stays up only while the pointer is over its cell; the next cell asks again.
    QToolTip::showText(globalPosition, QString::fromUtf8(hint.data(), qsizetype(hint.size())),
                       GridCalendar, GridCalendar->CellRect(column, row));
    return true;
}

void TMainForm::showEvent(QShowEvent* event) {
    if (!FPlaced && !event->spontaneous()) {
        FPlaced = true;
        CentreOnWorkArea();
    }
    QWidget::showEvent(event);
}

void TMainForm::CentreOnWorkArea() {
    const QScreen* const where = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (where == nullptr) {
        return;
    }
    const QSize outer = frameGeometry().size().expandedTo(size());
    const QPoint frameTopLeft = CentredTopLeft(where->availableGeometry(), outer);
    move(frameTopLeft);
}

}  // namespace youbi
