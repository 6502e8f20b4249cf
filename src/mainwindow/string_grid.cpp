/*
 * Shows a table of equal-sized cells, with header rows at the top if wanted, and keeps one current
 * cell for the user to move. Mouse, key and wheel handlers work out a target cell from m_geometry
 * and pass it to moveCurrent(), which repaints the old and the new cell, tells the accessibility
 * side and, if asked, emits clicked(). A mouse drag moves silently and emits clicked() on release,
 * while keys, wheel and the column and row setters emit it with each move. Texts lie row by row in
 * m_cells, whose size must match the geometry, so both change together in resizeCells(). What a
 * cell looks like is left to the draw handler that paintEvent() calls.
 */
#include "mainwindow/string_grid.h"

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

#include "mainwindow/string_grid_accessible.h"

namespace youbi {

namespace {

// Limits columns and rows separately, so the largest grid has 1024 * 1024 = 1,048,576 cells and an
// index such as row * columns + column stays well inside an int.
constexpr int kMaxCount = 1024;
// Even 1024 cells of this size add up to 33,553,408 pixels, which int coordinates still hold.
constexpr int kMaxCellSize = 32767;
// The pace at which a held button walks the current cell towards a pointer beyond the cells.
constexpr int kDragStepMs = 60;

// Control matters for Home and End alone; Ctrl+Left, for instance, is still Left. No value means
// the key is not the grid's, and keyPressEvent() then hands it to QWidget.
std::optional<GridKey> gridKeyFor(int key, Qt::KeyboardModifiers modifiers) {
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

// The inside of the cell without its lines: paintEvent() draws the vertical line at cellLeft +
// colWidth, the first pixel past this rectangle. The cell is not checked here, so callers pass one
// that exists.
QRect rectOf(const GridGeometry& geometry, GridCell cell) {
    return QRect(geometry.cellLeft(cell.column), geometry.cellTop(cell.row), geometry.colWidth,
                 geometry.rowHeight);
}

}  // namespace

StringGrid::StringGrid(QWidget* parent)
    : QWidget(parent),
      m_gridLineColor(192, 192, 192),
      m_fixedLineColor(Qt::black),
      m_borderColor(Qt::black) {
    m_geometry.columns = 5;
    m_geometry.rows = 5;
    m_geometry.colWidth = 64;
    m_geometry.rowHeight = 24;
    m_cells.resize(m_geometry.columns * m_geometry.rows);
    // The initializer of a static local runs once per process, so the first grid installs the
    // factory for all later ones.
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
    m_dragTimer.setObjectName(QStringLiteral("dragTimer"));
    m_dragTimer.setInterval(kDragStepMs);
    connect(&m_dragTimer, &QTimer::timeout, this, &StringGrid::dragTick);
}

int StringGrid::colCount() const {
    return m_geometry.columns;
}

int StringGrid::rowCount() const {
    return m_geometry.rows;
}

void StringGrid::setColCount(int columns) {
    if (columns < 1 || columns > kMaxCount || columns == m_geometry.columns) {
        return;
    }
    resizeCells(columns, m_geometry.rows);
}

void StringGrid::setRowCount(int rows) {
    if (rows < 1 || rows > kMaxCount || rows == m_geometry.rows) {
        return;
    }
    // The header shrinks first, because resizeCells() fits the current cell to it. At least one
    // row stays below the header: going to 3 rows with 4 fixed ones leaves 2 fixed.
    m_geometry.fixedRows = std::min(m_geometry.fixedRows, rows - 1);
    resizeCells(m_geometry.columns, rows);
}

int StringGrid::fixedRows() const {
    return m_geometry.fixedRows;
}

// A header as tall as the grid is refused, since the current cell needs a row below it to stand
// in.
void StringGrid::setFixedRows(int rows) {
    if (rows < 0 || rows >= m_geometry.rows || rows == m_geometry.fixedRows) {
        return;
    }
    m_geometry.fixedRows = rows;
    // Set directly and not through moveCurrent(), so a changed header emits no clicked().
    m_current = m_geometry.clampToNonFixed(m_current);
    update();
}

int StringGrid::defaultColWidth() const {
    return m_geometry.colWidth;
}

void StringGrid::setDefaultColWidth(int width) {
    if (width < 0 || width > kMaxCellSize || width == m_geometry.colWidth) {
        return;
    }
    m_geometry.colWidth = width;
    // sizeHint() is computed from the cell size, so the layout has to ask again; update() alone
    // would only repaint.
    updateGeometry();
    update();
}

int StringGrid::defaultRowHeight() const {
    return m_geometry.rowHeight;
}

void StringGrid::setDefaultRowHeight(int height) {
    if (height < 0 || height > kMaxCellSize || height == m_geometry.rowHeight) {
        return;
    }
    m_geometry.rowHeight = height;
    updateGeometry();
    update();
}

// Builds a new array, because the place of a text depends on the number of columns. Going from 5
// to 3 columns, the text at column 1, row 2 moves from index 2 * 5 + 1 = 11 to 2 * 3 + 1 = 7.
// Texts outside the new size are dropped and new cells start empty.
void StringGrid::resizeCells(int columns, int rows) {
    QVector<QString> cells(static_cast<qsizetype>(columns) * rows);
    const int keptColumns = std::min(columns, m_geometry.columns);
    const int keptRows = std::min(rows, m_geometry.rows);
    for (int r = 0; r < keptRows; ++r) {
        for (int c = 0; c < keptColumns; ++c) {
            cells[r * columns + c] = std::move(m_cells[r * m_geometry.columns + c]);
        }
    }
    m_cells = std::move(cells);
    // The geometry changes only after the copy, which needs the old column count to find the old
    // texts.
    m_geometry.columns = columns;
    m_geometry.rows = rows;
    m_current = m_geometry.clampToNonFixed(m_current);
    updateGeometry();
    update();
    // Comes last, when texts, geometry and current cell agree again, so that whoever reads the
    // grid in answer finds a consistent state.
    NotifyCellsReset(this);
}

QString StringGrid::cell(int column, int row) const {
    if (column < 0 || column >= m_geometry.columns || row < 0 || row >= m_geometry.rows) {
        return {};
    }
    return m_cells[row * m_geometry.columns + column];
}

void StringGrid::setCell(int column, int row, const QString& text) {
    if (column < 0 || column >= m_geometry.columns || row < 0 || row >= m_geometry.rows) {
        return;
    }
    QString& stored = m_cells[row * m_geometry.columns + column];
    // An equal text costs neither a repaint nor a notice, so an owner may refill the whole grid
    // and only real differences have an effect.
    if (stored == text) {
        return;
    }
    stored = text;
    updateCell({column, row});
    NotifyCellSpeechChanged(this, column, row);
}

int StringGrid::col() const {
    return m_current.column;
}

int StringGrid::row() const {
    return m_current.row;
}

// A move from code emits clicked() just like a key press. A column that is already current or out
// of range does nothing.
void StringGrid::setCol(int column) {
    if (column == m_current.column || column < 0 || column >= m_geometry.columns) {
        return;
    }
    moveCurrent({column, m_current.row}, true);
}

// Works as setCol() does, but also refuses the header rows, where the current cell may not stand.
void StringGrid::setRow(int row) {
    if (row == m_current.row || row < m_geometry.fixedRows || row >= m_geometry.rows) {
        return;
    }
    moveCurrent({m_current.column, row}, true);
}

int StringGrid::tag() const {
    return m_tag;
}

void StringGrid::setTag(int tag) {
    if (tag == m_tag) {
        return;
    }
    m_tag = tag;
    // A speech handler may form its texts from the tag, so each cell is reported as changed.
    // Without a handler the spoken text is the stored one, which the tag does not touch, and
    // without an active accessibility client the walk over the cells would be wasted.
    if (m_cellSpeech && QAccessible::isActive()) {
        for (int r = 0; r < m_geometry.rows; ++r) {
            for (int c = 0; c < m_geometry.columns; ++c) {
                NotifyCellSpeechChanged(this, c, r);
            }
        }
    }
}

// Writing through this reference schedules no repaint, unlike setCanvasFont(); the new font shows
// when the cells are next painted.
QFont& StringGrid::canvasFont() {
    return m_canvasFont;
}

void StringGrid::setCanvasFont(const QFont& font) {
    m_canvasFont = font;
    update();
}

void StringGrid::setDrawCellHandler(DrawCellHandler handler) {
    m_drawCell = std::move(handler);
    update();
}

void StringGrid::SetCellSpeechHandler(CellSpeechHandler handler) {
    m_cellSpeech = std::move(handler);
}

QString StringGrid::CellSpeech(int column, int row) const {
    if (column < 0 || column >= m_geometry.columns || row < 0 || row >= m_geometry.rows) {
        return {};
    }
    return m_cellSpeech ? m_cellSpeech(column, row) : cell(column, row);
}

QColor StringGrid::gridLineColor() const {
    return m_gridLineColor;
}

void StringGrid::setGridLineColor(const QColor& color) {
    m_gridLineColor = color;
    update();
}

QColor StringGrid::fixedLineColor() const {
    return m_fixedLineColor;
}

void StringGrid::setFixedLineColor(const QColor& color) {
    m_fixedLineColor = color;
    update();
}

QColor StringGrid::borderColor() const {
    return m_borderColor;
}

void StringGrid::setBorderColor(const QColor& color) {
    m_borderColor = color;
    update();
}

QRect StringGrid::cellRect(int column, int row) const {
    if (column < 0 || column >= m_geometry.columns || row < 0 || row >= m_geometry.rows) {
        return {};
    }
    return rectOf(m_geometry, {column, row});
}

// When no cell lies at the point, `column` and `row` keep the values the caller gave them.
bool StringGrid::cellAt(const QPoint& point, int& column, int& row) const {
    const auto cell = m_geometry.cellAt(point.x(), point.y());
    if (!cell) {
        return false;
    }
    column = cell->column;
    row = cell->row;
    return true;
}

QSize StringGrid::sizeHint() const {
    // cellsRight() and cellsBottom() are positions that already include the left and top border,
    // so only the opposite border is added.
    return QSize(m_geometry.cellsRight() + m_geometry.origin,
                 m_geometry.cellsBottom() + m_geometry.origin);
}

void StringGrid::updateCell(GridCell cell) {
    update(rectOf(m_geometry, cell));
}

// A move to the same cell does nothing, so an arrow key that cannot go further emits no clicked().
// The signal comes last: its handler reads the new cell through col() and row(), and may delete
// the grid, so no member may be used after it.
void StringGrid::moveCurrent(GridCell cell, bool notify) {
    if (cell == m_current) {
        return;
    }
    const GridCell old = m_current;
    m_current = cell;
    updateCell(old);
    updateCell(cell);
    NotifyCurrentCellMoved(this);
    if (notify) {
        emit clicked();
    }
}

void StringGrid::paintEvent(QPaintEvent* event) {
    const GridGeometry& g = m_geometry;
    const QRegion& region = event->region();
    QPainter painter(this);

    // In a widget smaller than its two borders the inner sizes below, such as height - 2 * origin,
    // would become negative; this keeps them at zero or more.
    const int width = std::max(this->width(), 2 * g.origin);
    const int height = std::max(this->height(), 2 * g.origin);
    // The cell area ends where the cells end or where the border begins, whichever comes first.
    const int right = std::min(g.cellsRight(), width - g.origin);
    const int bottom = std::min(g.cellsBottom(), height - g.origin);
    const int fixedBottom = std::min(g.fixedBottom(), bottom);

    painter.fillRect(0, 0, width, g.origin, m_borderColor);
    painter.fillRect(0, height - g.origin, width, g.origin, m_borderColor);
    painter.fillRect(0, g.origin, g.origin, height - 2 * g.origin, m_borderColor);
    painter.fillRect(width - g.origin, g.origin, g.origin, height - 2 * g.origin, m_borderColor);

    const QColor base = palette().color(QPalette::Base);
    // The space right of the cells is filled over the full inner height, the space below them only
    // up to `right`, so the two do not overlap. When the cells fill the widget, both are empty.
    painter.fillRect(right, g.origin, width - g.origin - right, height - 2 * g.origin, base);
    painter.fillRect(g.origin, bottom, right - g.origin, height - g.origin - bottom, base);

    // A vertical line runs down the header rows in the fixed colour and on down the body in
    // the grid colour; each horizontal line takes the colour of the row above it.
    for (int c = 0; c < g.columns; ++c) {
        const int x = g.cellLeft(c) + g.colWidth;
        painter.fillRect(x, g.origin, GridGeometry::lineWidth, fixedBottom - g.origin,
                         m_fixedLineColor);
        painter.fillRect(x, fixedBottom, GridGeometry::lineWidth, bottom - fixedBottom,
                         m_gridLineColor);
    }
    for (int r = 0; r < g.rows; ++r) {
        const int y = g.cellTop(r) + g.rowHeight;
        painter.fillRect(g.origin, y, right - g.origin, GridGeometry::lineWidth,
                         r < g.fixedRows ? m_fixedLineColor : m_gridLineColor);
    }

    const QPen textPen(palette().color(QPalette::Text));
    const bool focused = hasFocus();
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c < g.columns; ++c) {
            const QRect rect = rectOf(g, {c, r});
            // After a move only the old and the new current cell need painting, so the handler is
            // not called for cells outside the region.
            if (!region.intersects(rect)) {
                continue;
            }
            const bool fixed = r < g.fixedRows;
            const bool selected = !fixed && GridCell{c, r} == m_current;
            if (!m_drawCell) {
                painter.fillRect(rect, base);
                continue;
            }
            // Keeps the handler's drawing inside its cell, as the lines are already painted and
            // would not be restored. Font, pen and brush are set back for each cell, but any other
            // painter state a handler changes, a transform for instance, carries over to the next
            // one.
            painter.setClipRect(rect);
            // Setting an equal font or pen still costs a copy inside QPainter; most cells
            // leave both as they were.
            if (painter.font() != m_canvasFont) {
                painter.setFont(m_canvasFont);
            }
            if (painter.pen() != textPen) {
                painter.setPen(textPen);
            }
            if (painter.brush().style() != Qt::NoBrush) {
                painter.setBrush(Qt::NoBrush);
            }
            // The handler has to cover the whole rectangle, since nothing has been painted beneath
            // it. The second flag is set for the current cell only while the grid has the focus,
            // which is why both focus events repaint that cell.
            m_drawCell(painter, c, r, rect, DrawCellState{selected, selected && focused, fixed});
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
    endDrag();
    const QPoint point = event->position().toPoint();
    const auto cell = m_geometry.nonFixedCellAt(point.x(), point.y());
    if (!cell) {
        return;
    }
    // From here until endDrag() the moves are silent. The release then emits clicked() once, even
    // if the current cell never changed; a press that hits no selectable cell starts no drag and
    // gives only mouseUp().
    m_dragging = true;
    m_dragPoint = point;
    moveCurrent(*cell, false);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!m_dragging) {
        return;
    }
    m_dragPoint = event->position().toPoint();
    if (const auto cell = m_geometry.nonFixedCellAt(m_dragPoint.x(), m_dragPoint.y())) {
        m_dragTimer.stop();
        moveCurrent(*cell, false);
    } else if (!m_dragTimer.isActive()) {
        // Started only when idle: start() on a running timer begins the interval anew, so a
        // pointer in steady motion would keep putting off the tick.
        m_dragTimer.start();
    }
}

void StringGrid::dragTick() {
    if (!m_dragging) {
        m_dragTimer.stop();
        return;
    }
    // One step per tick, about 16 cells a second at 60 ms, towards the last pointer position seen.
    // The timer runs on until the pointer is back over a selectable cell or the drag ends.
    moveCurrent(stepTowards(m_geometry, m_current, m_dragPoint.x(), m_dragPoint.y()), false);
}

void StringGrid::endDrag() {
    m_dragging = false;
    m_dragTimer.stop();
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const Qt::MouseButton button = event->button();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QPoint position = event->position().toPoint();
    // A handler of clicked() may take the grid away (switch the page, close the window).
    const QPointer<StringGrid> alive(this);
    if (button == Qt::LeftButton && m_dragging) {
        // The drag is closed before the signal, so a handler that hides the grid or takes its
        // focus finds none open.
        endDrag();
        emit clicked();
        if (!alive) {
            return;
        }
    }
    emit mouseUp(button, modifiers, position);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click selects nothing; its release still reports mouseUp.
    event->accept();
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    // The modifiers must be Shift alone; with Ctrl held as well the key goes on to QWidget.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        event->accept();
        emit ContextKeyPressed();
        return;
    }
    const auto key = gridKeyFor(event->key(), event->modifiers());
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Accepted even when the current cell cannot move, so an arrow key at the edge does not pass
    // to the parent widget.
    event->accept();
    moveCurrent(navigate(m_geometry, m_current, *key), true);
}

void StringGrid::wheelEvent(QWheelEvent* event) {
    // The wheel belongs to the grid that holds its window's keyboard focus, also while that
    // window is not the active one: Qt sends the wheel to whatever lies under the pointer.
    if (window()->focusWidget() != this) {
        event->ignore();
        return;
    }
    event->accept();
    const int notches = m_wheel.take(event->angleDelta().y());
    const bool down = notches < 0;
    // More notches than rows cannot move further than the rows.
    const int steps = std::min(notches < 0 ? -notches : notches, m_geometry.rows);
    const QPointer<StringGrid> alive(this);
    for (int i = 0; i < steps && alive; ++i) {
        // Goes one step at a time, so that each cell passed emits its own clicked(). With -3
        // notches and room for one step, one signal is sent and the loop stops at the second step.
        const GridCell next = wheelStep(m_geometry, m_current, down);
        if (next == m_current) {
            break;
        }
        moveCurrent(next, true);
    }
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    updateCell(m_current);
    QWidget::focusInEvent(event);
    // Qt announces the grid; a screen reader then wants the cell inside it.
    NotifyFocusOnCurrentCell(this);
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
    // Without the focus no release is guaranteed to come back here; a drag that lost it ends
    // without a selection.
    endDrag();
    // Wheel movement gathered before the focus left must not count towards the next turn.
    m_wheel.reset();
    updateCell(m_current);
    QWidget::focusOutEvent(event);
}

void StringGrid::hideEvent(QHideEvent* event) {
    // A hidden grid gets no release; its drag timer must not run on.
    endDrag();
    QWidget::hideEvent(event);
}

void StringGrid::contextMenuEvent(QContextMenuEvent* event) {
    // A right click has its own path through mouseUp(); only the keyboard comes here.
    if (event->reason() != QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    event->accept();
    // The same signal as for Shift+F10, so the owner needs one handler for both keys.
    emit ContextKeyPressed();
}

}  // namespace youbi
