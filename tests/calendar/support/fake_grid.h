// A cell store that remembers every text written to it, in order, so a test can see both the
// resulting layout and how it was written.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calendar/month_grid.h"

namespace youbi::testing {

struct CellWrite {
    int column;
    int row;
    std::string text;
};

class FakeGrid : public CellTextSink {
  public:
    void SetCellText(int column, int row, const std::string& text) override {
        writes.push_back({column, row, text});
        if (column >= 0 && column < 7 && row >= 0 && row < 7) {
            cells[row][column] = text;
        } else {
            outOfGrid = true;
        }
    }

    const std::string& At(int column, int row) const { return cells[row][column]; }

    std::array<std::array<std::string, 7>, 7> cells;  // [row][column]
    std::vector<CellWrite> writes;
    bool outOfGrid = false;
};

}  // namespace youbi::testing
