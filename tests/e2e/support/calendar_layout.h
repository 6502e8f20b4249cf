// Where the DAY page's calendar and labels are in youbi's window, found from the start-up
// selection: right after start-up the current cell is column 0, row 1. Cells are 31 × 18
// with one-pixel lines between them, and the grid's flat border puts cell (0, 0) one pixel
// inside the page.
#pragma once

#include "x_client.h"

namespace youbi::e2e {

struct CalendarLayout {
    int left = 0;  // window coordinates of cell (0, 1)
    int top = 0;

    Box Cell(int column, int row) const {
        return {left + 32 * column, top + 19 * (row - 1), 31, 18};
    }
    int PageLeft() const { return left - 1; }
    int PageTop() const { return top - 20; }
    // Label1 … Label5 stand on Panel1 at (8, 8 + 16 × (n − 1)), the panel at the page's
    // (0, 136); each is at least as wide as a few characters.
    int LabelX() const { return PageLeft() + 8 + 6; }
    int LabelY(int label) const { return PageTop() + 136 + 8 + 16 * (label - 1) + 6; }
};

}  // namespace youbi::e2e
