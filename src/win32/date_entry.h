// The one-line entry "日付を入力" that Ctrl+G opens: modal over the main window, holding a
// text with all of it selected; "移動" or Enter accepts, "キャンセル" or Escape does not.
#pragma once

#include <windows.h>

#include <string>

namespace youbi::win32 {

// True with the typed text (UTF-8) when the user accepted the entry.
bool RunDateEntry(HWND owner, HFONT font, int dpi, const std::string& text, std::string& typed);

}  // namespace youbi::win32
