// The layout's pixels at other resolutions: each edge is scaled on its own, and a hit test
// takes a device pixel back to the layout pixel whose scaled area holds it. At 150 % a grid
// whose hit test rounded instead of flooring would give the last device pixel of a cell to
// its neighbour.
#include "win32/dpi_scale.h"

#include <gtest/gtest.h>

namespace youbi::win32 {
namespace {

TEST(DpiScale, EveryDevicePixelMapsBackToTheLayoutPixelThatCoversIt) {
    for (const int dpi : {96, 120, 144, 168, 192, 240}) {
        const DpiScale scale{dpi};
        for (int layout = -40; layout < 300; ++layout) {
            // The device pixels of layout pixel `layout` are [scale(layout), scale(layout + 1)).
            for (int device = scale(layout); device < scale(layout + 1); ++device) {
                ASSERT_EQ(scale.ToLayout(device), layout) << dpi << " dpi, device " << device;
            }
        }
    }
}

TEST(DpiScale, NeighbouringRectanglesStillMeet) {
    struct Case {
        const char* why;
        int dpi;
        int left;
        int width;
    } const cases[] = {
        {"a calendar cell and its line at 150 %", 144, 5, 31},
        {"the year grid's cell at 150 %, odd width", 144, 38, 32},
        {"a grid line of one pixel at 150 % keeps a pixel", 144, 36, 1},
        {"the month grid at 200 %", 192, 177, 50},
        {"at 125 %", 120, 33, 31},
    };
    for (const Case& c : cases) {
        const DpiScale scale{c.dpi};
        const RECT first = scale.Rect(c.left, 0, c.width, 18);
        const RECT next = scale.Rect(c.left + c.width, 0, 1, 18);
        EXPECT_EQ(first.right, next.left) << c.why;
        EXPECT_GT(next.right, next.left) << c.why;
    }
}

}  // namespace
}  // namespace youbi::win32
