#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "platform/files/atomic_file.h"
#include "platform/shell/desktop_entry.h"
#include "platform/shell/shell_shortcut.h"
#include "platform/shell/shell_texts.h"
#include "platform/system/path_rules.h"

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
    if (target.empty()) {
        throw ShellError(ShellMessageText(ShellMessage::ProgramPathUnknown));
    }
    // A desktop entry is UTF-8 throughout; desktops refuse a launcher whose Exec is not.
    if (!IsUtf8(target)) {
        throw ShellError(ShellMessageText(ShellMessage::PathNotForLauncher, target));
    }
    if (folder.empty()) {
        throw ShellError(ShellMessageText(ShellMessage::NoShortcutFolder));
    }
    const std::string folderPath = WithoutTrailingDelimiter(folder);
    if (!folderPath.empty() && !QDir().mkpath(QString::fromStdString(folderPath))) {
        throw ShellError(ShellMessageText(ShellMessage::CannotCreateFolder, folderPath));
    }

    const DesktopLauncher launcher{BaseName(target), target, kShortcutArgument,
                                   FolderOfFile(target), IconBesideProgram(target)};
    const std::string path = ShortcutPath(folder, linkName);
    try {
        WriteFileAtomically(path, DesktopLauncherText(launcher), ForcedFileMode(kLauncherMode));
    } catch (const FileWriteError& error) {
        throw ShellError(ShellMessageText(ShellMessage::CannotWriteShortcut, path, error.Reason()));
    }
}

}  // namespace youbi
