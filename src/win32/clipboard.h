// The clipboard as Unicode text (CF_UNICODETEXT); the program's text is UTF-8.
#pragma once

#include <windows.h>

#include <string>

namespace youbi::win32 {

// Empties the clipboard and puts the text on it, owned by `owner`. False when the clipboard
// cannot be opened (another program holds it) or takes nothing; it then keeps what it had.
bool SetClipboardText(HWND owner, const std::string& text);

// The clipboard's Unicode text; empty when it holds none or cannot be opened.
std::string ClipboardText(HWND owner);

}  // namespace youbi::win32
