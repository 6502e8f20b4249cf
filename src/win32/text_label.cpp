/*
 * Shows one line of text in its own child window and turns a mouse click, Enter or Space into the
 * same `onClick` call. Messages reach the object through a raw pointer in the window's user data,
 * so the object must stay alive while its window still gets messages. Caption, font and place each
 * end in `FitToText`, which measures the text and sets the window's place and size in device
 * pixels from the 96-dpi values kept here. A mouse click spans two messages joined by `pressed_`
 * and the mouse capture.
 */
#include "win32/text_label.h"

#include <windowsx.h>

#include "text/wide_text_win32.h"

namespace youbi::win32 {

namespace {

constexpr wchar_t kClassName[] = L"YoubiDateLabel";

// The static is set by the first label, so the class is registered once per process and later
// labels reuse it.
void RegisterLabelClass() {
    static const bool registered = [] {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        // Messages sent while the window is being created go to the default procedure, because the
        // object's pointer is not stored yet.
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        // No class cursor: `WM_SETCURSOR` picks one for each label from its style.
        windowClass.hCursor = nullptr;
        windowClass.lpszClassName = kClassName;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

}  // namespace

TextLabel::TextLabel(HWND parent, int id, int layoutLeft, int layoutTop, int layoutHeight,
                     HFONT font, const LabelStyle& style)
    : font_(font),
      style_(style),
      layoutLeft_(layoutLeft),
      layoutTop_(layoutTop),
      layoutHeight_(layoutHeight) {
    scale_.dpi = WindowDpi(parent);
    RegisterLabelClass();
    // The width of 36 is only a start; the first `SetCaption`, `SetFont` or `MoveTo` fits the
    // window to its text.
    window_ = CreateWindowExW(
        0, kClassName, L"", WS_CHILD | WS_VISIBLE | (style.focusable ? WS_TABSTOP : 0),
        scale_(layoutLeft), scale_(layoutTop), scale_(36), scale_(layoutHeight), parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    // The pointer goes in before the procedure is exchanged, so `Procedure` finds its object from
    // the first message on.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TextLabel::Procedure));
}

LRESULT CALLBACK TextLabel::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* label = reinterpret_cast<TextLabel*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (label == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return label->Handle(message, wParam, lParam);
}

void TextLabel::SetCaption(const std::string& caption) {
    // The UTF-8 text is kept for `Caption()`, the wide copy for measuring and drawing.
    caption_ = caption;
    wide_ = WideFromUtf8(caption);
    // The accessible name and the window text are the text as a reader should say it.
    SetWindowTextW(window_, wide_.c_str());
    FitToText();
    InvalidateRect(window_, nullptr, TRUE);
}

// The label keeps the handle without taking ownership, so the font has to live until another one
// is set. The dpi changes along with it, because `FitToText` uses both: the font for the text, the
// scale for place and least height.
void TextLabel::SetFont(HFONT font, int dpi) {
    font_ = font;
    scale_.dpi = dpi;
    FitToText();
    InvalidateRect(window_, nullptr, TRUE);
}

void TextLabel::MoveTo(int layoutLeft, int layoutTop) {
    layoutLeft_ = layoutLeft;
    layoutTop_ = layoutTop;
    FitToText();
}

// Reads the real window, so it gives the result of the last `FitToText`. The rectangle is in
// screen coordinates, but only its differences are used.
SIZE TextLabel::LayoutSize() const {
    RECT rect;
    GetWindowRect(window_, &rect);
    return SIZE{scale_.ToLayout(rect.right - rect.left), scale_.ToLayout(rect.bottom - rect.top)};
}

void TextLabel::FitToText() {
    const HDC dc = GetDC(window_);
    const HGDIOBJ old = SelectObject(dc, font_);
    RECT measured{0, 0, 0, 0};
    const std::wstring shown = wide_.empty() ? std::wstring(L" ") : wide_;
    // `DT_CALCRECT` measures without drawing. The prefix flag must match the one in `WM_PAINT`:
    // with mnemonics "A&&B" takes three characters, without them four.
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &measured,
              DT_CALCRECT | DT_SINGLELINE | (style_.mnemonicPrefix ? 0 : DT_NOPREFIX));
    SelectObject(dc, old);
    ReleaseDC(window_, dc);
    // The width is exactly the text's, while the layout height is only a minimum: 20 pixels asked
    // for and 24 measured gives 24, so a tall font is not cut off.
    SetWindowPos(window_, nullptr, scale_(layoutLeft_), scale_(layoutTop_), measured.right,
                 std::max<LONG>(scale_(layoutHeight_), measured.bottom),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT TextLabel::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE:
            // Enter comes here instead of pressing the dialog's default button.
            if (lParam != 0) {
                // `lParam` points to the key message being asked about and is null for a general
                // question. Other keys get 0, so the dialog still uses Tab to move on.
                const auto* key = reinterpret_cast<const MSG*>(lParam);
                if (key->message == WM_KEYDOWN && key->wParam == VK_RETURN) {
                    return DLGC_WANTMESSAGE;
                }
            }
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(window_, &paint);
            RECT client;
            GetClientRect(window_, &client);
            SetBkColor(dc, style_.background == CLR_INVALID ? GetSysColor(COLOR_BTNFACE)
                                                            : style_.background);
            // Empty text with `ETO_OPAQUE` fills the whole client area in the background colour.
            // The class has no brush, so nothing else erases the old text.
            ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
            const HGDIOBJ old = SelectObject(dc, font_);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc,
                         style_.text == CLR_INVALID ? GetSysColor(COLOR_WINDOWTEXT) : style_.text);
            // Mnemonic underlines always show: the label keeps nothing hidden for Alt.
            DrawTextW(dc, wide_.c_str(), static_cast<int>(wide_.size()), &client,
                      DT_SINGLELINE | DT_LEFT | DT_TOP | (style_.mnemonicPrefix ? 0 : DT_NOPREFIX));
            SelectObject(dc, old);
            // `DrawFocusRect` inverts pixels, so it needs the fresh fill above; drawn twice on the
            // same pixels it would vanish.
            if (GetFocus() == window_) {
                DrawFocusRect(dc, &client);
            }
            EndPaint(window_, &paint);
            return 0;
        }
        case WM_SETCURSOR:
            SetCursor(LoadCursorW(nullptr, style_.handCursor ? IDC_HAND : IDC_ARROW));
            // TRUE ends the cursor handling, so the default procedure does not replace the cursor.
            return TRUE;
        // The focus rectangle exists only as part of painting, so a change of focus has to repaint
        // the label.
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(window_, nullptr, TRUE);
            break;
        case WM_LBUTTONDOWN:
            // A click leaves the focus where it was.
            pressed_ = true;
            // The capture brings the release here even when the pointer has left the label.
            SetCapture(window_);
            return 0;
        case WM_LBUTTONUP: {
            // Copied first, because `ReleaseCapture` sends `WM_CAPTURECHANGED`, which clears
            // `pressed_` too. The capture is gone before `onClick` runs, so a window opened there
            // gets the mouse.
            const bool wasPressed = pressed_;
            pressed_ = false;
            if (GetCapture() == window_) {
                ReleaseCapture();
            }
            RECT client;
            GetClientRect(window_, &client);
            // Under capture the pointer may be left of or above the label. These macros keep the
            // sign, so −1 stays −1 and does not become 65535.
            const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (wasPressed && PtInRect(&client, point) && onClick) {
                onClick();
            }
            return 0;
        }
        // Another window took the mouse, so a later release no longer counts as a click.
        case WM_CAPTURECHANGED:
            pressed_ = false;
            break;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_SPACE) {
                if (onClick) {
                    onClick();
                }
                return 0;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace youbi::win32
