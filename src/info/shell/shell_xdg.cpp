#include "info/shell/shell_xdg.h"

#include <QDBusConnection>
#include <QDesktopServices>
#include <QString>
#include <QStringList>

#include "info/shell/shell_target.h"

namespace youbi {

QUrl ShellTargetUrl(const std::string& target) {
    const QString text = QString::fromStdString(target);
    if (HasUrlScheme(target)) {
        return QUrl(text, QUrl::TolerantMode);
    }
    return QUrl::fromLocalFile(text);
}

QDBusMessage ShowItemPropertiesMessage(const std::string& filePath) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
    const QStringList uris{QUrl::fromLocalFile(QString::fromStdString(filePath)).toString()};
    message << uris << QString();
    return message;
}

void XdgShell::Open(const ShellOpenRequest& request) {
    // QDesktopServices starts the handler in a folder of its own choosing; the request's
    // directory only matters to the Windows shell.
    QDesktopServices::openUrl(ShellTargetUrl(request.target));
}

void XdgShell::ShowProperties(const std::string& filePath) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        bus.send(ShowItemPropertiesMessage(filePath));
    }
}

std::unique_ptr<Shell> MakePlatformShell(QWidget* /*owner*/) {
    return std::make_unique<XdgShell>();
}

}  // namespace youbi
