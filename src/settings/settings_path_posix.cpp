/*
 * Builds the settings path from the environment and cuts the folder off a path, working on the
 * text alone without asking whether anything exists.
 */
#include <cstdlib>
#include <string>

#include "settings/settings_path.h"

namespace youbi {

std::string DefaultSettingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    if (config != nullptr && *config != '\0') {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        // Without a home folder there is no configuration folder, and no file to keep.
        if (home == nullptr || *home == '\0') {
            return {};
        }
        folder = home;
        // Stripping stops at one character, so a home of "/" stays the root and gives "/.config",
        // while "/home/u//" gives "/home/u/.config".
        while (folder.size() > 1 && folder.back() == '/') {
            folder.pop_back();
        }
        folder += folder == "/" ? ".config" : "/.config";
    }
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder + "/youbi/youbi.conf";
}

std::string NoSettingsFolderReason() {
    return "no configuration folder: neither XDG_CONFIG_HOME nor HOME is set";
}

std::string SettingsFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // A slash at index 0 is the root itself, which an empty substring would lose.
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace youbi
