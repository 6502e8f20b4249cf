// Lets the month grid model write its texts straight into a string grid.
#pragma once

#include <string>

#include "calendar/month_grid.h"

namespace youbi {

class StringGrid;

class GridCellSink final : public CellTextSink {
  public:
    explicit GridCellSink(StringGrid& grid) : grid_(grid) {}
    void SetCellText(int column, int row, const std::string& text) override;

  private:
    StringGrid& grid_;
};

}  // namespace youbi
