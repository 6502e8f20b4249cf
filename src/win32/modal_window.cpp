/*
 * Builds the small popups in three steps that callers take in order: the class is registered, the
 * popup is created over its owner, then each child is added to it. The popup comes back hidden,
 * since its style lacks WS_VISIBLE, so it can be filled before it is shown.
 */
#include "win32/modal_window.h"

namespace youbi::win32 {
namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

}  // namespace

bool RegisterModalWindowClass(const wchar_t* className, WNDPROC procedure) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = className;
    // A repeated call counts as success, but the class then keeps the procedure it was first
    // registered with.
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND CreateModalWindow(HWND owner, const wchar_t* className, const wchar_t* title, int width,
                       int height, ModalPlacement placement) {
    RECT outer{0, 0, width, height};
    AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
    RECT ownerRect{};
    GetWindowRect(owner, &ownerRect);
    // The adjusted rectangle starts at negative coordinates, so the outer size is a difference of
    // edges.
    const int outerWidth = outer.right - outer.left;
    const int outerHeight = outer.bottom - outer.top;
    // An owner from 100 to 900 and a popup 300 wide give 100 + (800 - 300) / 2 = 350.
    const int left = ownerRect.left + (ownerRect.right - ownerRect.left - outerWidth) / 2;
    const int top = placement.centredDown
                        ? ownerRect.top + (ownerRect.bottom - ownerRect.top - outerHeight) / 2
                        : ownerRect.top + placement.belowOwnerTop;
    return CreateWindowExW(kExStyle, className, title, kStyle, left, top, outerWidth, outerHeight,
                           owner, nullptr, GetModuleHandleW(nullptr), nullptr);
}

HWND CreateModalChild(HWND parent, HFONT font, const DpiScale& s, const wchar_t* windowClass,
                      const wchar_t* caption, DWORD style, DWORD exStyle, int id, const RECT& at) {
    // Both edges are scaled and then subtracted, so children that share an edge in the layout
    // still share it on screen.
    const HWND control = CreateWindowExW(
        exStyle, windowClass, caption, WS_CHILD | WS_VISIBLE | style, s(at.left), s(at.top),
        s(at.right) - s(at.left), s(at.bottom) - s(at.top), parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    // The control only borrows the font, which has to outlive it.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

}  // namespace youbi::win32
