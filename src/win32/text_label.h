// A one-line clickable text: the main window's date texts and the information window's
// labels and links. A date text draws "&" as a mnemonic prefix (the next character
// underlined, "&&" as one "&") but keeps its caption exactly as it was set, so what is copied
// is what the program produced. Its width follows the drawn text; an empty caption is one
// blank wide. It takes the focus from the Tab key, not from the mouse; Enter or Space then
// acts as a click.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "win32/dpi_scale.h"

namespace youbi::win32 {

struct LabelStyle {
    COLORREF text = CLR_INVALID;        // CLR_INVALID: the window text colour
    COLORREF background = CLR_INVALID;  // CLR_INVALID: the button face colour
    bool mnemonicPrefix = true;         // "&" underlines the next character
    bool focusable = true;              // a stop of the Tab key
    bool handCursor = true;
};

class TextLabel {
  public:
    // `layoutLeft`, `layoutTop` and `layoutHeight` in 96-dpi pixels on `parent`.
    TextLabel(HWND parent, int id, int layoutLeft, int layoutTop, int layoutHeight, HFONT font,
              const LabelStyle& style = {});
    TextLabel(const TextLabel&) = delete;
    TextLabel& operator=(const TextLabel&) = delete;

    HWND Handle() const { return window_; }
    // UTF-8, exactly as it was set.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetFont(HFONT font, int dpi);
    // The 96-dpi place, which the information window's auto-size moves.
    void MoveTo(int layoutLeft, int layoutTop);
    int LayoutLeft() const { return layoutLeft_; }
    int LayoutTop() const { return layoutTop_; }
    // The size the text takes, in 96-dpi pixels.
    SIZE LayoutSize() const;

    std::function<void()> onClick;

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void FitToText();

    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    LabelStyle style_;
    DpiScale scale_;
    int layoutLeft_ = 0;
    int layoutTop_ = 0;
    int layoutHeight_ = 0;
    std::string caption_;
    std::wstring wide_;
    bool pressed_ = false;
};

}  // namespace youbi::win32
