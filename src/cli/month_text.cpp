/*
 * Lays out one month as a seven by seven table of text. MonthGridText hands the table to the
 * calendar model as its sink, then joins the cells row by row.
 */
#include "cli/month_text.h"

#include <array>

#include "calendar/month_grid.h"

namespace youbi {
namespace {

class CellTable : public CellTextSink {
  public:
    void SetCellText(int column, int row, const std::string& text) override {
        if (column >= 0 && column < 7 && row >= 0 && row < 7) {
            cells_[row][column] = text;
        }
    }

    std::string Text() const {
        std::string text;
        for (const auto& row : cells_) {
            for (std::size_t column = 0; column < row.size(); ++column) {
                if (column > 0) {
                    text += '\t';
                }
                text += row[column];
            }
            text += '\n';
        }
        return text;
    }

  private:
    std::array<std::array<std::string, 7>, 7> cells_;
};

}  // namespace

std::string MonthGridText(YearMonth month) {
    CellTable table;
    // Constructing the calendar for the first of the month is what fills the table, so it must
    // come before Text().
    const TCalendar calendar(table, MakeDate(month.year, month.month, 1));
    return table.Text();
}

}  // namespace youbi
