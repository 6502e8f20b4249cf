// A one-line date text: draws "&" as a mnemonic prefix (the next character underlined, "&&"
// as one "&") but keeps its caption exactly as it was set, so what is copied is what the
// program produced. Its width follows the drawn text; an empty caption is one blank wide.
// It takes the focus from the Tab key, not from the mouse; Enter or Space then acts as a
// click.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "win32/dpi_scale.h"

namespace youbi::win32 {

class DateLabel {
  public:
    // `layoutLeft`, `layoutTop` and `layoutHeight` in 96-dpi pixels on `parent`.
    DateLabel(HWND parent, int id, int layoutLeft, int layoutTop, int layoutHeight, HFONT font);
    DateLabel(const DateLabel&) = delete;
    DateLabel& operator=(const DateLabel&) = delete;

    HWND Handle() const { return window_; }
    // UTF-8, exactly as the pattern produced it.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetFont(HFONT font, int dpi);

    std::function<void()> onClick;

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void FitToText();

    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    DpiScale scale_;
    int layoutLeft_ = 0;
    int layoutTop_ = 0;
    int layoutHeight_ = 0;
    std::string caption_;
    std::wstring wide_;
    bool pressed_ = false;
};

}  // namespace youbi::win32
