// Whether the process may end without the toolkit's own teardown once the main window is
// gone. Qt 6.4's Wayland client can hang for ever in it: its event thread stays blocked in
// wl_display_read_events while the display's destructor waits for that thread, so a closed
// window leaves a process behind. Everything the program writes is written when its window
// closes, so on Wayland the process ends right there.
#pragma once

#include <string_view>

namespace youbi {

bool SkipsToolkitTeardown(std::string_view platformName);

}  // namespace youbi
