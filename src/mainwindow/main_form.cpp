/*
 * Joins the main window's controls to the form's core, which takes the decisions. A control's
 * signal calls the core, and the core answers through the view methods here, which change the
 * controls or open dialogs; painting, speech and hints are pulled from the core cell by cell when
 * needed. The handlers reach the core through FCore, so it is created before they are connected,
 * and the destructor drops it before the controls go. An event filter on the whole application
 * adds locale changes and the window's hints.
 */
#include "mainwindow/main_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QUrl>
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "forms/config_page_layout.h"
#include "forms/settings_store.h"
#include "infowindow/info_form.h"
#include "mainwindow/cell_colours.h"
#include "mainwindow/date_entry.h"
#include "mainwindow/day_count_dialog.h"
#include "mainwindow/program_icon.h"
#include "mainwindow/text_clipboard.h"
#include "mainwindow/window_placement.h"
#include "ui_main_form.h"
#include "widgets/accel_label.h"
#include "widgets/client_title_bar.h"
#include "widgets/error_box.h"
#include "widgets/page_control_style.h"
#include "widgets/string_grid.h"

namespace youbi {

namespace {

constexpr int ClientWidth = 235;
constexpr int ClientHeight = 262;
// What a check box's focus frame adds right of its caption.
constexpr int kFocusFrameWidth = 1;

// The stand-in for ＭＳ ゴシック: same metrics, 13-pixel characters.
QFont WindowFont() {
    QFont font(QStringLiteral("IPAGothic"));
    // A pixel size keeps the characters the same whatever the screen's DPI, which the fixed client
    // size relies on.
    font.setPixelSize(13);
    // Steers font matching to a typewriter face where IPAGothic is not installed.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

void PaintCell(QPainter& painter, StringGrid& grid, const QRect& rect, const CellLook& look) {
    // The weight stays on the grid's drawing font after the call, as every cell sets its own.
    grid.CanvasFont().setBold(look.bold);
    // Save and restore keep this cell's clip, font and pen from reaching the next cell drawn with
    // the same painter.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(grid.CanvasFont());
    const QPalette& palette = grid.palette();
    painter.fillRect(rect, ColourOf(look.background, palette));
    painter.setPen(ColourOf(look.textColour, palette));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(look.text));
    painter.restore();
}

// Buttons other than left and right, side buttons included, count as the middle one.
FormMouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return FormMouseButton::Left;
        case Qt::RightButton:
            return FormMouseButton::Right;
        default:
            return FormMouseButton::Middle;
    }
}

}  // namespace

// Each of the optional arguments may be missing: a null clipboard is replaced by the system's,
// null settings leave the core with a null store, and without holiday files nothing is handed over
// or watched at start.
TMainForm::TMainForm(ClockFunction clock, std::shared_ptr<TextClipboard> clipboard, QWidget* parent,
                     std::shared_ptr<const SettingsFile> settings,
                     std::optional<HolidayFilePaths> holidayFiles)
    : QWidget(parent),
      ui(std::make_unique<Ui::MainForm>()),
      FClipboard(clipboard ? std::move(clipboard) : std::make_shared<SystemClipboard>()) {
    // Comes first because the child controls inherit this font, the grids are given it as their
    // drawing font and the holiday check box is measured with it.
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
    for (std::size_t n = 0; n < kDateTextCount; ++n) {
        Edits[n] = edits[n];
        Labels[n] = labels[n];
    }

    // QWidget::setStyle takes no ownership, so the style is made a child of the control it serves
    // and is deleted with it.
    auto* pageStyle = new PageControlStyle;
    pageStyle->setParent(PageControl1);
    PageControl1->setStyle(pageStyle);
    // The page buttons carry the hand cursor, the pages the ordinary one.
    PageControl1->tabBar()->setCursor(Qt::PointingHandCursor);
    // With owner-drawn cells the grids never pick a drawing font themselves.
    for (StringGrid* grid : {GridYear, GridMonth, GridCalendar}) {
        grid->SetCanvasFont(font());
    }
    FSettingsTimer.setSingleShot(true);
    PlaceHolidayCheckBox();

    std::shared_ptr<FormValueStore> store;
    if (settings) {
        store = std::make_shared<SettingsFileStore>(std::move(settings));
    }
    FCore = std::make_unique<TMainFormCore>(static_cast<MainFormView&>(*this), std::move(clock),
                                            std::move(store));
    // Moving the paths out leaves the optional engaged, so the same test further down still holds;
    // from here on the paths are read back from the core.
    if (holidayFiles) {
        FCore->UseHolidayFiles(std::move(*holidayFiles));
    }
    // A filter on the application object sees the events of every object in the program, so
    // eventFilter has to check whom each event is for.
    qApp->installEventFilter(this);
    WireControls();
    // Runs after the wiring, so a control that the core changes here already reports the change
    // back.
    FCore->FormCreate();
    if (holidayFiles) {
        WatchHolidayFiles();
    }
    if (UsesOwnTitleBar()) {
        AttachOwnTitleBar(this);
    }
}

TMainForm::~TMainForm() {
    // The core writes what still waits, and must not reach the controls while doing so.
    FCore.reset();
}

void TMainForm::WireGrid(StringGrid* grid, FormGrid which) {
    // The cell is read from the grid as the signal arrives, so the core gets the grid's current
    // cell.
    connect(grid, &StringGrid::Clicked, this, [this, grid, which] {
        FCore->GridClick(which, {grid->Col(), grid->Row()});
    });
    connect(grid, &StringGrid::MouseUp, this,
            [this, which](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint&) {
                FCore->GridMouseUp(which, ButtonOf(button));
            });
    // The menu key stands in for the right click that switches the year display or the page.
    connect(grid, &StringGrid::ContextKeyPressed, this,
            [this, which] { FCore->GridContextKey(which); });
    // The look is asked for at each paint and not kept here, so a repaint is all it takes to show
    // a changed state.
    grid->SetDrawCellHandler([this, grid, which](QPainter& painter, int column, int row,
                                                 const QRect& rect, DrawCellState state) {
        PaintCell(painter, *grid, rect, FCore->Look(which, column, row, state.selected));
    });
    grid->SetCellSpeechHandler([this, which](int column, int row) {
        return QString::fromStdString(FCore->Speech(which, column, row));
    });
}

void TMainForm::WireControls() {
    WireGrid(GridYear, FormGrid::Year);
    WireGrid(GridMonth, FormGrid::Month);
    WireGrid(GridCalendar, FormGrid::Calendar);
    // The tab order must match the FormPage values, as the index is cast straight to the
    // enumeration and ShowPage casts it back. The signal also comes when ShowPage switches the
    // page, not just when the user does.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int index) { FCore->PageChosen(static_cast<FormPage>(index)); });
    for (std::size_t n = 0; n < kDateTextCount; ++n) {
        connect(Labels[n], &AccelLabel::Clicked, this, [this, n] { FCore->DateTextClicked(n); });
        // textChanged also reports texts set by the program, so SetPatternText leads back to
        // PatternChanged when the text differs.
        connect(Edits[n], &QLineEdit::textChanged, this,
                [this, n](const QString& text) { FCore->PatternChanged(n, text.toStdString()); });
    }
    const std::pair<QCheckBox*, FormCheck> checks[] = {
        {ui->ChkShowHint, FormCheck::ShowHint},
        {ui->ChkShowAAA, FormCheck::EnglishDayNames},
        {ui->ChkShowHoliday, FormCheck::ShowHolidays},
    };
    for (const auto& [box, check] : checks) {
        // The init-capture copies the value, because the binding refers into the local array,
        // which is gone once this method returns.
        connect(box, &QCheckBox::toggled, this,
                [this, check = check](bool checked) { FCore->CheckToggled(check, checked); });
    }
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { FCore->VersionClicked(); });
    // Evaluated when a shortcut fires, not when it is connected. With no focused widget the search
    // finds no edit and the answer is false.
    const auto inPatternEdit = [this] {
        QWidget* const focus = QApplication::focusWidget();
        return std::find(std::begin(Edits), std::end(Edits), focus) != std::end(Edits);
    };
    // A line edit that has the focus takes Ctrl+V before the shortcut sees it.
    auto* paste = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_V), this);
    connect(paste, &QShortcut::activated, this, [this, inPatternEdit] {
        FCore->ShortcutPressed(FormShortcut::PasteDate, inPatternEdit());
    });
    auto* enter = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    connect(enter, &QShortcut::activated, this, [this, inPatternEdit] {
        FCore->ShortcutPressed(FormShortcut::EnterDate, inPatternEdit());
    });
    auto* count = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
    connect(count, &QShortcut::activated, this, [this, inPatternEdit] {
        FCore->ShortcutPressed(FormShortcut::CountDays, inPatternEdit());
    });
    connect(ui->LblEditOwnDays, &QLabel::linkActivated, this,
            [this] { FCore->EditOwnDaysClicked(); });
    // Each notice restarts the 200 ms countdown, so a burst leads to one reload: notices at 0, 50
    // and 120 ms reload at about 320 ms.
    FHolidayTimer.setSingleShot(true);
    connect(&FHolidayTimer, &QTimer::timeout, this, [this] {
        FCore->HolidayFilesChanged();
        // The watcher drops a file that was removed or replaced, so the paths are added again
        // after each reload.
        WatchHolidayFiles();
    });
    const auto changed = [this] { FHolidayTimer.start(200); };
    connect(&FHolidayWatcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&FHolidayWatcher, &QFileSystemWatcher::directoryChanged, this, changed);
    connect(&FSettingsTimer, &QTimer::timeout, this,
            [this] { FCore->TimerFired(FormTimer::SettingsWrite); });
}

void TMainForm::PlaceHolidayCheckBox() {
    // Its caption whole with the check mark, the gap before it and the focus frame around it.
    QCheckBox* const box = ui->ChkShowHoliday;
    QStyleOptionButton option;
    option.initFrom(box);
    const QStyle* const style = box->style();
    // With a mark of 13 pixels, a gap of 6 and a caption of 91, this gives 13 + 6 + 91 + 1 = 111.
    const int needed = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, box) +
                       style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box) +
                       box->fontMetrics().horizontalAdvance(box->text()) + kFocusFrameWidth;
    // The span decides the left edge and width together; the vertical place stays as the form's
    // layout set it.
    const HorizontalSpan span = HolidayCheckBoxSpan(needed);
    box->setGeometry(span.left, box->y(), span.width, box->height());
}

StringGrid* TMainForm::GridOf(FormGrid grid) const {
    switch (grid) {
        case FormGrid::Year:
            return GridYear;
        case FormGrid::Month:
            return GridMonth;
        // Leaves the switch for the final return, which also serves a value outside the
        // enumeration.
        case FormGrid::Calendar:
            break;
    }
    return GridCalendar;
}

// Switches the page and, if the keyboard focus was on the old one, carries it to the new page's
// main grid. Focus elsewhere, such as on the tab bar, is left alone, and a page other than the two
// named below gets no explicit focus.
void TMainForm::ShowPage(FormPage page) {
    const int index = static_cast<int>(page);
    if (PageControl1->currentIndex() == index) {
        return;
    }
    // Both are read before the switch, because hiding the old page makes Qt move the focus away
    // from it.
    QWidget* const oldPage = PageControl1->currentWidget();
    QWidget* const focus = QApplication::focusWidget();
    const bool focusOnOldPage =
        focus != nullptr && oldPage != nullptr && oldPage->isAncestorOf(focus);
    PageControl1->setCurrentIndex(index);
    if (!focusOnOldPage) {
        return;
    }
    if (page == FormPage::YearMonth) {
        GridYear->setFocus(Qt::OtherFocusReason);
    } else if (page == FormPage::Day) {
        GridCalendar->setFocus(Qt::OtherFocusReason);
    }
}

void TMainForm::SetCurrentCell(FormGrid grid, GridCell cell) {
    GridOf(grid)->SetCurrentCell(cell);
}

// The core names just the cell; its text is fetched back here and stored in the grid.
void TMainForm::CalendarCellChanged(int column, int row) {
    GridCalendar->SetCell(column, row,
                          QString::fromStdString(FCore->CalendarCellText(column, row)));
}

void TMainForm::RepaintGrid(FormGrid grid, bool now) {
    StringGrid* const target = GridOf(grid);
    if (grid == FormGrid::Year) {
        // The tag tells assistive technology that every cell's speech changed.
        target->SetTag(FCore->State().eraYears ? 1 : 0);
    }
    // repaint() draws before it returns, while update() queues the drawing and lets several
    // requests merge into one.
    if (now) {
        target->repaint();
    } else {
        target->update();
    }
}

void TMainForm::SetDateTexts(const std::array<std::string, kDateTextCount>& texts) {
    for (std::size_t n = 0; n < kDateTextCount; ++n) {
        Labels[n]->SetCaption(QString::fromStdString(texts[n]));
    }
}

void TMainForm::SetPatternText(std::size_t index, const std::string& text) {
    Edits[index]->setText(QString::fromStdString(text));
    // A long pattern shows its beginning, not the end where setting the text left the cursor.
    Edits[index]->setCursorPosition(0);
}

// A box whose state really changes emits toggled, so the core hears CheckToggled before this
// returns; setting the state it already has is silent.
void TMainForm::SetChecked(FormCheck check, bool checked) {
    switch (check) {
        case FormCheck::ShowHint:
            ui->ChkShowHint->setChecked(checked);
            return;
        case FormCheck::EnglishDayNames:
            ui->ChkShowAAA->setChecked(checked);
            return;
        case FormCheck::ShowHolidays:
            ui->ChkShowHoliday->setChecked(checked);
            return;
    }
}

// The flag is read by eventFilter at the next hint request; a hint already on screen has to be
// hidden here.
void TMainForm::SetHintsShown(bool shown) {
    FShowHint = shown;
    if (!shown) {
        QToolTip::hideText();
    }
}

void TMainForm::ShowMessage(const std::string& text) {
    ShowErrorBox(this, QString::fromStdString(text));
}

bool TMainForm::SetClipboardText(const std::string& text) {
    return FClipboard->SetText(QString::fromStdString(text));
}

std::string TMainForm::ClipboardText() {
    return FClipboard->Text().toStdString();
}

void TMainForm::OpenDateEntry(const std::string& text) {
    // The qualification is needed because this method's own name hides the free function.
    youbi::OpenDateEntry(this, QString::fromStdString(text),
                         [this](const QString& typed) { FCore->DateEntered(typed.toStdString()); });
}

void TMainForm::OpenInfoWindow() {
    ShowInfoWindow(this);
}

// The timer's name is ignored, as FSettingsTimer serves every request. Starting it while it runs
// drops the old deadline and counts from now.
void TMainForm::StartTimer(FormTimer, int milliseconds) {
    FSettingsTimer.start(milliseconds);
}

void TMainForm::StopTimer(FormTimer) {
    FSettingsTimer.stop();
}

void TMainForm::OpenDayCount() {
    // No pointer is kept: the dialog opens itself in its constructor, is a child of this window
    // and deletes itself on closing.
    new DayCountDialog(this, *FCore);
}

void TMainForm::OpenTextFile(const std::filesystem::path& path) {
    // Going through UTF-8 keeps names with Japanese characters whole whatever the narrow encoding;
    // the cast is needed because char8_t is a type of its own.
    const std::u8string name = path.u8string();
    QDesktopServices::openUrl(QUrl::fromLocalFile(
        QString::fromUtf8(reinterpret_cast<const char*>(name.data()), qsizetype(name.size()))));
}

void TMainForm::CloseWindow() {
    // The window goes at once; the program stays, without a window, for as long as the
    // copied text is on the clipboard only through it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    close();
    FClipboard->WhenTaken([] { QCoreApplication::quit(); });
}

// Brings the window back in pick mode and undoes what CloseWindow did to the quit setting, so
// closing the last window ends the program again.
void TMainForm::Pick() {
    FCore->SetPickMode(true);
    QGuiApplication::setQuitOnLastWindowClosed(true);
    // Clears the minimized state alone, so a window that was minimized comes back with its other
    // states kept.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TMainForm::WatchHolidayFiles() {
    // The files and their folders: a folder tells of a file that is made, replaced or removed.
    QStringList paths;
    // Adds two paths for each file: "/a/days.txt" gives "/a/days.txt" and "/a".
    const auto add = [&paths](const std::filesystem::path& file) {
        const std::u8string name = file.u8string();
        const QString path =
            QString::fromUtf8(reinterpret_cast<const char*>(name.data()), qsizetype(name.size()));
        paths << path << QFileInfo(path).absolutePath();
    };
    const HolidayFilePaths& files = FCore->HolidayFiles();
    if (!files.ownDays.empty()) {
        add(files.ownDays);
    }
    // Of the lists, the first is the one watched.
    if (!files.lists.empty()) {
        add(files.lists.front());
    }
    QStringList existing;
    for (const QString& path : paths) {
        // A path that does not exist yet cannot be watched. Its folder reports when the file
        // appears, and the reload that follows calls this method again and adds it.
        if (QFileInfo::exists(path) && !FHolidayWatcher.files().contains(path) &&
            !FHolidayWatcher.directories().contains(path)) {
            existing << path;
        }
    }
    if (!existing.isEmpty()) {
        FHolidayWatcher.addPaths(existing);
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // The core closes its side first, while the window and its controls are still there.
    FCore->FormClose();
    QWidget::closeEvent(event);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // The application's notice of a locale change: the tables are reloaded under the window,
    // whose patterns take them again at their next rendering.
    if (watched == qApp && event->type() == QEvent::LocaleChange) {
        FCore->LocaleChanged();
    }
    // One switch for every hint of the window, as no control keeps a switch of its own.
    if (event->type() == QEvent::ToolTip && !FShowHint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        return true;
    }
    if (event->type() == QEvent::ToolTip && watched == GridCalendar) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Without a hint for the cell the event goes on, and the grid handles it in the ordinary
        // way.
        if (ShowCalendarCellHint(help->pos(), help->globalPos())) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Returns false both between cells and for a cell without a hint, so the caller knows that nothing
// was shown.
bool TMainForm::ShowCalendarCellHint(const QPoint& position, const QPoint& globalPosition) {
    int column = 0;
    int row = 0;
    if (!GridCalendar->CellAt(position, column, row)) {
        return false;
    }
    const std::string hint = FCore->CalendarHint(column, row);
    if (hint.empty()) {
        return false;
    }
    // The hint stays up only while the pointer is over its cell; the next cell asks again.
    QToolTip::showText(globalPosition, QString::fromUtf8(hint.data(), qsizetype(hint.size())),
                       GridCalendar, GridCalendar->CellRect(column, row));
    return true;
}

void TMainForm::showEvent(QShowEvent* event) {
    // Centres at the first show that the program itself asks for. Shows from the window system,
    // such as restoring a minimized window, are spontaneous and do not count, and a later Pick
    // leaves the window where the user put it.
    if (!FPlaced && !event->spontaneous()) {
        FPlaced = true;
        CentreOnWorkArea();
    }
    QWidget::showEvent(event);
}

void TMainForm::CentreOnWorkArea() {
    const QScreen* const where = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    // With no screen at all the window keeps the position it has.
    if (where == nullptr) {
        return;
    }
    // Before the window system has added a frame, frameGeometry may lack it; expandedTo ensures
    // that the size is never below the window's own.
    const QSize outer = frameGeometry().size().expandedTo(size());
    const QPoint frameTopLeft = CentredTopLeft(where->availableGeometry(), outer);
    // For a top-level window move() places the frame's corner, not the client area's, which is why
    // the outer size was centred.
    move(frameTopLeft);
}

}  // namespace youbi
