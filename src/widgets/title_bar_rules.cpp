/*
 * Decides when the window draws its own title bar, computes the rectangles of its parts and maps a
 * point back to a part. It is plain arithmetic without toolkit calls; hit testing relies on the
 * layout made for the same bar size.
 */
#include "widgets/title_bar_rules.h"

#include <algorithm>

namespace youbi {

namespace {

constexpr int kMargin = 4;
constexpr int kButtonSpacing = 4;
constexpr int kIconSize = 16;

}  // namespace

bool WantsOwnTitleBar(std::string_view platformName, bool decorationsDisabled) {
    return platformName.starts_with("wayland") && !decorationsDisabled;
}

// For 300 × 24 the buttons are 16 wide, close at 280 and minimise at 260; the title runs from 24
// to 256. Sizes never go below zero.
TitleBarLayout LayOutTitleBar(int width, int height) {
    TitleBarLayout layout;
    const int button = std::max(0, height - 2 * kMargin);
    layout.close = {width - kMargin - button, kMargin, button, button};
    layout.minimise = {layout.close.x - kButtonSpacing - button, kMargin, button, button};
    const int iconSize = std::min(kIconSize, std::max(0, height - 2 * kMargin));
    layout.icon = {kMargin, (height - iconSize) / 2, iconSize, iconSize};
    const int left = layout.icon.x + layout.icon.width + kButtonSpacing;
    const int right = std::max(left, layout.minimise.x - kButtonSpacing);
    layout.title = {left, 0, right - left, height};
    return layout;
}

// The buttons are tested first, so they win where a very narrow bar makes parts overlap.
TitleBarPart TitleBarPartAt(const TitleBarLayout& layout, int x, int y) {
    if (layout.close.Contains(x, y)) {
        return TitleBarPart::Close;
    }
    if (layout.minimise.Contains(x, y)) {
        return TitleBarPart::Minimise;
    }
    if (layout.icon.Contains(x, y)) {
        return TitleBarPart::Icon;
    }
    if (layout.title.Contains(x, y)) {
        return TitleBarPart::Title;
    }
    return TitleBarPart::Nothing;
}

}  // namespace youbi
