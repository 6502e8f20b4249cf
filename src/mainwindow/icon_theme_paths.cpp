/*
 * Builds candidate paths from environment values by plain string work: first the data folders in
 * order of preference, then two icon files in each of them.
 */
#include "mainwindow/icon_theme_paths.h"

#include <string_view>

namespace youbi {

std::vector<std::string> XdgDataFolders(const char* dataHome, const char* home,
                                        const char* dataDirs) {
    std::vector<std::string> folders;
    // An empty variable counts as unset; with neither usable, the list starts with the system
    // folders.
    if (dataHome != nullptr && *dataHome != '\0') {
        folders.emplace_back(dataHome);
    } else if (home != nullptr && *home != '\0') {
        folders.push_back(std::string(home) + "/.local/share");
    }
    const std::string_view dirs =
        dataDirs != nullptr && *dataDirs != '\0' ? dataDirs : "/usr/local/share:/usr/share";
    std::size_t start = 0;
    // "/a::/b" yields "/a" from 0 to 2, skips the empty entry at 3 and takes "/b" from 4 to 6;
    // start becomes 7, past the size of 6, and the loop ends.
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        if (end > start) {
            folders.emplace_back(dirs.substr(start, end - start));
        }
        start = end + 1;
    }
    return folders;
}

std::vector<std::string> HicolorIconFiles(const std::vector<std::string>& dataFolders,
                                          const std::string& iconName) {
    std::vector<std::string> files;
    for (const std::string& folder : dataFolders) {
        files.push_back(folder + "/icons/hicolor/scalable/apps/" + iconName + ".svg");
        files.push_back(folder + "/icons/hicolor/48x48/apps/" + iconName + ".png");
    }
    return files;
}

}  // namespace youbi
