/*
 * Keeps a table of strings with one current cell and paints its frame and lines, while the owner's
 * handler draws the cells. Events and setters become calls of MoveCurrent(), which repaints the
 * old and new cell and informs assistive technology. Keys, the wheel, SetCol() and SetRow() emit
 * Clicked() with each move, whereas a mouse drag moves silently and emits it once on release. The
 * texts lie row by row in one vector, whose size has to match the counts in the geometry.
 */
#include "widgets/string_grid.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include "widgets/internal/string_grid_accessible.h"

namespace youbi {

namespace {

constexpr int kMaxCount = 1024;
// Together with the count limit this keeps pixel positions well inside an int: 1024 x 32767 is
// about 33.5 million.
constexpr int kMaxCellSize = 32767;
// The pace at which a held button walks the current cell towards a pointer beyond the cells.
constexpr int kDragStepMs = 60;

// Only Home and End look at Ctrl, so Ctrl+Left acts like Left. An empty result means the grid has
// no use for the key, and keyPressEvent() passes it on.
std::optional<GridKey> GridKeyFor(int key, Qt::KeyboardModifiers modifiers) {
    const bool control = modifiers & Qt::ControlModifier;
    switch (key) {
        case Qt::Key_Left:
            return GridKey::Left;
        case Qt::Key_Right:
            return GridKey::Right;
        case Qt::Key_Up:
            return GridKey::Up;
        case Qt::Key_Down:
            return GridKey::Down;
        case Qt::Key_Home:
            return control ? GridKey::CtrlHome : GridKey::Home;
        case Qt::Key_End:
            return control ? GridKey::CtrlEnd : GridKey::End;
        case Qt::Key_PageUp:
            return GridKey::PageUp;
        case Qt::Key_PageDown:
            return GridKey::PageDown;
        default:
            return std::nullopt;
    }
}

// The rectangle leaves out the lines at the cell's right and bottom, which paintEvent() draws just
// beyond it.
QRect RectOf(const GridGeometry& geometry, GridCell cell) {
    return QRect(geometry.CellLeft(cell.column), geometry.CellTop(cell.row), geometry.colWidth,
                 geometry.rowHeight);
}

}  // namespace

StringGrid::StringGrid(QWidget* parent)
    : QWidget(parent),
      gridLineColor_(192, 192, 192),
      fixedLineColor_(Qt::black),
      borderColor_(Qt::black) {
    geometry_.columns = 5;
    geometry_.rows = 5;
    geometry_.colWidth = 64;
    geometry_.rowHeight = 24;
    cells_.resize(geometry_.columns * geometry_.rows);
    // The initialiser of a local static runs once per process, so further grids do not install the
    // factory again.
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(StringGridAccessibleFactory);
        return true;
    }();
    static_cast<void>(accessibleFactoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    // Every pixel is painted: lines, border and the outside area by the grid, the cells by the
    // owner, so Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    dragTimer_.setObjectName(QStringLiteral("dragTimer"));
    dragTimer_.setInterval(kDragStepMs);
    connect(&dragTimer_, &QTimer::timeout, this, &StringGrid::DragTick);
}

int StringGrid::ColCount() const {
    return geometry_.columns;
}

int StringGrid::RowCount() const {
    return geometry_.rows;
}

void StringGrid::SetColCount(int columns) {
    // A count out of range is ignored, not clamped: 0 or 1025 leaves the grid as it was.
    if (columns < 1 || columns > kMaxCount || columns == geometry_.columns) {
        return;
    }
    ResizeCells(columns, geometry_.rows);
}

void StringGrid::SetRowCount(int rows) {
    if (rows < 1 || rows > kMaxCount || rows == geometry_.rows) {
        return;
    }
    // At least one row must remain below the header, so the header shrinks first: going to 2 rows
    // with 3 fixed ones leaves 1 fixed. ResizeCells() then clamps the current cell against the new
    // header.
    geometry_.fixedRows = std::min(geometry_.fixedRows, rows - 1);
    ResizeCells(geometry_.columns, rows);
}

int StringGrid::FixedRows() const {
    return geometry_.fixedRows;
}

void StringGrid::SetFixedRows(int rows) {
    if (rows < 0 || rows >= geometry_.rows || rows == geometry_.fixedRows) {
        return;
    }
    geometry_.fixedRows = rows;
    // A taller header can swallow the current cell, which then has to move into the body; this
    // happens without Clicked().
    current_ = geometry_.ClampToNonFixed(current_);
    update();
}

int StringGrid::DefaultColWidth() const {
    return geometry_.colWidth;
}

void StringGrid::SetDefaultColWidth(int width) {
    if (width < 0 || width > kMaxCellSize || width == geometry_.colWidth) {
        return;
    }
    geometry_.colWidth = width;
    // Tells the surrounding layout that sizeHint() has changed; update() alone would only repaint.
    updateGeometry();
    update();
}

int StringGrid::DefaultRowHeight() const {
    return geometry_.rowHeight;
}

void StringGrid::SetDefaultRowHeight(int height) {
    if (height < 0 || height > kMaxCellSize || height == geometry_.rowHeight) {
        return;
    }
    geometry_.rowHeight = height;
    updateGeometry();
    update();
}

// Moves the overlapping block of texts into a new vector, because a cell's index depends on the
// number of columns: column 1 of row 2 sits at 11 with 5 columns but at 7 with 3. Texts outside
// the overlap are dropped, and added cells start empty.
void StringGrid::ResizeCells(int columns, int rows) {
    QVector<QString> cells(static_cast<qsizetype>(columns) * rows);
    const int keptColumns = std::min(columns, geometry_.columns);
    const int keptRows = std::min(rows, geometry_.rows);
    for (int r = 0; r < keptRows; ++r) {
        for (int c = 0; c < keptColumns; ++c) {
            cells[r * columns + c] = std::move(cells_[r * geometry_.columns + c]);
        }
    }
    cells_ = std::move(cells);
    // The counts change only now, as the loop above still needs the old column count to find the
    // old texts.
    geometry_.columns = columns;
    geometry_.rows = rows;
    current_ = geometry_.ClampToNonFixed(current_);
    updateGeometry();
    update();
    // Comes last, when texts, counts and current cell agree again, since a listener may query the
    // grid.
    NotifyCellsReset(this);
}

QString StringGrid::Cell(int column, int row) const {
    if (column < 0 || column >= geometry_.columns || row < 0 || row >= geometry_.rows) {
        return {};
    }
    return cells_[row * geometry_.columns + column];
}

void StringGrid::SetCell(int column, int row, const QString& text) {
    if (column < 0 || column >= geometry_.columns || row < 0 || row >= geometry_.rows) {
        return;
    }
    QString& stored = cells_[row * geometry_.columns + column];
    // An equal text ends here and costs neither a repaint nor an announcement.
    if (stored == text) {
        return;
    }
    stored = text;
    UpdateCell({column, row});
    NotifyCellSpeechChanged(this, column, row);
}

int StringGrid::Col() const {
    return current_.column;
}

int StringGrid::Row() const {
    return current_.row;
}

void StringGrid::SetCol(int column) {
    if (column == current_.column || column < 0 || column >= geometry_.columns) {
        return;
    }
    // Emits Clicked() on a change, unlike SetCurrentCell(). Column 0 is allowed, as only rows can
    // be fixed.
    MoveCurrent({column, current_.row}, true);
}

void StringGrid::SetRow(int row) {
    // A header row is refused: with one fixed row, SetRow(0) does nothing.
    if (row == current_.row || row < geometry_.fixedRows || row >= geometry_.rows) {
        return;
    }
    MoveCurrent({current_.column, row}, true);
}

// Moves without Clicked(), so a handler of that signal can call this without setting itself off
// again. A header cell or one outside the grid is ignored.
void StringGrid::SetCurrentCell(GridCell cell) {
    if (!geometry_.IsNonFixed(cell)) {
        return;
    }
    MoveCurrent(cell, false);
}

int StringGrid::Tag() const {
    return tag_;
}

void StringGrid::SetTag(int tag) {
    if (tag == tag_) {
        return;
    }
    tag_ = tag;
    // The speech handler may word its answers by the tag, so the spoken text of every cell counts
    // as changed. The walk can cover 1024 x 1024 cells and is skipped when there is no handler or
    // assistive technology is not active.
    if (cellSpeech_ && QAccessible::isActive()) {
        for (int r = 0; r < geometry_.rows; ++r) {
            for (int c = 0; c < geometry_.columns; ++c) {
                NotifyCellSpeechChanged(this, c, r);
            }
        }
    }
}

// A change through this reference schedules no repaint, which SetCanvasFont() does. During
// painting the font is compared again before each cell, so a draw handler that changes it affects
// the cells drawn after its own.
QFont& StringGrid::CanvasFont() {
    return canvasFont_;
}

void StringGrid::SetCanvasFont(const QFont& font) {
    canvasFont_ = font;
    update();
}

void StringGrid::SetDrawCellHandler(DrawCellHandler handler) {
    drawCell_ = std::move(handler);
    update();
}

void StringGrid::SetCellSpeechHandler(CellSpeechHandler handler) {
    cellSpeech_ = std::move(handler);
}

QString StringGrid::CellSpeech(int column, int row) const {
    if (column < 0 || column >= geometry_.columns || row < 0 || row >= geometry_.rows) {
        return {};
    }
    return cellSpeech_ ? cellSpeech_(column, row) : Cell(column, row);
}

QColor StringGrid::GridLineColor() const {
    return gridLineColor_;
}

void StringGrid::SetGridLineColor(const QColor& color) {
    gridLineColor_ = color;
    update();
}

QColor StringGrid::FixedLineColor() const {
    return fixedLineColor_;
}

void StringGrid::SetFixedLineColor(const QColor& color) {
    fixedLineColor_ = color;
    update();
}

QColor StringGrid::BorderColor() const {
    return borderColor_;
}

void StringGrid::SetBorderColor(const QColor& color) {
    borderColor_ = color;
    update();
}

QRect StringGrid::CellRect(int column, int row) const {
    if (column < 0 || column >= geometry_.columns || row < 0 || row >= geometry_.rows) {
        return {};
    }
    return RectOf(geometry_, {column, row});
}

bool StringGrid::CellAt(const QPoint& point, int& column, int& row) const {
    const auto cell = geometry_.CellAt(point.x(), point.y());
    // On failure the caller's column and row keep their values.
    if (!cell) {
        return false;
    }
    column = cell->column;
    row = cell->row;
    return true;
}

QSize StringGrid::sizeHint() const {
    // The origin is also the border's thickness; it is added for the border on the far side.
    return QSize(geometry_.CellsRight() + geometry_.origin,
                 geometry_.CellsBottom() + geometry_.origin);
}

void StringGrid::UpdateCell(GridCell cell) {
    update(RectOf(geometry_, cell));
}

// Asking for the cell that is already current does nothing, so a key that leads nowhere emits no
// Clicked().
void StringGrid::MoveCurrent(GridCell cell, bool notify) {
    if (cell == current_) {
        return;
    }
    const GridCell old = current_;
    // Stored before the notification and the signal, so that whoever reads the grid then sees the
    // new cell.
    current_ = cell;
    UpdateCell(old);
    UpdateCell(cell);
    NotifyCurrentCellMoved(this);
    if (notify) {
        // Must stay the last step: a handler may delete the grid, and no member is touched
        // afterwards.
        emit Clicked();
    }
}

// Paints from the outside in: border, empty area beyond the cells, lines, then the cells that
// touch the region to be repainted.
void StringGrid::paintEvent(QPaintEvent* event) {
    const GridGeometry& g = geometry_;
    const QRegion& region = event->region();
    QPainter painter(this);

    // Both borders are assumed to fit even in a tiny widget, which keeps the border lengths below
    // from going negative.
    const int width = std::max(this->width(), 2 * g.origin);
    const int height = std::max(this->height(), 2 * g.origin);
    // The cells end at their own edge or at the border, whichever comes first. With a border of 1,
    // cells reaching to 326 and a widget 300 wide, this is 299 and the filler on the right has no
    // width.
    const int right = std::min(g.CellsRight(), width - g.origin);
    const int bottom = std::min(g.CellsBottom(), height - g.origin);
    const int fixedBottom = std::min(g.FixedBottom(), bottom);

    painter.fillRect(0, 0, width, g.origin, borderColor_);
    painter.fillRect(0, height - g.origin, width, g.origin, borderColor_);
    painter.fillRect(0, g.origin, g.origin, height - 2 * g.origin, borderColor_);
    painter.fillRect(width - g.origin, g.origin, g.origin, height - 2 * g.origin, borderColor_);

    const QColor base = palette().color(QPalette::Base);
    painter.fillRect(right, g.origin, width - g.origin - right, height - 2 * g.origin, base);
    painter.fillRect(g.origin, bottom, right - g.origin, height - g.origin - bottom, base);

    // A vertical line runs down the header rows in the fixed colour and on down the body in
    // the grid colour; each horizontal line takes the colour of the row above it.
    for (int c = 0; c < g.columns; ++c) {
        const int x = g.CellLeft(c) + g.colWidth;
        painter.fillRect(x, g.origin, GridGeometry::lineWidth, fixedBottom - g.origin,
                         fixedLineColor_);
        painter.fillRect(x, fixedBottom, GridGeometry::lineWidth, bottom - fixedBottom,
                         gridLineColor_);
    }
    for (int r = 0; r < g.rows; ++r) {
        const int y = g.CellTop(r) + g.rowHeight;
        painter.fillRect(g.origin, y, right - g.origin, GridGeometry::lineWidth,
                         r < g.fixedRows ? fixedLineColor_ : gridLineColor_);
    }

    const QPen textPen(palette().color(QPalette::Text));
    const bool focused = hasFocus();
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c < g.columns; ++c) {
            const QRect rect = RectOf(g, {c, r});
            // This is what makes UpdateCell() worthwhile: a moved current cell need not bring a
            // handler call for the whole grid.
            if (!region.intersects(rect)) {
                continue;
            }
            const bool fixed = r < g.fixedRows;
            const bool selected = !fixed && GridCell{c, r} == current_;
            // Without a handler a cell is only blanked; the grid does not draw the stored texts
            // itself.
            if (!drawCell_) {
                painter.fillRect(rect, base);
                continue;
            }
            // Keeps a long text from running over the lines and neighbouring cells. Each cell
            // replaces the clip of the one before.
            painter.setClipRect(rect);
            // Setting an equal font or pen still costs a copy inside QPainter; most cells
            // leave both as they were.
            if (painter.font() != canvasFont_) {
                painter.setFont(canvasFont_);
            }
            if (painter.pen() != textPen) {
                painter.setPen(textPen);
            }
            // Like font and pen, the brush may be left over from the previous handler call;
            // resetting it makes each cell independent of the drawing order.
            if (painter.brush().style() != Qt::NoBrush) {
                painter.setBrush(Qt::NoBrush);
            }
            drawCell_(painter, c, r, rect, DrawCellState{selected, selected && focused, fixed});
        }
    }
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    if (focusPolicy() & Qt::ClickFocus) {
        setFocus(Qt::MouseFocusReason);
    }
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A left press cannot come while the left button is held, so a drag still open here lost
    // its release somewhere else and is over.
    EndDrag();
    const QPoint point = event->position().toPoint();
    const auto cell = geometry_.NonFixedCellAt(point.x(), point.y());
    // A press on the header or beyond the cells starts no drag, so its release reports MouseUp()
    // but no Clicked().
    if (!cell) {
        return;
    }
    dragging_ = true;
    dragPoint_ = point;
    // The cell moves at once, but Clicked() waits for the release, when the choice is final.
    MoveCurrent(*cell, false);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!dragging_) {
        return;
    }
    dragPoint_ = event->position().toPoint();
    // Over a body cell the pointer decides directly. Beyond the cells the timer takes over,
    // because a resting pointer sends no move events.
    if (const auto cell = geometry_.NonFixedCellAt(dragPoint_.x(), dragPoint_.y())) {
        dragTimer_.stop();
        MoveCurrent(*cell, false);
    } else if (!dragTimer_.isActive()) {
        dragTimer_.start();
    }
}

void StringGrid::DragTick() {
    if (!dragging_) {
        dragTimer_.stop();
        return;
    }
    // Takes one step per tick towards the last known pointer position, so three steps need about
    // 180 ms.
    MoveCurrent(StepTowards(geometry_, current_, dragPoint_.x(), dragPoint_.y()), false);
}

void StringGrid::EndDrag() {
    dragging_ = false;
    dragTimer_.stop();
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const Qt::MouseButton button = event->button();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QPoint position = event->position().toPoint();
    // A handler of Clicked() may take the grid away (switch the page, close the window).
    const QPointer<StringGrid> alive(this);
    if (button == Qt::LeftButton && dragging_) {
        // Ended before the signal, so a handler that opens a dialog finds no drag still running.
        EndDrag();
        emit Clicked();
        if (!alive) {
            return;
        }
    }
    // Sent for any button, with or without a drag, and after Clicked() when both apply.
    emit MouseUp(button, modifiers, position);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click selects nothing; its release still reports mouseUp.
    event->accept();
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    // The comparison is exact, so Ctrl+Shift+F10 is not taken as the context key.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        event->accept();
        emit ContextKeyPressed();
        return;
    }
    const auto key = GridKeyFor(event->key(), event->modifiers());
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    MoveCurrent(Navigate(geometry_, current_, *key), true);
}

void StringGrid::wheelEvent(QWheelEvent* event) {
    // The wheel belongs to the grid that holds its window's keyboard focus, also while that
    // window is not the active one: Qt sends the wheel to whatever lies under the pointer.
    if (window()->focusWidget() != this) {
        event->ignore();
        return;
    }
    event->accept();
    const int notches = wheel_.Take(event->angleDelta().y());
    const bool down = notches < 0;
    // More notches than rows cannot move further than the rows.
    const int steps = std::min(notches < 0 ? -notches : notches, geometry_.rows);
    const QPointer<StringGrid> alive(this);
    // Each step can emit Clicked(), whose handler may delete the grid, so the guard is tested
    // before every further step.
    for (int i = 0; i < steps && alive; ++i) {
        const GridCell next = WheelStep(geometry_, current_, down);
        // An unchanged cell means the end is reached, and the remaining notches would change
        // nothing either.
        if (next == current_) {
            break;
        }
        MoveCurrent(next, true);
    }
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    // The handler is told whether the selected cell has the focus, so that cell has to be drawn
    // anew here and when the focus leaves.
    UpdateCell(current_);
    QWidget::focusInEvent(event);
    // Qt announces the grid; a screen reader then wants the cell inside it.
    NotifyFocusOnCurrentCell(this);
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
    // Without the focus no release is guaranteed to come back here; a drag that lost it ends
    // without a selection.
    EndDrag();
    wheel_.Reset();
    UpdateCell(current_);
    QWidget::focusOutEvent(event);
}

void StringGrid::hideEvent(QHideEvent* event) {
    // A hidden grid gets no release; its drag timer must not run on.
    EndDrag();
    QWidget::hideEvent(event);
}

void StringGrid::contextMenuEvent(QContextMenuEvent* event) {
    // A right click has its own path through MouseUp(); only the keyboard comes here.
    if (event->reason() != QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    event->accept();
    // The menu key thus ends in the same signal as Shift+F10 in keyPressEvent().
    emit ContextKeyPressed();
}

}  // namespace youbi
