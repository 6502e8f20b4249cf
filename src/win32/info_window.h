// The information window in Win32: the program's name, version and credit line, the system's
// description and memory, and the links (the file's properties, a desktop shortcut, the
// program's folder, the home page, a mail). Modal over the main window; any key closes it,
// except that Tab walks round the links and Enter or Space runs the focused one.
#pragma once

#include <windows.h>

namespace youbi::win32 {

// Builds the window afresh (every text gathered again), shows it modally and returns once it
// is closed.
void ShowInfoWindow(HWND mainWindow);

}  // namespace youbi::win32
