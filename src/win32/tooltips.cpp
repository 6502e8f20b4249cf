/*
 * Owns one native tooltip window and registers the areas that show a hint. The tooltip subclasses
 * the windows concerned, so no mouse messages have to be relayed to it. Cell texts are fetched on
 * demand: the notification reaches the control, whose handler must pass it to `AnswerCellText`. A
 * cell is known by its control and number, so `MoveCells` has to use the numbering of `AddCells`.
 */
#include "win32/tooltips.h"

#include <commctrl.h>

namespace youbi::win32 {

namespace {

// Wide enough for the calendar's two-line hint; a line break in a text starts a new line.
constexpr int kMaxTipWidth = 600;

}  // namespace

Tooltips::Tooltips(HWND owner) {
    window_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // Setting a maximum width is also what lets the tooltip show more than one line.
    SendMessageW(window_, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
}

Tooltips::~Tooltips() {
    // Destroying the owner window destroys this popup as well, so the handle may already be dead
    // here.
    if (window_ != nullptr && IsWindow(window_)) {
        DestroyWindow(window_);
    }
}

void Tooltips::AddControl(HWND control, const std::wstring& text) {
    TTTOOLINFOW tool = {};
    tool.cbSize = sizeof(tool);
    // With `TTF_IDISHWND` the id is the control's handle and the whole control is the area; `hwnd`
    // is then its parent.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Tooltips::AddCells(HWND control, int count, const std::function<RECT(int)>& rectOf) {
    for (int cell = 0; cell < count; ++cell) {
        TTTOOLINFOW tool = {};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = control;
        tool.uId = static_cast<UINT_PTR>(cell);
        // In client coordinates of `control`.
        tool.rect = rectOf(cell);
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void Tooltips::MoveCells(HWND control, int count, const std::function<RECT(int)>& rectOf) {
    for (int cell = 0; cell < count; ++cell) {
        TTTOOLINFOW tool = {};
        tool.cbSize = sizeof(tool);
        tool.hwnd = control;
        tool.uId = static_cast<UINT_PTR>(cell);
        tool.rect = rectOf(cell);
        SendMessageW(window_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

bool Tooltips::AnswerCellText(const NMHDR& header, const std::function<std::wstring(int)>& textOf) {
    if (header.code != TTN_GETDISPINFOW || header.hwndFrom != window_) {
        return false;
    }
    auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
    // Kept in a member because the tooltip reads the text after this function returns; the next
    // answer overwrites it.
    answer_ = textOf(static_cast<int>(header.idFrom));
    info.lpszText = answer_.data();
    // A null instance marks `lpszText` as a pointer to text, not a resource to load.
    info.hinst = nullptr;
    return true;
}

void Tooltips::SetActive(bool active) {
    SendMessageW(window_, TTM_ACTIVATE, active ? TRUE : FALSE, 0);
    if (!active) {
        SendMessageW(window_, TTM_POP, 0, 0);
    }
}

void Tooltips::SetFont(HFONT font) {
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

}  // namespace youbi::win32
