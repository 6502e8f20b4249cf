// The arithmetic of the string grid on plain numbers: where a cell lies, which cell a pixel
// falls on, where a key, a wheel notch or a tick of the drag timer moves the current cell.
// The widget only feeds events into these functions and applies the result.
#pragma once

#include <optional>

namespace youbi {

struct GridCell {
    int column = 0;
    int row = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Every cell has the same size, followed by its one-pixel grid line on the right and below,
// all inside a flat border of `origin` pixels: Cell (c, r) starts at
// origin + c × (colWidth + 1), origin + r × (rowHeight + 1). Rows below `fixedRows` are the
// header; there are no fixed columns.
struct GridGeometry {
    static constexpr int lineWidth = 1;

    int columns = 0;
    int rows = 0;
    int fixedRows = 0;
    int colWidth = 0;
    int rowHeight = 0;
    int origin = 1;

    int ColumnPitch() const { return colWidth + lineWidth; }
    int RowPitch() const { return rowHeight + lineWidth; }
    int CellLeft(int column) const { return origin + column * ColumnPitch(); }
    int CellTop(int row) const { return origin + row * RowPitch(); }
    // The first pixel right of the last vertical line and below the last horizontal line.
    int CellsRight() const { return CellLeft(columns); }
    int CellsBottom() const { return CellTop(rows); }
    // The first pixel below the line under the header rows.
    int FixedBottom() const { return CellTop(fixedRows); }

    bool HasNonFixedCell() const { return columns > 0 && rows > fixedRows; }
    bool IsNonFixed(GridCell cell) const;

    // The column or row whose cell or following grid line holds the pixel: negative before
    // the first cell, `columns` / `rows` or more beyond the last line.
    int ColumnIndexAt(int x) const;
    int RowIndexAt(int y) const;

    // The cell under a pixel, fixed or not; nothing over the border or the area outside the
    // cells. A grid line belongs to the cell left of it or above it.
    std::optional<GridCell> CellAt(int x, int y) const;
    std::optional<GridCell> NonFixedCellAt(int x, int y) const;

    GridCell FirstNonFixed() const { return {0, fixedRows}; }
    GridCell LastNonFixed() const { return {columns - 1, rows - 1}; }
    GridCell ClampToNonFixed(GridCell cell) const;
};

enum class GridKey { Left, Right, Up, Down, Home, End, CtrlHome, CtrlEnd, PageUp, PageDown };

// Where a navigation key takes the current cell; moves stop at the edge of the non-fixed
// cells, so the result equals `current` when the key cannot move any further.
GridCell Navigate(const GridGeometry& geometry, GridCell current, GridKey key);

// One tick of the drag timer while the pointer is beyond the non-fixed cells: the current
// cell moves at most one column and one row towards the pointer, never past the edge.
GridCell StepTowards(const GridGeometry& geometry, GridCell current, int x, int y);

// One wheel notch: one row down or up, never past the last row nor onto a fixed row.
GridCell WheelStep(const GridGeometry& geometry, GridCell current, bool down);

// Gathers wheel rotation until it makes whole notches of 120 units, as high-resolution wheels
// send it in small pieces. A turn in the other direction drops what was gathered.
class WheelNotches {
  public:
    // Whole notches in the given rotation plus what was gathered before; positive away from
    // the user.
    int Take(int angleDelta);
    void Reset() { pending_ = 0; }

  private:
    long long pending_ = 0;
};

}  // namespace youbi
