/*
 * Runs the modal day-count window, which recomputes its answer on every change of the edit or the
 * age box. The core does the calculating; this code passes it the text and mode, then rebuilds the
 * result rows and fits the window's height to them. Clicking a value reports its copy text to the
 * core, and Enter in the edit asks the core to accept the entry. All of it works on one CountState
 * on the stack of RunDayCount(), which the window procedure reaches through the window's user
 * data.
 */
#include "win32/day_count.h"

#include <commctrl.h>
#include <windowsx.h>

#include <string>
#include <vector>

#include "text/wide_text_win32.h"
#include "win32/dpi_scale.h"
#include "win32/modal_loop.h"
#include "win32/modal_window.h"

namespace youbi::win32 {

namespace {

constexpr wchar_t kClassName[] = L"YoubiDayCount";
constexpr wchar_t kTitle[] = L"日数計算";
constexpr wchar_t kPrompt[] = L"日付、または日数（90、-7、3営業日後、2週間後、1か月後、1年後）:";
constexpr wchar_t kAgeMode[] = L"年齢（生年月日を入力）";
constexpr wchar_t kHint[] = L"値をクリックするとコピー、Enterでその日へ移動";
constexpr int kIdEdit = 10;
constexpr int kIdAgeMode = 11;
// The id of the first value button; row n has kIdValue0 + n, so the other controls' ids must stay
// below this.
constexpr int kIdValue0 = 100;

// In 96-dpi pixels.
constexpr int kWidth = 360;
constexpr int kRowsTop = 122;
constexpr int kRowHeight = 24;

// `rowControls` holds two windows per result row, label and button, while `copies` holds one text
// per row; only `copies` can be indexed by the row number.
struct CountState {
    TMainFormCore* core = nullptr;
    HWND window = nullptr;
    HWND edit = nullptr;
    HWND ageMode = nullptr;
    HWND problem = nullptr;
    HWND hint = nullptr;
    HFONT font = nullptr;
    DpiScale scale{96};
    std::vector<HWND> rowControls;
    std::vector<std::string> copies;
    bool done = false;
};

std::string EditText(HWND edit) {
    // The reported length can exceed the real one, so the buffer is sized by it, with room for the
    // zero, and then cut to what was copied.
    const int length = GetWindowTextLengthW(edit);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(edit, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied));
    return Utf8FromWide(text);
}

DayCountMode Mode(const CountState& state) {
    return Button_GetCheck(state.ageMode) == BST_CHECKED ? DayCountMode::Age : DayCountMode::Count;
}

HWND Child(const CountState& state, const wchar_t* windowClass, const wchar_t* caption, DWORD style,
           DWORD exStyle, int id, const RECT& at) {
    return CreateModalChild(state.window, state.font, state.scale, windowClass, caption, style,
                            exStyle, id, at);
}

// Shows what the core answers for the edit's text and the mode.
void Answer(CountState& state) {
    // The old rows go first, as their number may differ and the new buttons reuse the same ids.
    for (HWND control : state.rowControls) {
        DestroyWindow(control);
    }
    state.rowControls.clear();
    state.copies.clear();
    const DayCountAnswer answer = state.core->DayCount(EditText(state.edit), Mode(state));
    SetWindowTextW(state.problem, WideFromUtf8(answer.problem).c_str());
    int top = kRowsTop;
    for (const DayCountRow& row : answer.rows) {
        // Taken before this row's text is added, so the first row gets 100 and the second 101,
        // matching their places in `copies`.
        const int id = kIdValue0 + static_cast<int>(state.copies.size());
        state.rowControls.push_back(Child(state, WC_STATICW, WideFromUtf8(row.label).c_str(),
                                          SS_LEFT | SS_NOPREFIX, 0, 0,
                                          RECT{8, top + 4, 160, top + kRowHeight}));
        const HWND value = Child(state, WC_BUTTONW, WideFromUtf8(row.shown).c_str(),
                                 WS_TABSTOP | BS_PUSHBUTTON | BS_LEFT, 0, id,
                                 RECT{160, top, kWidth - 8, top + kRowHeight - 2});
        state.rowControls.push_back(value);
        state.copies.push_back(row.copy);
        top += kRowHeight;
    }
    const DpiScale& s = state.scale;
    // The hint follows the last row. With three rows `top` ends at 122 + 3 * 24 = 194, so the hint
    // sits at 198 and the client area is 224 high, all before scaling.
    SetWindowPos(state.hint, nullptr, s(8), s(top + 4), s(kWidth - 16), s(18), SWP_NOZORDER);
    RECT outer{0, 0, s(kWidth), s(top + 30)};
    // SetWindowPos takes the outer size, so the frame and caption are added to the wanted client
    // size. The window keeps its position and grows or shrinks at its lower edge.
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(state.window, GWL_STYLE)),
                       FALSE, static_cast<DWORD>(GetWindowLongPtrW(state.window, GWL_EXSTYLE)));
    SetWindowPos(state.window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK CountProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<CountState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Until RunDayCount() attaches the state, every message gets the default treatment.
    if (state == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            const int code = HIWORD(wParam);
            if (id == IDCANCEL) {
                state->done = true;
                return 0;
            }
            // When the core does not accept the text, the window stays open and the user can
            // correct it.
            if (id == IDOK) {
                // Enter moves only from the edit, as a value button's Enter copies.
                if (GetFocus() == state->edit &&
                    state->core->DayCountAccepted(EditText(state->edit), Mode(*state))) {
                    state->done = true;
                }
                return 0;
            }
            if ((id == kIdEdit && code == EN_CHANGE) || (id == kIdAgeMode && code == BN_CLICKED)) {
                Answer(*state);
                return 0;
            }
            const int row = id - kIdValue0;
            // The upper bound is the present number of rows, so ids outside the value buttons are
            // ignored: the age box, 11, gives 11 - 100 = -89.
            if (code == BN_CLICKED && row >= 0 && row < static_cast<int>(state->copies.size())) {
                // A copy of its own, so the argument stays valid even if the rows are rebuilt
                // during the call.
                const std::string copy = state->copies[static_cast<std::size_t>(row)];
                state->core->DayCountCopied(copy);
                return 0;
            }
            break;
        }
        case WM_CLOSE:
            // Only ends the loop; RunDayCount() destroys the window once the loop has returned.
            state->done = true;
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void RunDayCount(HWND owner, HFONT font, int dpi, TMainFormCore& core) {
    static const bool registered = RegisterModalWindowClass(kClassName, CountProcedure);
    (void)registered;

    CountState state;
    state.core = &core;
    state.font = font;
    state.scale = DpiScale{dpi};
    const DpiScale& s = state.scale;
    // The starting height equals what Answer() sets for no rows: 122 + 30.
    state.window =
        CreateModalWindow(owner, kClassName, kTitle, s(kWidth), s(kRowsTop + 30), {false, s(24)});
    Child(state, WC_STATICW, kPrompt, SS_LEFT | SS_NOPREFIX, 0, 0, RECT{8, 8, kWidth - 8, 40});
    state.edit = Child(state, WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, kIdEdit,
                       RECT{8, 44, kWidth - 8, 66});
    state.ageMode = Child(state, WC_BUTTONW, kAgeMode, WS_TABSTOP | BS_AUTOCHECKBOX, 0, kIdAgeMode,
                          RECT{8, 72, kWidth - 8, 90});
    state.problem =
        Child(state, WC_STATICW, L"", SS_LEFT | SS_NOPREFIX, 0, 0, RECT{8, 94, kWidth - 8, 118});
    state.hint = Child(state, WC_STATICW, kHint, SS_LEFT | SS_NOPREFIX, 0, 0,
                       RECT{8, kRowsTop + 4, kWidth - 8, kRowsTop + 22});
    // Set only now: the controls' creation sends commands that need the whole state.
    SetWindowLongPtrW(state.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
    // Fills in the answer for the empty edit and settles the size before the window is first
    // shown.
    Answer(state);
    ShowWindow(state.window, SW_SHOW);
    SetFocus(state.edit);
    RunModal(owner, state.window, [&state] { return state.done; });
    // Must happen while `state` still exists, because the window procedure can receive messages
    // during the destruction and reads it through the stored pointer.
    DestroyWindow(state.window);
}

}  // namespace youbi::win32
