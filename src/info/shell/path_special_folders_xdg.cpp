#include <QStandardPaths>
#include <QString>

#include "info/shell/path_special_folders.h"
#include "info/system/path_rules.h"

namespace youbi {

namespace {

QString XdgFolder(SpecialFolder folderId) {
    switch (folderId) {
        case SpecialFolder::Desktop:
            return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        case SpecialFolder::Startup: {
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
