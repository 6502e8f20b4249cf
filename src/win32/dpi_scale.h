// The window's layout is given in pixels at 96 dots per inch; at any other resolution every
// edge is scaled on its own, so that neighbouring rectangles still meet exactly.
#pragma once

#include <windows.h>

namespace youbi {

inline constexpr int kLayoutDpi = 96;

struct DpiScale {
    int dpi = kLayoutDpi;

    // A layout coordinate in device pixels, rounded to the nearest.
    int operator()(int layout) const { return MulDiv(layout, dpi, kLayoutDpi); }
    // A device coordinate back in layout pixels, for hit tests: the layout pixel whose scaled
    // span [scale(L), scale(L + 1)) holds it. A first guess by division, then the rounding of
    // the scaled edges decides.
    int ToLayout(int device) const {
        const long long scaled = static_cast<long long>(device) * kLayoutDpi;
        int layout = static_cast<int>(scaled >= 0 ? scaled / dpi : -((-scaled + dpi - 1) / dpi));
        while ((*this)(layout + 1) <= device) {
            ++layout;
        }
        while ((*this)(layout) > device) {
            --layout;
        }
        return layout;
    }
    RECT Rect(int left, int top, int width, int height) const {
        return RECT{(*this)(left), (*this)(top), (*this)(left + width), (*this)(top + height)};
    }
};

// The resolution of the monitor that holds the window (per-monitor awareness), else of the
// system.
int WindowDpi(HWND window);

}  // namespace youbi
