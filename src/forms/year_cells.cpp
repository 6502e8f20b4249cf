/*
 * Converts between years and grid cells by their offset from FirstYear.
 */
#include "forms/year_cells.h"

namespace youbi {

bool YearToCell(std::int32_t year, std::int32_t& column, std::int32_t& row) {
    if (year < FirstYear || year > LastYear) {
        return false;
    }
    // 1987 has offset 7: column 2, row 1.
    column = (year - FirstYear) % kYearsPerRow;
    row = (year - FirstYear) / kYearsPerRow;
    return true;
}

// Does no range check.
std::int32_t CellToYear(std::int32_t column, std::int32_t row) {
    return FirstYear + column + kYearsPerRow * row;
}

}  // namespace youbi
