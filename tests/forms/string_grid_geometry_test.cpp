/*
 * Checks the pixel arithmetic of a grid: how much room its cells take, which cell lies under a
 * pixel, and where a drag tick or a wheel turn moves the current cell. Cells start at the origin,
 * one pixel in, and each is followed by a one-pixel line, so a calendar column takes 31 + 1 = 32
 * pixels and a row 18 + 1 = 19. The expected numbers in the tables follow from these steps. Most
 * tests run over a table whose case names become the test names, so names must be unique within a
 * table and valid in an identifier. Wheel rotation is gathered separately by an object that keeps
 * a remainder between events.
 */
#include "forms/string_grid_geometry.h"

#include <gtest/gtest.h>
#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace youbi {
namespace {

// The calendar as the tests share it: row 0 is the fixed header and rows 1 to 6 are the body.
// Changing a size here shifts the expected pixels in the tables below.
GridGeometry CalendarGeometry() {
    return GridGeometry{.columns = 7, .rows = 7, .fixedRows = 1, .colWidth = 31, .rowHeight = 18};
}

// The three grids of the main window must show every cell, line included, inside the border
// of the size they are given; the spare pixels are filled with the grid's colour.
struct WindowGridCase {
    std::string name;
    int width;
    int height;
    GridGeometry geometry;
    // Pixels left between the last cell's line and the border. For GridYear the cells end at 1 + 5
    // * 33 = 166 and the border starts at 170 - 1 = 169, which leaves 3.
    int spareRight;
    int spareBelow;

    // GoogleTest finds this function by the argument's type and prints the case by name instead of
    // as raw bytes.
    friend void PrintTo(const WindowGridCase& c, std::ostream* os) { *os << c.name; }
};

class WindowGridSizeTest : public ::testing::TestWithParam<WindowGridCase> {};

TEST_P(WindowGridSizeTest, EveryCellFitsInsideTheBorder) {
    const WindowGridCase& c = GetParam();
    // The border is as thick as the origin on the far sides too, so this is the first pixel that
    // belongs to the right border.
    const int innerRight = c.width - c.geometry.origin;
    const int innerBottom = c.height - c.geometry.origin;
    EXPECT_EQ(innerRight - c.geometry.CellsRight(), c.spareRight);
    EXPECT_EQ(innerBottom - c.geometry.CellsBottom(), c.spareBelow);
    const GridCell last = c.geometry.LastNonFixed();
    // Probes the last pixel of the last cell. For the calendar that is 226 - 1 - 1 = 224 across
    // and 135 - 1 - 1 = 133 down, which must give cell 6, 6.
    EXPECT_EQ(c.geometry.CellAt(innerRight - 1 - c.spareRight, innerBottom - 1 - c.spareBelow),
              std::optional<GridCell>(last));
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, WindowGridSizeTest,
    ::testing::Values(WindowGridCase{"GridYear",
                                     170,
                                     231,
                                     {.columns = 5, .rows = 12, .colWidth = 32, .rowHeight = 18},
                                     3,
                                     1},
                      WindowGridCase{"GridMonth",
                                     54,
                                     231,
                                     {.columns = 1, .rows = 12, .colWidth = 50, .rowHeight = 18},
                                     1,
                                     1},
                      WindowGridCase{"GridCalendar", 227, 136, CalendarGeometry(), 1, 1}),
    [](const auto& info) { return info.param.name; });

struct PixelCase {
    std::string name;
    int x;
    int y;
    // Empty when the pixel is on the border, in a spare strip or outside the widget.
    std::optional<GridCell> cell;

    friend void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }
};

class CellAtTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(CellAtTest, MapsPixelToCell) {
    const PixelCase& c = GetParam();
    // Column 0 covers x from 1 to 32 and column 1 starts at 33. Integer division rounds towards
    // zero, so (-1 - 1) / 32 is 0, and a negative pixel must be ruled out rather than divided into
    // column 0.
    EXPECT_EQ(CalendarGeometry().CellAt(c.x, c.y), c.cell);
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, CellAtTest,
    ::testing::Values(PixelCase{"BorderIsNoCell", 0, 0, std::nullopt},
                      PixelCase{"FirstInnerPixel", 1, 1, GridCell{0, 0}},
                      PixelCase{"LastPixelOfFirstCell", 31, 18, GridCell{0, 0}},
                      PixelCase{"VerticalLineBelongsToTheCellOnItsLeft", 32, 5, GridCell{0, 0}},
                      PixelCase{"FirstPixelOfSecondColumn", 33, 5, GridCell{1, 0}},
                      PixelCase{"HorizontalLineBelongsToTheCellAbove", 5, 19, GridCell{0, 0}},
                      PixelCase{"FirstPixelOfFirstBodyRow", 5, 20, GridCell{0, 1}},
                      PixelCase{"LastLineOfLastCell", 224, 133, GridCell{6, 6}},
                      PixelCase{"StripRightOfTheCells", 225, 5, std::nullopt},
                      PixelCase{"StripBelowTheCells", 5, 134, std::nullopt},
                      PixelCase{"LeftOfTheWidget", -1, 5, std::nullopt},
                      PixelCase{"FarLeftDoesNotWrapToColumnZero", -31, 5, std::nullopt},
                      PixelCase{"AboveTheWidget", 5, -40, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(NonFixedCellAtTest, HeaderRowIsNoTarget) {
    const GridGeometry geometry = CalendarGeometry();
    // Pixel 40 is in column (40 - 1) / 32 = 1. At y = 5 the row is 0, the header, so there is no
    // target; at y = 25 it is (25 - 1) / 19 = 1.
    EXPECT_EQ(geometry.NonFixedCellAt(40, 5), std::nullopt);
    EXPECT_EQ(geometry.NonFixedCellAt(40, 25), std::optional<GridCell>(GridCell{1, 1}));
}

// One tick of the drag timer moves at most one column and one row towards the pointer.
struct StepCase {
    std::string name;
    GridCell current;
    int x;
    int y;
    GridCell expected;

    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class StepTowardsTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepTowardsTest, MovesOneCellTowardsThePointer) {
    const StepCase& c = GetParam();
    // In the table, 3 * 32 + 10 is a pixel inside column 3 and 4 * 19 + 10 one inside row 4, so
    // that axis stays put. A pointer outside the cells still gives a direction, and the result is
    // held within columns 0 to 6 and rows 1 to 6.
    EXPECT_EQ(StepTowards(CalendarGeometry(), c.current, c.x, c.y), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, StepTowardsTest,
    ::testing::Values(StepCase{"OverHeaderStepsUpOneRow", {3, 4}, 3 * 32 + 10, 5, {3, 3}},
                      StepCase{"OverHeaderStopsAtFirstBodyRow", {3, 1}, 3 * 32 + 10, 5, {3, 1}},
                      StepCase{"LeftOfCellsStepsLeft", {3, 4}, -50, 4 * 19 + 10, {2, 4}},
                      StepCase{"RightStripStepsRight", {3, 4}, 225, 4 * 19 + 10, {4, 4}},
                      StepCase{"RightStopsAtLastColumn", {6, 4}, 500, 4 * 19 + 10, {6, 4}},
                      StepCase{"BelowStepsDown", {3, 4}, 3 * 32 + 10, 300, {3, 5}},
                      StepCase{"DiagonalMovesBothAxes", {1, 2}, 400, 300, {2, 3}},
                      StepCase{"DiagonalAtOneEdgeMovesTheOtherAxis", {6, 2}, 400, 300, {6, 3}},
                      StepCase{
                          "HeaderOverOtherColumnWalksThatWayToo", {1, 3}, 5 * 32 + 10, 5, {2, 2}}),
    [](const auto& info) { return info.param.name; });

TEST(WheelStepTest, NeverLeavesTheBodyRows) {
    const GridGeometry geometry = CalendarGeometry();
    // True moves one row down and false one row up. At row 6 or row 1 the cell stays where it is,
    // and the column is kept.
    EXPECT_EQ(WheelStep(geometry, {2, 3}, true), (GridCell{2, 4}));
    EXPECT_EQ(WheelStep(geometry, {2, 3}, false), (GridCell{2, 2}));
    EXPECT_EQ(WheelStep(geometry, {2, 6}, true), (GridCell{2, 6}));
    EXPECT_EQ(WheelStep(geometry, {2, 1}, false), (GridCell{2, 1}));
}

struct NotchCase {
    std::string name;
    // Rotations fed to one WheelNotches in this order; notches holds the result of each call at
    // the same position.
    std::vector<int> deltas;
    std::vector<int> notches;

    friend void PrintTo(const NotchCase& c, std::ostream* os) { *os << c.name; }
};

class WheelNotchesTest : public ::testing::TestWithParam<NotchCase> {};

TEST_P(WheelNotchesTest, GathersWholeNotches) {
    // One object takes the whole list, because the part of a notch left by one event counts
    // towards the next.
    WheelNotches wheel;
    std::vector<int> notches;
    for (const int delta : GetParam().deltas) {
        notches.push_back(wheel.Take(delta));
    }
    // A notch is 120 units. For 100, 100, 40 the sums are 100, then 200 giving 1 with 80 left,
    // then 120 giving 1. INT_MAX leaves 7 over, so adding the second INT_MAX would not fit in an
    // int.
    EXPECT_EQ(notches, GetParam().notches);
}

INSTANTIATE_TEST_SUITE_P(
    Rotation, WheelNotchesTest,
    ::testing::Values(NotchCase{"OneNotchAway", {120}, {1}},
                      NotchCase{"OneNotchTowardsTheUser", {-120}, {-1}},
                      NotchCase{"HighResolutionPiecesAddUp", {-30, -30, -30, -30}, {0, 0, 0, -1}},
                      NotchCase{"RemainderCarriesOver", {100, 100, 40}, {0, 1, 1}},
                      NotchCase{"TwoNotchesInOneEvent", {-240}, {-2}},
                      NotchCase{"TurningBackDropsTheGatheredPart", {60, -60, -60}, {0, 0, -1}},
                      NotchCase{"HorizontalOnlyEventMovesNothing", {0, 0}, {0, 0}},
                      NotchCase{
                          "ExtremeDeltaDoesNotOverflow", {INT_MAX, INT_MAX}, {17895697, 17895697}},
                      NotchCase{"ExtremeNegativeDelta", {INT_MIN}, {-17895697}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace youbi
