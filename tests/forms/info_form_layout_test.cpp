/*
 * Checks the arithmetic that sizes the information window's panel and places the window on a
 * screen, using plain rectangles without any real controls. AutoSizeToChildren answers with a
 * shift for the children and a size for their parent, and CenterOnWorkArea turns a screen, its
 * work area and a size into a corner point. Both results depend on their arguments alone, so the
 * tests share no state and can run in any order.
 */
#include "forms/info_form_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace youbi {
namespace {

TEST(AutoSizeToChildren, MovesTheBoxToTheMarginAndEndsAMarginBeyondIt) {
    // The visible controls of the information window's panel at their design places.
    const std::vector<PixelRect> children = {
        {8, 8, 32, 32},     // icon
        {56, 8, 120, 31},   // file name
        {56, 80, 160, 16},  // shortcut link
        {8, 176, 200, 16},  // memory line
    };
    // The shift is the margin less the smallest corner, 10 - 8 = 2. The furthest right edge is 56
    // + 160 = 216 and the lowest 176 + 16 = 192; they belong to different children, so each
    // direction needs its own maximum.
    const AutoSizeResult result = AutoSizeToChildren(children, 10);
    EXPECT_EQ(result.dx, 2);
    EXPECT_EQ(result.dy, 2);
    EXPECT_EQ(result.width, 216 - 8 + 20);
    EXPECT_EQ(result.height, 192 - 8 + 20);
}

TEST(AutoSizeToChildren, MovesBackChildrenThatStandFarIn) {
    // The right edges are 60 and 75, the bottom edges 40 and 65, giving 75 - 50 = 25 and 65 - 30 =
    // 35.
    const std::vector<PixelRect> children = {{50, 30, 10, 10}, {70, 60, 5, 5}};
    const AutoSizeResult result = AutoSizeToChildren(children, 0);
    EXPECT_EQ(result.dx, -50);
    EXPECT_EQ(result.dy, -30);
    EXPECT_EQ(result.width, 25);
    EXPECT_EQ(result.height, 35);
}

TEST(AutoSizeToChildren, WithoutChildrenOnlyTheMarginsRemain) {
    const AutoSizeResult result = AutoSizeToChildren({}, 10);
    // With no child to move, the shift is 0 and not the margin.
    EXPECT_EQ(result.dx, 0);
    EXPECT_EQ(result.width, 20);
    EXPECT_EQ(result.height, 20);
}

struct PlaceCase {
    const char* why;
    PixelRect screen;
    PixelRect workArea;
    int width;
    int height;
    PixelPoint expected;
};

TEST(CenterOnWorkArea, CentresInAWorkAreaSizedRectangleAtTheScreensCorner) {
    // The position is the screen's corner plus half of what the work area's size leaves over:
    // (1024 - 269) / 2 = 377. The work area's own corner is not added, so a task bar at the top or
    // left gives no extra offset. Halving drops the fraction towards zero, which a right shift of
    // -3 would not do.
    const std::vector<PlaceCase> cases = {
        {"task bar at the bottom: the work area's centre",
         {0, 0, 1024, 768},
         {0, 0, 1024, 728},
         269,
         278,
         {377, 225}},
        {"task bar at the top: the task bar's height higher than the work area's centre",
         {0, 0, 1024, 768},
         {0, 40, 1024, 728},
         269,
         278,
         {377, 225}},
        {"task bar on the left: its width further left",
         {0, 0, 1024, 768},
         {60, 0, 964, 768},
         270,
         278,
         {347, 245}},
        {"odd difference halves down", {0, 0, 800, 600}, {0, 0, 800, 600}, 269, 279, {265, 160}},
        {"a difference of -3 gives -1, not -2",
         {0, 0, 266, 255},
         {0, 0, 266, 255},
         269,
         258,
         {-1, -1}},
        {"a second screen adds its own corner",
         {1920, 0, 1280, 1024},
         {1920, 0, 1280, 984},
         270,
         280,
         {1920 + 505, 352}},
    };
    for (const PlaceCase& row : cases) {
        const PixelPoint place = CenterOnWorkArea(row.screen, row.workArea, row.width, row.height);
        EXPECT_EQ(place.x, row.expected.x) << row.why;
        EXPECT_EQ(place.y, row.expected.y) << row.why;
    }
}

}  // namespace
}  // namespace youbi
