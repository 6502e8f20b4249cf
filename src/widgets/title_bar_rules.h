// When youbi draws its own title bar, and where its parts go. Under Wayland the toolkit draws
// the window's title bar itself (client-side decoration), and the one Qt 6.4 ships offers a
// maximise button whatever the window's flags and size limits say; a window of fixed size
// draws this bar instead: icon, title, minimise and close, and no maximise.
#pragma once

#include <string_view>

namespace youbi {

struct BarRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Contains(int px, int py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    bool operator==(const BarRect&) const = default;
};

inline constexpr int kTitleBarHeight = 24;

// True on a Wayland platform plugin ("wayland", "wayland-egl", …) unless the user turned the
// toolkit's decorations off (QT_WAYLAND_DISABLE_WINDOWDECORATION), who then wants none at all.
bool WantsOwnTitleBar(std::string_view platformName, bool decorationsDisabled);

struct TitleBarLayout {
    BarRect icon;
    BarRect title;  // the caption, centred in the bar and cut where the buttons begin
    BarRect minimise;
    BarRect close;
};

// The parts of a bar of this width and height: the icon at the left, the two buttons at the
// right, close outermost, the title between.
TitleBarLayout LayOutTitleBar(int width, int height);

enum class TitleBarPart { Icon, Title, Minimise, Close, Nothing };

// What a point of the bar hits; the icon and the title both drag the window.
TitleBarPart TitleBarPartAt(const TitleBarLayout& layout, int x, int y);

}  // namespace youbi
