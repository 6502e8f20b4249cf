/*
 * Answers whether an icon's file can be found by walking from the given themes through those they
 * inherit. ParseIconThemeIndex reduces an index.theme to its folder and parent lists;
 * IconThemeMayHave reads one index for each theme, tries the listed folders under the roots and
 * puts the parents on its own work list. The folders outside themes come last, and the first file
 * found ends the search.
 */
#include "mainwindow/icon_theme_probe.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace youbi {
namespace {

std::string_view Trimmed(std::string_view text) {
    // Dropping "\r" lets lines that end in "\r\n" compare equal as well.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// "a, b,,c" appends a, b and c: blanks are trimmed and empty items skipped.
void AppendList(std::string_view value, std::vector<std::string>& out) {
    while (!value.empty()) {
        const auto comma = value.find(',');
        const std::string_view item = Trimmed(value.substr(0, comma));
        if (!item.empty()) {
            out.emplace_back(item);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        value.remove_prefix(comma + 1);
    }
}

// Most folders that a theme lists do not exist; one look at the folder saves three at files.
bool HasIconFile(const QString& folder, const QString& name) {
    if (!QFileInfo::exists(folder)) {
        return false;
    }
    for (const QLatin1StringView extension :
         {QLatin1StringView(".png"), QLatin1StringView(".svg"), QLatin1StringView(".xpm")}) {
        if (QFileInfo::exists(folder + u'/' + name + extension)) {
            return true;
        }
    }
    return false;
}

}  // namespace

IconThemeIndex ParseIconThemeIndex(std::string_view text) {
    IconThemeIndex index;
    bool inThemeGroup = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.starts_with('[')) {
            // Any other heading, such as that of a single folder, switches the group off, so keys
            // of the same name there are ignored.
            inThemeGroup = line == "[Icon Theme]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inThemeGroup || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = Trimmed(line.substr(0, equals));
        const std::string_view value = line.substr(equals + 1);
        if (key == "Directories" || key == "ScaledDirectories") {
            AppendList(value, index.directories);
        } else if (key == "Inherits") {
            AppendList(value, index.inherits);
        }
    }
    return index;
}

bool IconThemeMayHave(const IconThemeSearch& search, const QString& name) {
    QStringList pending = search.themes;
    QSet<QString> seen;
    while (!pending.isEmpty()) {
        // Taking from the end visits the last theme first, which does not change the answer: the
        // question is whether a file exists, not which theme has it.
        const QString theme = pending.takeLast();
        // Themes that inherit from each other would loop for good without `seen`.
        if (theme.isEmpty() || seen.contains(theme)) {
            continue;
        }
        seen.insert(theme);
        for (const QString& root : search.roots) {
            QFile file(root + u'/' + theme + QStringLiteral("/index.theme"));
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            const QByteArray text = file.readAll();
            const IconThemeIndex index =
                ParseIconThemeIndex(std::string_view(text.constData(), text.size()));
            // The index came from one root, but the theme's folders may be spread over others, so
            // each root is tried.
            for (const QString& anyRoot : search.roots) {
                const QString themeFolder = anyRoot + u'/' + theme + u'/';
                if (!QFileInfo::exists(themeFolder)) {
                    continue;
                }
                for (const std::string& folder : index.directories) {
                    if (HasIconFile(themeFolder + QString::fromStdString(folder), name)) {
                        return true;
                    }
                }
            }
            for (const std::string& parent : index.inherits) {
                pending.append(QString::fromStdString(parent));
            }
            // Later roots' indexes for this theme are not read; a root whose index cannot be
            // opened was passed over above.
            break;
        }
    }
    for (const QString& folder : search.fallbackFolders) {
        if (HasIconFile(folder, name)) {
            return true;
        }
    }
    return false;
}

}  // namespace youbi
