// Where the settings file lives: $XDG_CONFIG_HOME/youbi/youbi.conf, or
// ~/.config/youbi/youbi.conf, on POSIX (the file system's own bytes); %APPDATA%\youbi\youbi.conf
// on Windows (UTF-8). Empty when there is no configuration folder at all.
#pragma once

#include <string>

namespace youbi {

std::string DefaultSettingsPath();

// Why DefaultSettingsPath() is empty, for the message that the settings cannot be saved.
std::string NoSettingsFolderReason();

// The folder that holds `path` (up to its last separator), for creating it.
std::string SettingsFolderOf(const std::string& path);

}  // namespace youbi
