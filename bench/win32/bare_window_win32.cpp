// The yardstick for youbi.exe's start under Wine: the least a Win32 window of the same size
// does to show one Japanese line and the start-up selection's sky blue, statically linked as
// youbi.exe is.
#include <windows.h>

namespace {

constexpr wchar_t kTitle[] = L"bare window";

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(window, &paint);
            // The negative height asks for characters 13 pixels high; a positive one would measure
            // the whole cell, internal leading included.
            const HFONT font = CreateFontW(
                -13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"ＭＳ ゴシック");
            // The font that was selected before is kept because GDI objects must be out of every
            // device context before they are deleted.
            const HGDIOBJ old = SelectObject(dc, font);
            RECT cell{5, 47, 36, 65};
            SetBkColor(dc, RGB(166, 202, 240));
            // With no text and ETO_OPAQUE the call only fills the rectangle with the background
            // colour: 31 by 18 pixels here.
            ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &cell, nullptr, 0, nullptr);
            RECT line{8, 180, 227, 193};
            // Text is drawn on an opaque background by default, so the colour changes back first;
            // otherwise the date would stand on sky blue.
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            DrawTextW(dc, L"2024/04/28(日)", -1, &line, DT_SINGLELINE | DT_LEFT);
            SelectObject(dc, old);
            DeleteObject(font);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);
    // This is the client area; the adjusted rectangle gets a negative left and top, hence the
    // subtractions for width and height.
    RECT outer{0, 0, 235, 262};
    AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, 0);
    const HWND window = CreateWindowExW(
        0, L"BareWindow", kTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
        outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, showCommand);
    // Sends WM_PAINT straight to the procedure, before the message loop starts.
    UpdateWindow(window);
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error, and both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
