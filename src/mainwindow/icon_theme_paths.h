// Where an installation puts the program's icon in the hicolor theme, in the folders of the
// XDG base directory specification. Pure; the caller asks the file system.
#pragma once

#include <string>
#include <vector>

namespace youbi {

// $XDG_DATA_HOME (else $HOME/.local/share), then each folder of $XDG_DATA_DIRS (else
// /usr/local/share and /usr/share); empty entries are skipped. Each given as read from the
// environment, null when unset.
std::vector<std::string> XdgDataFolders(const char* dataHome, const char* home,
                                        const char* dataDirs);

// The files that say the icon is installed there: its SVG and its 48-pixel PNG in hicolor.
std::vector<std::string> HicolorIconFiles(const std::vector<std::string>& dataFolders,
                                          const std::string& iconName);

}  // namespace youbi
