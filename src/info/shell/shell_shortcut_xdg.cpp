#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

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

constexpr QFileDevice::Permissions kLauncherPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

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
    const QByteArray content = QByteArray::fromStdString(DesktopLauncherText(launcher));

    // QSaveFile writes beside the destination and renames over it only once everything is
    // on disk, so a failure never leaves half a launcher behind.
    QSaveFile file(QString::fromStdString(ShortcutPath(folder, linkName)));
    if (!file.open(QIODevice::WriteOnly)) {
        throw ShellError(file.errorString().toStdString());
    }
    if (file.write(content) != content.size() || !file.setPermissions(kLauncherPermissions)) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        throw ShellError(reason);
    }
    if (!file.commit()) {
        throw ShellError(file.errorString().toStdString());
    }
}

}  // namespace youbi
