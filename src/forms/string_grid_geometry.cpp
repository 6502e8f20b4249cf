/*
 * Maps pixels to cells and moves the current cell in response to keys, drag ticks and the wheel.
 * Each move first works out a cell that may lie outside the grid, then ClampToNonFixed brings it
 * back, so the edge rules live in one place. Only the wheel accumulator keeps state between calls.
 */
#include "forms/string_grid_geometry.h"

#include <algorithm>

namespace youbi {

namespace {

// Rounds towards minus infinity, so that the pixels left of the first cell map to -1 and not
// to column 0.
int FloorDiv(int numerator, int denominator) {
    // Division truncates towards zero: with a pitch of 21, pixel offset -1 gives quotient 0 and
    // remainder -1, corrected to -1. The denominator must be positive.
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

// The comparisons count as 0 or 1, so the result is one nearer to `to`, or `from` when they are
// equal.
int StepOne(int from, int to) {
    return from + (to > from) - (to < from);
}

}  // namespace

bool GridGeometry::IsNonFixed(GridCell cell) const {
    return cell.column >= 0 && cell.column < columns && cell.row >= fixedRows && cell.row < rows;
}

int GridGeometry::ColumnIndexAt(int x) const {
    // The pitch includes the grid line: with origin 1 and colWidth 20, x from 1 to 21 is column 0
    // and 22 is column 1.
    return FloorDiv(x - origin, ColumnPitch());
}

int GridGeometry::RowIndexAt(int y) const {
    return FloorDiv(y - origin, RowPitch());
}

std::optional<GridCell> GridGeometry::CellAt(int x, int y) const {
    const GridCell cell{ColumnIndexAt(x), RowIndexAt(y)};
    if (cell.column < 0 || cell.column >= columns || cell.row < 0 || cell.row >= rows) {
        return std::nullopt;
    }
    return cell;
}

std::optional<GridCell> GridGeometry::NonFixedCellAt(int x, int y) const {
    const auto cell = CellAt(x, y);
    if (!cell || cell->row < fixedRows) {
        return std::nullopt;
    }
    return cell;
}

GridCell GridGeometry::ClampToNonFixed(GridCell cell) const {
    // std::clamp needs its lower bound not above the upper, which an empty grid would break; the
    // cell returned then does not exist in the grid.
    if (!HasNonFixedCell()) {
        return FirstNonFixed();
    }
    return {std::clamp(cell.column, 0, columns - 1), std::clamp(cell.row, fixedRows, rows - 1)};
}

GridCell Navigate(const GridGeometry& geometry, GridCell current, GridKey key) {
    GridCell next = current;
    switch (key) {
        case GridKey::Left:
            --next.column;
            break;
        case GridKey::Right:
            ++next.column;
            break;
        case GridKey::Up:
            --next.row;
            break;
        case GridKey::Down:
            ++next.row;
            break;
        case GridKey::Home:
            next.column = 0;
            break;
        case GridKey::End:
            next.column = geometry.columns - 1;
            break;
        case GridKey::CtrlHome:
            next = geometry.FirstNonFixed();
            break;
        case GridKey::CtrlEnd:
            next = geometry.LastNonFixed();
            break;
        case GridKey::PageUp:
            // The page keys jump to the first or last non-fixed row and keep the column.
            next.row = geometry.fixedRows;
            break;
        case GridKey::PageDown:
            next.row = geometry.rows - 1;
            break;
    }
    return geometry.ClampToNonFixed(next);
}

GridCell StepTowards(const GridGeometry& geometry, GridCell current, int x, int y) {
    const GridCell target =
        geometry.ClampToNonFixed({geometry.ColumnIndexAt(x), geometry.RowIndexAt(y)});
    return geometry.ClampToNonFixed(
        {StepOne(current.column, target.column), StepOne(current.row, target.row)});
}

GridCell WheelStep(const GridGeometry& geometry, GridCell current, bool down) {
    return geometry.ClampToNonFixed({current.column, current.row + (down ? 1 : -1)});
}

int WheelNotches::Take(int angleDelta) {
    constexpr long long notch = 120;
    // A zero delta keeps the remainder.
    if ((angleDelta > 0 && pending_ < 0) || (angleDelta < 0 && pending_ > 0)) {
        pending_ = 0;
    }
    pending_ += angleDelta;
    // Three turns of 50 gather 150, which yields one notch and leaves 30 for the next call.
    const long long notches = pending_ / notch;
    pending_ -= notches * notch;
    return static_cast<int>(notches);
}

}  // namespace youbi
