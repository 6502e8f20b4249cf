#include "platform/shell/internal/shell_xdg.h"

#include <QDBusConnection>
#include <QDesktopServices>
#include <QString>
#include <QStringList>

#include "platform/shell/internal/shell_target.h"
#include "platform/shell/shell_texts.h"

namespace youbi {

QByteArray LocalFileUri(const std::string& path) {
    if (IsUtf8(path)) {
        return QUrl::fromLocalFile(QString::fromStdString(path)).toEncoded();
    }
    // The characters that QUrl leaves as they are in a path stay; every other byte is encoded.
    return "file://" + QByteArray::fromStdString(path).toPercentEncoding("/!$&'()*+,;=:@[]");
}

QUrl ShellTargetUrl(const std::string& target) {
    if (HasUrlScheme(target)) {
        return QUrl(QString::fromStdString(target), QUrl::TolerantMode);
    }
    return QUrl::fromEncoded(LocalFileUri(target), QUrl::StrictMode);
}

QDBusMessage ShowItemPropertiesMessage(const std::string& filePath) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
    const QStringList uris{QString::fromLatin1(LocalFileUri(filePath))};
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
