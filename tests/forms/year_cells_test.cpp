/*
 * Checks how the year grid places 1980 to 2039 in 12 rows of five, and how the month captions are
 * laid out. A year's offset from 1980 gives its row by division by 5 and its column by the
 * remainder: 2017 is 37 years on, so row 7, column 2. One test covers the edges of that mapping
 * and the next goes there and back over the whole range.
 */
#include <gtest/gtest.h>

#include <string>

#include "forms/month_captions.h"
#include "forms/year_cells.h"

namespace youbi {
namespace {

struct YearRow {
    const char* why;
    std::int32_t year;
    bool inGrid;
    std::int32_t column;
    std::int32_t row;
};

TEST(YearToCell, MapsTheSixtyYearsFiveToARow) {
    const YearRow rows[] = {
        {"the year before the grid", 1979, false, -7, -9},
        {"first year, top left", 1980, true, 0, 0},
        {"last column of the first row", 1984, true, 4, 0},
        {"wraps to the next row", 1985, true, 0, 1},
        {"middle of the grid", 2017, true, 2, 7},
        {"last year, bottom right", 2039, true, 4, 11},
        {"the year after the grid", 2040, false, -7, -9},
        {"far below, where a negative remainder would show", -5, false, -7, -9},
    };
    for (const YearRow& row : rows) {
        SCOPED_TRACE(row.why);
        // Start values that no cell can have. For a year outside the grid they must come back
        // unchanged, which shows that a refused call leaves its outputs alone.
        std::int32_t column = -7;
        std::int32_t gridRow = -9;
        EXPECT_EQ(YearToCell(row.year, column, gridRow), row.inGrid);
        EXPECT_EQ(column, row.column);
        EXPECT_EQ(gridRow, row.row);
    }
}

TEST(CellToYear, IsTheInverseOfYearToCellOverTheWholeGrid) {
    for (std::int32_t year = FirstYear; year <= LastYear; ++year) {
        std::int32_t column = 0;
        std::int32_t row = 0;
        // Stops at the first year that has no cell, since comparing the zeros below would then say
        // nothing.
        ASSERT_TRUE(YearToCell(year, column, row));
        EXPECT_EQ(CellToYear(column, row), year);
    }
    EXPECT_EQ(CellToYear(0, 0), 1980);
    EXPECT_EQ(CellToYear(2, 7), 2017);
    EXPECT_EQ(CellToYear(4, 11), 2039);
}

TEST(MonthCaptions, AreSixCharactersWithTheNumberRightAligned) {
    const char* const abbreviations[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (int month = 1; month <= 12; ++month) {
        // A one-digit month gets a leading space, giving " 1 JAN" beside "12 DEC", six characters
        // in both cases.
        const std::string number = (month < 10 ? " " : "") + std::to_string(month);
        EXPECT_EQ(MonthCaptions[month - 1], number + " " + abbreviations[month - 1]);
    }
}

}  // namespace
}  // namespace youbi
