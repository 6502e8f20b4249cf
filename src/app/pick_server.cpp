#include "app/pick_server.h"

#include <unistd.h>
#include <QLocalSocket>

#include <cstdlib>
#include <string>

#include "forms/pick_request.h"

namespace youbi {

QString PickServerNameHere() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (display == nullptr || *display == '\0') {
        display = std::getenv("DISPLAY");
    }
    return QString::fromStdString(
        PickServerName(std::to_string(getuid()), display != nullptr ? display : ""));
}

bool HandPickToRunningWindow(const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    constexpr int kWaitMs = 1000;
    if (!socket.waitForConnected(kWaitMs)) {
        return false;
    }
    socket.write(kPickRequest.data(), static_cast<qint64>(kPickRequest.size()));
    if (!socket.waitForBytesWritten(kWaitMs)) {
        return false;
    }
    // The window answers once it has come to the front; a window that never answers has not
    // taken the request, and this program opens one of its own.
    return socket.waitForReadyRead(kWaitMs) && socket.readAll().startsWith("ok");
}

PickServer::PickServer(const QString& name, std::function<void()> picked)
    : picked_(std::move(picked)) {
    // Only this user may connect.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(name)) {
        // A window that is still there answers; only a socket that nobody answers is stale.
        if (server_.serverError() == QAbstractSocket::AddressInUseError) {
            QLocalSocket probe;
            probe.connectToServer(name);
            if (probe.waitForConnected(200)) {
                return;
            }
            QLocalServer::removeServer(name);
            server_.listen(name);
        }
    }
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (QLocalSocket* client = server_.nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QLocalSocket::readyRead, client, [this, client] {
                if (client->readAll().startsWith("pick")) {
                    picked_();
                    client->write("ok\n");
                    client->flush();
                }
            });
        }
    });
}

}  // namespace youbi
