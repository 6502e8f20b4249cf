#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "info/shell/atomic_file.h"
#include "info/shell/desktop_entry.h"
#include "info/shell/shell_shortcut.h"
#include "info/system/path_rules.h"

namespace youbi {

namespace {

// An icon file that ships beside the program, named after it; none is fine, the desktop then
// shows its generic launcher icon.
std::string IconBesideProgram(const std::string& target) {
    const std::string stem = FolderOfFile(target) + "/" + BaseName(target);
    for (const char* extension : {".svg", ".png"}) {
        const QString candidate = QString::fromStdString(stem + extension);
        if (QFileInfo(candidate).isFile()) {
            return candidate.toStdString();
        }
    }
    return {};
}

// Executable, so that desktops which ask for it trust the launcher.
constexpr unsigned kLauncherMode = 0755;

}  // namespace

void CreateShortcut(const std::string& target, const std::string& folder,
                    const std::string& linkName) {
    if (folder.empty()) {
        throw ShellError("The folder for the shortcut is unknown.");
    }
    const QString folderPath = QString::fromStdString(WithoutTrailingDelimiter(folder));
    if (!folderPath.isEmpty() && !QDir().mkpath(folderPath)) {
        throw ShellError("Cannot create the folder " + folderPath.toStdString() + ".");
    }

    const DesktopLauncher launcher{BaseName(target), target, ShortcutArgument, FolderOfFile(target),
                                   IconBesideProgram(target)};
    try {
        WriteFileAtomically(ShortcutPath(folder, linkName), DesktopLauncherText(launcher),
                            kLauncherMode);
    } catch (const FileWriteError& error) {
        throw ShellError(error.what());
    }
}

}  // namespace youbi
