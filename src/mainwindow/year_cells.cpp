/*
 * Maps years to cells filled row by row from FirstYear, and back; only YearToCell() checks the
 * range, leaving its outputs untouched on failure.
 */
#include "mainwindow/year_cells.h"

namespace youbi {

bool YearToCell(std::int32_t year, std::int32_t& column, std::int32_t& row) {
    if (year < FirstYear || year > LastYear) {
        return false;
    }
    column = (year - FirstYear) % YearsPerRow;
    row = (year - FirstYear) / YearsPerRow;
    return true;
}

std::int32_t CellToYear(std::int32_t column, std::int32_t row) {
    return FirstYear + column + YearsPerRow * row;
}

}  // namespace youbi
