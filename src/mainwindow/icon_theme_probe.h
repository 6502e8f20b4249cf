// Whether any icon theme can have an icon, decided from the files alone: the themes' folder
// lists and a look for the icon's file in each listed folder. The toolkit's own look-up reads
// every theme's whole index into its settings store (hicolor's index lists some 300 folders,
// which costs the window about 0.8 MB of memory), so the window asks the toolkit only when
// this says that a theme has a file of that name.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace youbi {

struct IconThemeSearch {
    QStringList roots;            // folders that hold themes
    QStringList themes;           // the theme first, then its fallbacks
    QStringList fallbackFolders;  // icons outside any theme
};

// The folders and parent themes that a theme's index.theme lists in its [Icon Theme] group
// (pure text work, so that it can be tested alone).
struct IconThemeIndex {
    std::vector<std::string> directories;  // Directories and ScaledDirectories
    std::vector<std::string> inherits;
};
IconThemeIndex ParseIconThemeIndex(std::string_view text);

// True when NAME.png, NAME.svg or NAME.xpm lies in a folder that one of the
// themes or the themes they inherit from list (under any root), or in a fallback folder.
// A theme is described by the first root that has its index, as the toolkit does.
bool IconThemeMayHave(const IconThemeSearch& search, const QString& name);

}  // namespace youbi
