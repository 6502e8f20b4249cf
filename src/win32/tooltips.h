// The window's hints as tooltips: one fixed text for a whole control, or a text asked for
// each cell of a grid when the pointer rests on it (a holiday's name in the calendar). One
// switch turns every hint of the window on or off.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace youbi::win32 {

class Tooltips {
  public:
    explicit Tooltips(HWND owner);
    Tooltips(const Tooltips&) = delete;
    Tooltips& operator=(const Tooltips&) = delete;
    ~Tooltips();

    HWND Handle() const { return window_; }

    void AddControl(HWND control, const std::wstring& text);
    // One tool per cell rectangle of `control`, numbered 0 … count − 1; the text is asked for
    // through TTN_GETDISPINFOW, which reaches `control`.
    void AddCells(HWND control, int count, const std::function<RECT(int)>& rectOf);
    // The cells' rectangles again, after a change of resolution.
    void MoveCells(HWND control, int count, const std::function<RECT(int)>& rectOf);
    // Answers TTN_GETDISPINFOW for a cell tool; false for any other notification.
    bool AnswerCellText(const NMHDR& header, const std::function<std::wstring(int)>& textOf);

    // Off also takes down a hint that is up.
    void SetActive(bool active);
    void SetFont(HFONT font);

  private:
    HWND window_ = nullptr;
    std::wstring answer_;
};

}  // namespace youbi::win32
