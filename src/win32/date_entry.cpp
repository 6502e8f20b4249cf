/*
 * Runs a small modal window with one edit line and hands back what the user typed. RunDateEntry()
 * keeps the state on its stack and hangs a pointer to it on the window; the window procedure
 * records the outcome there and raises `done`, which ends the modal loop. The text is not checked
 * or parsed here.
 */
#include "win32/date_entry.h"

#include <commctrl.h>

#include "text/wide_text_win32.h"
#include "win32/dpi_scale.h"
#include "win32/modal_loop.h"
#include "win32/modal_window.h"

namespace youbi::win32 {

namespace {

constexpr wchar_t kClassName[] = L"YoubiDateEntry";
constexpr wchar_t kTitle[] = L"日付を入力";
constexpr wchar_t kPrompt[] = L"日付（2024/5/6、令和6年5月6日 など）:";
constexpr int kIdEdit = 10;

// The entry's client area in 96-dpi pixels.
constexpr int kWidth = 320;
constexpr int kHeight = 96;

// Shared by the window procedure and RunDateEntry(). `typed` counts only when `accepted` is set.
struct EntryState {
    HWND edit = nullptr;
    bool done = false;
    bool accepted = false;
    std::wstring typed;
};

LRESULT CALLBACK EntryProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<EntryState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_COMMAND:
            // The state is null for messages that arrive while the window is being created.
            if (state != nullptr && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
                state->accepted = LOWORD(wParam) == IDOK;
                if (state->accepted) {
                    const int length = GetWindowTextLengthW(state->edit);
                    // One extra character for the zero that GetWindowTextW writes. The length may
                    // be an overestimate, so the text is cut to the count really copied.
                    state->typed.assign(static_cast<std::size_t>(length) + 1, L'\0');
                    const int copied = GetWindowTextW(state->edit, state->typed.data(), length + 1);
                    state->typed.resize(static_cast<std::size_t>(copied));
                }
                state->done = true;
                return 0;
            }
            break;
        case WM_CLOSE:
            // Closing leaves `accepted` false and so counts as cancelling. The message is not
            // passed on, since the default would destroy the window that RunDateEntry() destroys
            // itself.
            if (state != nullptr) {
                state->done = true;
            }
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool RunDateEntry(HWND owner, HFONT font, int dpi, const std::string& text, std::string& typed) {
    // The static makes the registration happen once, however often the entry is opened.
    static const bool registered = RegisterModalWindowClass(kClassName, EntryProcedure);
    (void)registered;

    const DpiScale s{dpi};
    const HWND entry = CreateModalWindow(owner, kClassName, kTitle, s(kWidth), s(kHeight), {});
    EntryState state;
    SetWindowLongPtrW(entry, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
    const auto child = [&](const wchar_t* windowClass, const wchar_t* caption, DWORD childStyle,
                           DWORD childExStyle, int id, const RECT& at) {
        return CreateModalChild(entry, font, s, windowClass, caption, childStyle, childExStyle, id,
                                at);
    };
    child(WC_STATICW, kPrompt, SS_LEFT | SS_NOPREFIX, 0, 0, RECT{8, 8, kWidth - 8, 24});
    state.edit = child(WC_EDITW, WideFromUtf8(text).c_str(), WS_TABSTOP | ES_AUTOHSCROLL,
                       WS_EX_CLIENTEDGE, kIdEdit, RECT{8, 28, kWidth - 8, 50});
    child(WC_BUTTONW, L"移動", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, IDOK,
          RECT{kWidth - 168, 62, kWidth - 88, 88});
    child(WC_BUTTONW, L"キャンセル", WS_TABSTOP | BS_PUSHBUTTON, 0, IDCANCEL,
          RECT{kWidth - 84, 62, kWidth - 8, 88});
    // The range 0 to -1 selects the whole text, so typing replaces it.
    SendMessageW(state.edit, EM_SETSEL, 0, -1);
    ShowWindow(entry, SW_SHOW);
    SetFocus(state.edit);
    RunModal(owner, entry, [&state] { return state.done; });
    DestroyWindow(entry);
    // `typed` is left untouched when the entry was not accepted.
    if (!state.accepted) {
        return false;
    }
    typed = Utf8FromWide(state.typed);
    return true;
}

}  // namespace youbi::win32
