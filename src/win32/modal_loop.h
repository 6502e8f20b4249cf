// A modal window's own message loop: the owner takes no input while it runs, and gets the
// activation back when it ends. A quit request that arrives meanwhile is passed on.
#pragma once

#include <windows.h>

#include <functional>

namespace youbi::win32 {

// Runs until `done` holds or `window` is destroyed; dialog keys (Tab, Enter, Escape) go to
// `window`.
void RunModal(HWND owner, HWND window, const std::function<bool()>& done);

}  // namespace youbi::win32
