/*
 * Works out a container's auto-size and a window's centred place from plain rectangles, keeping no
 * state.
 */
#include "forms/info_form_layout.h"

#include <algorithm>

namespace youbi {

AutoSizeResult AutoSizeToChildren(std::span<const PixelRect> visibleChildren, int margin) {
    if (visibleChildren.empty()) {
        return {0, 0, 2 * margin, 2 * margin};
    }
    // The box starts from the first child, not from zero, which would stretch it to the
    // container's origin.
    int left = visibleChildren.front().left;
    int top = visibleChildren.front().top;
    int right = visibleChildren.front().Right();
    int bottom = visibleChildren.front().Bottom();
    for (const PixelRect& child : visibleChildren) {
        left = std::min(left, child.left);
        top = std::min(top, child.top);
        right = std::max(right, child.Right());
        bottom = std::max(bottom, child.Bottom());
    }
    // Children spanning 10 to 50 across with a margin of 8 move by -2 and give a width of 56.
    return {margin - left, margin - top, right - left + 2 * margin, bottom - top + 2 * margin};
}

PixelPoint CenterOnWorkArea(const PixelRect& screen, const PixelRect& workArea, int outerWidth,
                            int outerHeight) {
    return {screen.left + (workArea.width - outerWidth) / 2,
            screen.top + (workArea.height - outerHeight) / 2};
}

}  // namespace youbi
