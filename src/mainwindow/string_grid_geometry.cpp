/*
 * Turns pixels, keys and wheel movement into grid cells. Pixels become column and row indexes by
 * floor division from the origin, and an index outside the grid is then either rejected or clamped
 * to the non-fixed cells. Moves by key, step or wheel end in clampToNonFixed(), so they cannot
 * land on a header cell while a non-fixed one exists.
 */
#include "mainwindow/string_grid_geometry.h"

#include <algorithm>

namespace youbi {

namespace {

// Rounds towards minus infinity, so that the pixels left of the first cell map to -1 and not
// to column 0.
int floorDiv(int numerator, int denominator) {
    // C++ division truncates towards zero: with a denominator of 65, -1 gives quotient 0 and
    // remainder -1, so the result becomes -1, while -65 divides evenly and stays -1. The
    // denominator must be positive.
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

int stepOne(int from, int to) {
    return from + (to > from) - (to < from);
}

}  // namespace

bool GridGeometry::isNonFixed(GridCell cell) const {
    return cell.column >= 0 && cell.column < columns && cell.row >= fixedRows && cell.row < rows;
}

int GridGeometry::columnIndexAt(int x) const {
    return floorDiv(x - origin, columnPitch());
}

int GridGeometry::rowIndexAt(int y) const {
    return floorDiv(y - origin, rowPitch());
}

std::optional<GridCell> GridGeometry::cellAt(int x, int y) const {
    const GridCell cell{columnIndexAt(x), rowIndexAt(y)};
    if (cell.column < 0 || cell.column >= columns || cell.row < 0 || cell.row >= rows) {
        return std::nullopt;
    }
    return cell;
}

std::optional<GridCell> GridGeometry::nonFixedCellAt(int x, int y) const {
    const auto cell = cellAt(x, y);
    if (!cell || cell->row < fixedRows) {
        return std::nullopt;
    }
    return cell;
}

GridCell GridGeometry::clampToNonFixed(GridCell cell) const {
    // std::clamp requires a lower bound no higher than the upper one, which a grid without
    // non-fixed cells cannot give.
    if (!hasNonFixedCell()) {
        return firstNonFixed();
    }
    return {std::clamp(cell.column, 0, columns - 1), std::clamp(cell.row, fixedRows, rows - 1)};
}

GridCell navigate(const GridGeometry& geometry, GridCell current, GridKey key) {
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
            next = geometry.firstNonFixed();
            break;
        case GridKey::CtrlEnd:
            next = geometry.lastNonFixed();
            break;
        case GridKey::PageUp:
            next.row = geometry.fixedRows;
            break;
        case GridKey::PageDown:
            next.row = geometry.rows - 1;
            break;
    }
    return geometry.clampToNonFixed(next);
}

// Moves at most one cell along each axis per call: from column 2 towards column 5 gives 3. The
// target is clamped first, so a point outside the grid pulls towards the nearest edge cell.
GridCell stepTowards(const GridGeometry& geometry, GridCell current, int x, int y) {
    const GridCell target =
        geometry.clampToNonFixed({geometry.columnIndexAt(x), geometry.rowIndexAt(y)});
    return geometry.clampToNonFixed(
        {stepOne(current.column, target.column), stepOne(current.row, target.row)});
}

GridCell wheelStep(const GridGeometry& geometry, GridCell current, bool down) {
    return geometry.clampToNonFixed({current.column, current.row + (down ? 1 : -1)});
}

int WheelNotches::take(int angleDelta) {
    constexpr long long notch = 120;
    // A change of direction drops the unfinished part of a notch.
    if ((angleDelta > 0 && m_pending < 0) || (angleDelta < 0 && m_pending > 0)) {
        m_pending = 0;
    }
    m_pending += angleDelta;
    // Deltas of 50, 50 and 50 return 0, 0 and 1 and leave 30 pending; -150 from zero returns -1
    // and leaves -30.
    const long long notches = m_pending / notch;
    m_pending -= notches * notch;
    return static_cast<int>(notches);
}

}  // namespace youbi
