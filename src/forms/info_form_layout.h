// The geometry of the information window: auto-size of a container to its visible children
// and the placement on the desktop. Pixels; pure arithmetic.
#pragma once

#include <span>

namespace youbi {

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
};

struct AutoSizeResult {
    int dx = 0;  // by how much every visible child moves
    int dy = 0;
    int width = 0;  // the container's new size
    int height = 0;
};

// The children move together until the top-left corner of their common bounding box lies
// `margin` pixels in from the container's corner, and the container ends `margin` pixels
// beyond that box on every side. Without children nothing moves and only the margins remain.
AutoSizeResult AutoSizeToChildren(std::span<const PixelRect> visibleChildren, int margin);

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// The window's outer top-left corner: centred in a rectangle of the work area's size that
// stands at the screen's own corner, so the work area's offset (a task bar at the top or on
// the left) is not added. The halvings truncate toward zero: a window larger than the work
// area gets a negative place, a difference of -3 gives -1.
PixelPoint CenterOnWorkArea(const PixelRect& screen, const PixelRect& workArea, int outerWidth,
                            int outerHeight);

}  // namespace youbi
