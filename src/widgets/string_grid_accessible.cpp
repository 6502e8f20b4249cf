/*
 * Presents a StringGrid to assistive technology as a table whose cells are objects of their own.
 * The factory wraps a grid in a table object; the table creates a cell object the first time it is
 * asked for, registers it with Qt and keeps its id under the cell's row-by-row number. Cells store
 * only their position and read speech, rectangle and state from the grid on each query. The Notify
 * functions at the end send events that carry the same number, through which Qt finds the cell. A
 * change of the column or row count needs the reset event, since that empties the table's cache.
 */
#include "widgets/internal/string_grid_accessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include "widgets/string_grid.h"

namespace youbi {

namespace {

// Numbers the cells row by row, fixed rows included: with 5 columns, column 2 of row 1 is 1 * 5 +
// 2 = 7. The table's children and the events must agree on this number, and CellAtIndex() undoes
// it.
int IndexOf(const StringGrid& grid, int column, int row) {
    return row * grid.ColCount() + column;
}

// One cell, known only by its position. It keeps no copy of the grid's content, so a changed text
// or current cell needs no update here. The object can outlast the grid or its own place in it,
// hence the checks before the grid is read.
class StringGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    StringGridCellAccessible(StringGrid* grid, int column, int row)
        : grid_(grid), column_(column), row_(row) {}

    // False once the grid is gone or has shrunk past this cell. Negative positions need no test,
    // because the table checks the range before it creates a cell.
    bool isValid() const override {
        return grid_ != nullptr && column_ < grid_->ColCount() && row_ < grid_->RowCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return grid_ != nullptr && grid_->window() != nullptr ? grid_->window()->windowHandle()
                                                              : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Looked up from the grid on each call rather than stored, so a destroyed grid gives null
    // instead of a dangling table.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text type) const override {
        if (!isValid() || type != QAccessible::Name) {
            return {};
        }
        return grid_->CellSpeech(column_, row_);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // CellRect() answers in widget coordinates, while accessibility clients work in screen
        // coordinates; only the corner needs mapping, the size stays.
        const QRect local = grid_->CellRect(column_, row_);
        return QRect(grid_->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override {
        return IsHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    // A header cell reports no selection or focus, as the current cell is never in a fixed row.
    // For the others the two differ: when the grid loses the keyboard focus, its current cell
    // stays selected but is no longer focused.
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.invisible = !grid_->isVisible();
        if (IsHeader()) {
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        state.focused = state.selected && grid_->hasFocus();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast to the interface must come before the conversion to void*: the interface is a
        // second base with its own address, and the caller casts the pointer straight back to that
        // type.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        return isValid() && grid_->Col() == column_ && grid_->Row() == row_;
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        QList<QAccessibleInterface*> headers;
        if (!isValid()) {
            return headers;
        }
        auto* table = static_cast<QAccessibleTableInterface*>(
            parent() != nullptr ? parent()->interface_cast(QAccessible::TableInterface) : nullptr);
        // An ordinary cell gets the cell of its column from each fixed row. A header cell gets
        // only those above it, as the loop stops at its own row: with two fixed rows, row 1 yields
        // row 0, and row 0 yields nothing.
        for (int r = 0; table != nullptr && r < grid_->FixedRows() && r != row_; ++r) {
            headers.append(table->cellAt(r, column_));
        }
        return headers;
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    bool IsHeader() const { return grid_ != nullptr && row_ < grid_->FixedRows(); }

    QPointer<StringGrid> grid_;
    int column_;
    int row_;
};

// The table object of one grid. It answers from the grid directly and holds nothing but the ids of
// the cell objects made so far, which it deletes when it goes.
class StringGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit StringGridAccessible(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~StringGridAccessible() override { DropCells(); }

    StringGrid* Grid() const { return static_cast<StringGrid*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return Grid()->ColCount() * Grid()->RowCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        return CellAtIndex(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || child->role() == QAccessible::Table) {
            return -1;
        }
        auto* cell = static_cast<QAccessibleTableCellInterface*>(
            const_cast<QAccessibleInterface*>(child)->interface_cast(
                QAccessible::TableCellInterface));
        // Cells of another grid carry positions that would look valid here, so the owning table is
        // compared before the position is used.
        if (cell == nullptr || cell->table() != this) {
            return -1;
        }
        return IndexOf(*Grid(), cell->columnIndex(), cell->rowIndex());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        int column = 0;
        int row = 0;
        if (!Grid()->CellAt(Grid()->mapFromGlobal(QPoint(x, y)), column, row)) {
            return nullptr;
        }
        return cellAt(row, column);
    }
    QAccessibleInterface* focusChild() const override {
        if (!Grid()->hasFocus()) {
            return nullptr;
        }
        return cellAt(Grid()->Row(), Grid()->Col());
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Takes the row first, as Qt's table interface does, while IndexOf() and the grid take the
    // column first; keep the order in mind when adding calls. A position outside the grid gives
    // null.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (column < 0 || column >= Grid()->ColCount() || row < 0 || row >= Grid()->RowCount()) {
            return nullptr;
        }
        return CellAtIndex(IndexOf(*Grid(), column, row));
    }
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override {
        return {cellAt(Grid()->Row(), Grid()->Col())};
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Grid()->ColCount(); }
    int rowCount() const override { return Grid()->RowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The selection is always exactly the current cell; whole rows and columns are never
    // selected.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { DropCells(); }

  private:
    // Returns the cached object for a number or creates it, so that repeated queries get the same
    // object. The index must already be in range.
    QAccessibleInterface* CellAtIndex(int index) const {
        if (const auto found = cells_.constFind(index); found != cells_.constEnd()) {
            return QAccessible::accessibleInterface(*found);
        }
        const int columns = Grid()->ColCount();
        auto* cell = new StringGridCellAccessible(Grid(), index % columns, index / columns);
        // From the registration on Qt manages the object; the table keeps only the id and deletes
        // through it.
        cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    // A number stands for another cell once the column count changes: 7 is column 2 of row 1 with
    // 5 columns, but column 0 of row 1 with 7. The objects are therefore deleted, not just
    // renumbered, and pointers handed out earlier are invalid afterwards.
    void DropCells() {
        for (const QAccessible::Id id : std::as_const(cells_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
        cells_.clear();
    }

    // Cell number to Qt's id. Mutable because the const queries of the interface fill it on
    // demand.
    mutable QHash<int, QAccessible::Id> cells_;
};

void SendForCurrentCell(StringGrid* grid, QAccessible::Event type) {
    QAccessibleEvent event(grid, type);
    // The event names the grid as its object and the cell as a child index, which Qt resolves
    // through the table's child().
    event.setChild(IndexOf(*grid, grid->Col(), grid->Row()));
    QAccessible::updateAccessibility(&event);
}

}  // namespace

QAccessibleInterface* StringGridAccessibleFactory(const QString&, QObject* object) {
    if (auto* grid = qobject_cast<StringGrid*>(object)) {
        return new StringGridAccessible(grid);
    }
    // Null tells Qt that this factory does not serve the object, so that others can be tried.
    return nullptr;
}

void NotifyCurrentCellMoved(StringGrid* grid) {
    if (!QAccessible::isActive()) {
        return;
    }
    // The selection moves whether or not the grid has the keyboard focus, but a focus event is
    // sent only when it does; otherwise a screen reader would be drawn to a control the user is
    // not in.
    SendForCurrentCell(grid, QAccessible::Selection);
    if (grid->hasFocus()) {
        SendForCurrentCell(grid, QAccessible::Focus);
    }
}

void NotifyFocusOnCurrentCell(StringGrid* grid) {
    if (QAccessible::isActive()) {
        SendForCurrentCell(grid, QAccessible::Focus);
    }
}

void NotifyCellSpeechChanged(StringGrid* grid, int column, int row) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(grid, QAccessible::NameChanged);
    event.setChild(IndexOf(*grid, column, row));
    QAccessible::updateAccessibility(&event);
}

void NotifyCellsReset(StringGrid* grid) {
    if (!QAccessible::isActive()) {
        return;
    }
    // Qt hands this kind of event to the table's modelChange(), which drops the cached cells.
    QAccessibleTableModelChangeEvent event(grid, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

}  // namespace youbi
