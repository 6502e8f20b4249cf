#include "app/pick_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "forms/pick_request.h"

namespace youbi {
namespace {

// Where the socket lies: the temporary folder (TMPDIR, else /tmp), as Qt's local sockets put
// a plain name.
std::string SocketPath(const QString& name) {
    const char* folder = std::getenv("TMPDIR");
    std::string path = folder != nullptr && *folder != '\0' ? folder : "/tmp";
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path + "/" + name.toStdString();
}

std::optional<sockaddr_un> AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

int NewSocket() {
    return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

bool Connect(int fd, const sockaddr_un& address) {
    return connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// Waits up to `milliseconds` for `events` on `fd`; false on a timeout or an error.
bool WaitFor(int fd, short events, int milliseconds) {
    pollfd watched{fd, events, 0};
    int ready = 0;
    do {
        ready = poll(&watched, 1, milliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready == 1 && (watched.revents & events) != 0;
}

// Whole, without SIGPIPE when the other side has gone.
bool SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

class ScopedFd {
  public:
    explicit ScopedFd(int fd) : fd_(fd) {}
    ~ScopedFd() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    ScopedFd(const ScopedFd&) = delete;
    ScopedFd& operator=(const ScopedFd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

QString PickServerNameHere() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (display == nullptr || *display == '\0') {
        display = std::getenv("DISPLAY");
    }
    return QString::fromStdString(
        PickServerName(std::to_string(getuid()), display != nullptr ? display : ""));
}

bool HandPickToRunningWindow(const QString& name) {
    const std::optional<sockaddr_un> address = AddressOf(SocketPath(name));
    if (!address) {
        return false;
    }
    const ScopedFd socket(NewSocket());
    if (socket.get() < 0 || !Connect(socket.get(), *address)) {
        return false;
    }
    constexpr int kWaitMs = 1000;
    if (!SendAll(socket.get(), kPickRequest)) {
        return false;
    }
    // The window answers once it has come to the front; a window that never answers has not
    // taken the request, and this program opens one of its own.
    std::string answer;
    char bytes[16];
    while (answer.size() < 2 && WaitFor(socket.get(), POLLIN, kWaitMs)) {
        const ssize_t got = read(socket.get(), bytes, sizeof bytes);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        answer.append(bytes, static_cast<std::size_t>(got));
    }
    return answer.starts_with("ok");
}

PickServer::PickServer(const QString& name, std::function<void()> picked)
    : path_(SocketPath(name)), picked_(std::move(picked)) {
    const std::optional<sockaddr_un> address = AddressOf(path_);
    if (!address) {
        return;
    }
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener_ < 0) {
        return;
    }
    // Only this user may connect: the socket file is made without rights for anyone else.
    const auto bindHere = [this, &address] {
        const mode_t previous = umask(0077);
        const bool bound =
            bind(listener_, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
        umask(previous);
        return bound;
    };
    bool bound = bindHere();
    if (!bound && errno == EADDRINUSE) {
        // A window that is still there answers; only a socket that nobody answers is stale.
        const ScopedFd probe(NewSocket());
        if (probe.get() >= 0 && Connect(probe.get(), *address)) {
            close(listener_);
            listener_ = -1;
            return;
        }
        unlink(path_.c_str());
        bound = bindHere();
    }
    if (!bound || listen(listener_, 8) != 0) {
        close(listener_);
        listener_ = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { Accept(); });
}

PickServer::~PickServer() {
    for (auto& [fd, client] : clients_) {
        client.notifier.reset();
        close(fd);
    }
    if (listener_ >= 0) {
        notifier_.reset();
        close(listener_);
        unlink(path_.c_str());
    }
}

void PickServer::Accept() {
    for (;;) {
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            return;  // EAGAIN: no one else is waiting
        }
        Client& client = clients_[fd];
        client.fd = fd;
        client.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(client.notifier.get(), &QSocketNotifier::activated, this,
                         [this, fd] { Read(fd); });
    }
}

void PickServer::Read(int fd) {
    const auto found = clients_.find(fd);
    if (found == clients_.end()) {
        return;
    }
    Client& client = found->second;
    char bytes[64];
    const ssize_t got = read(fd, bytes, sizeof bytes);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    if (got <= 0) {
        Drop(fd);
        return;
    }
    client.received.append(bytes, static_cast<std::size_t>(got));
    if (client.received.size() < 4 && kPickRequest.starts_with(client.received)) {
        return;  // the rest of the request is on its way
    }
    if (client.received.starts_with("pick")) {
        picked_();
        SendAll(fd, "ok\n");
    }
    Drop(fd);
}

void PickServer::Drop(int fd) {
    const auto found = clients_.find(fd);
    if (found == clients_.end()) {
        return;
    }
    // This may run inside the notifier's own signal: it is switched off now, which takes it
    // out of the event loop before its descriptor closes, and deleted later.
    QSocketNotifier* notifier = found->second.notifier.release();
    notifier->setEnabled(false);
    notifier->deleteLater();
    close(fd);
    clients_.erase(found);
}

}  // namespace youbi
