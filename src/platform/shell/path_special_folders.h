// Where the desktop keeps the folders that a shortcut can go into.
#pragma once

#include <string>

#include "platform/shell/special_folder.h"

namespace youbi {

// The folder's path with a trailing delimiter, or empty when the desktop has no such folder
// (Linux has no SendTo). Empty rather than a lone delimiter: that would put a shortcut at the
// root of the file system.
//
// Linux: the desktop folder of the XDG user directories, and the XDG autostart folder
// ($XDG_CONFIG_HOME/autostart) for Startup.
void GetSpecialFolder(SpecialFolder folderId, std::string& folderPath);

}  // namespace youbi
