// The small modal windows of the main window (the date entry, 日数計算): their window class,
// the captioned popup placed over the owner, and their child controls in the window's font at
// 96-dpi positions scaled to the screen.
#pragma once

#include <windows.h>

#include "win32/dpi_scale.h"

namespace youbi::win32 {

// Registers the class of such a window, in the dialog colour with the arrow cursor; true
// when it is registered (by this call or an earlier one).
bool RegisterModalWindowClass(const wchar_t* className, WNDPROC procedure);

// Where the popup goes over its owner: centred, or centred across and this many scaled pixels
// below the owner's top.
struct ModalPlacement {
    bool centredDown = true;
    int belowOwnerTop = 0;
};

// A captioned popup of the class whose client area is width × height (already scaled).
HWND CreateModalWindow(HWND owner, const wchar_t* className, const wchar_t* title, int width,
                       int height, ModalPlacement placement);

// A visible child control at `at` (96-dpi pixels), with the id and the font.
HWND CreateModalChild(HWND parent, HFONT font, const DpiScale& scale, const wchar_t* windowClass,
                      const wchar_t* caption, DWORD style, DWORD exStyle, int id, const RECT& at);

}  // namespace youbi::win32
