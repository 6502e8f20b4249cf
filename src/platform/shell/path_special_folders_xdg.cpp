#include <QStandardPaths>
#include <QString>
#include <cstdlib>

#include "platform/shell/path_special_folders.h"
#include "platform/system/path_rules.h"

namespace youbi {

namespace {

// An absolute path in the variable, or nothing.
bool HasAbsolutePath(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/';
}

QString XdgFolder(SpecialFolder folderId) {
    // Without a home folder Qt answers with folders at the root of the file system
    // ("/Desktop"); there is no such folder to write into.
    const bool home = HasAbsolutePath("HOME");
    switch (folderId) {
        case SpecialFolder::Desktop:
            return home ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                        : QString();
        case SpecialFolder::Startup: {
            if (!home && !HasAbsolutePath("XDG_CONFIG_HOME")) {
                return {};
            }
            const QString config =
                QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
            return config.isEmpty() ? QString() : config + QStringLiteral("/autostart");
        }
        case SpecialFolder::SendTo:
            break;
    }
    return {};
}

}  // namespace

void GetSpecialFolder(SpecialFolder folderId, std::string& folderPath) {
    const QString folder = XdgFolder(folderId);
    folderPath = folder.isEmpty() ? std::string() : WithTrailingDelimiter(folder.toStdString());
}

}  // namespace youbi
