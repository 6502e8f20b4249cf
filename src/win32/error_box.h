// The message box in which the window reports what went wrong, titled with the program's
// own title as the information window's caption gives it.
#pragma once

#include <windows.h>

#include <string>

namespace youbi::win32 {

void ShowErrorBox(HWND owner, const std::string& message);

}  // namespace youbi::win32
