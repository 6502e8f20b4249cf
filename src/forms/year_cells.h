// The year grid lists 60 years row by row, five to a row. These are the two directions of
// that mapping; only YearToCell checks the range, because only start-up can meet a year the
// grid does not hold.
#pragma once

#include <cstdint>

namespace youbi {

inline constexpr std::int32_t FirstYear = 1980;
inline constexpr std::int32_t LastYear = 2039;
inline constexpr std::int32_t kYearsPerRow = 5;

// False for a year outside FirstYear..LastYear; column and row are then left as they were.
bool YearToCell(std::int32_t year, std::int32_t& column, std::int32_t& row);

std::int32_t CellToYear(std::int32_t column, std::int32_t row);

}  // namespace youbi
