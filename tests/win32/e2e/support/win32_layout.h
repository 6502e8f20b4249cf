// Where youbi.exe's controls stand in its client area at 96 dpi, as the window's layout
// gives them: the pages at (4, 27) below the page buttons; grid cells one pixel inside each
// grid's border, one pixel of line after each; the date texts on the panel at the DAY
// page's (0, 136). `scale` is the screen's resolution over 96.
#pragma once

#include "support/x_client.h"

namespace youbi::e2e {

struct Win32Layout {
    double scale = 1.0;

    int S(int layout) const { return static_cast<int>(layout * scale + 0.5); }
    Box Scaled(int x, int y, int width, int height) const {
        return {S(x), S(y), S(x + width) - S(x), S(y + height) - S(y)};
    }

    static constexpr int kPageLeft = 4;
    static constexpr int kPageTop = 27;

    Box YearCell(int column, int row) const {
        return Scaled(kPageLeft + 1 + 33 * column, kPageTop + 1 + 19 * row, 32, 18);
    }
    Box MonthCell(int row) const {
        return Scaled(kPageLeft + 173 + 1, kPageTop + 1 + 19 * row, 50, 18);
    }
    Box CalendarCell(int column, int row) const {
        return Scaled(kPageLeft + 1 + 32 * column, kPageTop + 1 + 19 * row, 31, 18);
    }
    // A point inside the n-th date text (1 … 5), near its start.
    Box Label(int n) const {
        return Scaled(kPageLeft + 8, kPageTop + 136 + 8 + 16 * (n - 1), 30, 13);
    }
    Box Edit(int n) const {
        const int top = n == 5 ? 96 : 24 * (n - 1);
        return Scaled(kPageLeft, kPageTop + top, 225, 21);
    }
    Box CheckBox(int n) const {
        static constexpr int kTops[] = {144, 168, 204};
        return Scaled(kPageLeft + 8, kPageTop + kTops[n - 1], n == 3 ? 130 : 209, 17);
    }
    Box VersionButton() const { return Scaled(kPageLeft + 144, kPageTop + 200, 75, 25); }
};

inline int Centre(int start, int length) {
    return start + length / 2;
}

}  // namespace youbi::e2e
