/*
 * Gives the dots per inch for a window's layout, from the window itself if the system can tell,
 * else from the screen.
 */
#include <windows.h>

#include "win32/dpi_scale.h"

namespace youbi {

int WindowDpi(HWND window) {
    // GetDpiForWindow exists from Windows 10 1607 on; older systems give the system's.
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    // Looked up at run time, once, so the program still starts where user32 lacks the function.
    static const auto getDpiForWindow =
        reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow != nullptr && window != nullptr) {
        if (const UINT dpi = getDpiForWindow(window); dpi != 0) {
            return static_cast<int>(dpi);
        }
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kLayoutDpi;
}

}  // namespace youbi
