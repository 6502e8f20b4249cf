// The texts of the month grid, one per row, January first.
#pragma once

#include <array>
#include <string_view>

namespace youbi {

inline constexpr std::array<std::string_view, 12> MonthCaptions = {
    " 1 JAN", " 2 FEB", " 3 MAR", " 4 APR", " 5 MAY", " 6 JUN",
    " 7 JUL", " 8 AUG", " 9 SEP", "10 OCT", "11 NOV", "12 DEC",
};

}  // namespace youbi
