// The folders that a shortcut can go into, asked for by the shell's folder identifiers.
#pragma once

#include <string>

namespace youbi {

enum class SpecialFolder : int {
    Desktop = 0,  // CSIDL_DESKTOP
    Startup = 7,  // CSIDL_STARTUP
    SendTo = 9,   // CSIDL_SENDTO
};

// The folder's path with a trailing delimiter, or empty when the desktop has no such folder
// (Linux has no SendTo). Empty rather than a lone delimiter: that would put a shortcut at the
// root of the file system.
//
// Linux: the desktop folder of the XDG user directories, and the XDG autostart folder
// ($XDG_CONFIG_HOME/autostart) for Startup.
void GetSpecialFolder(SpecialFolder folderId, std::string& folderPath);

}  // namespace youbi
