/*
 * Supplies the check with the real environment, arguments and sockets. A display socket is tried
 * with a non-blocking connect whose wait is bounded by poll, so a silent server cannot hang the
 * start. Nothing is sent: a completed connection is the whole answer, and the descriptor is closed
 * straight after.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "app/startup/display_check.h"
#include "platform/system/message_language.h"

namespace youbi {
namespace {

// A display on this machine or the local network answers a connection at once; one that
// has not in this time would leave the toolkit waiting as well.
constexpr int kConnectMilliseconds = 1000;

// Owns one descriptor and closes it on every return path; a negative one, from a failed socket
// call, is left alone. Copying is deleted because two owners would close the same number twice.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

// Expects a non-blocking descriptor; on a blocking one, connect itself would wait and the time
// limit would not apply.
bool Connects(int fd, const sockaddr* address, socklen_t length) {
    if (connect(fd, address, length) == 0) {
        return true;
    }
    if (errno != EINPROGRESS) {
        return false;
    }
    pollfd entry{fd, POLLOUT, 0};
    int ready;
    // A signal restarts the wait with the full time, so interruptions can stretch it beyond one
    // second.
    do {
        ready = poll(&entry, 1, kConnectMilliseconds);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) {
        return false;
    }
    // Writable only means that the attempt has ended; SO_ERROR tells whether it succeeded, and is
    // nonzero for a refused connection, for example.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool ReachesLocal(const DisplaySocket& socket) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const bool abstract = socket.kind == DisplaySocket::Kind::Abstract;
    // An abstract name starts after a leading zero byte, which the zeroed address already holds.
    const std::size_t offset = abstract ? 1 : 0;
    if (socket.where.size() + offset >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path + offset, socket.where.data(), socket.where.size());
    // The length decides what an abstract name is, as it has no terminator, while a path counts
    // its final zero. For "/tmp/.X11-unix/X0", 17 characters, both kinds add 18 to the offset of
    // sun_path.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               socket.where.size() + (abstract ? 0 : 1));
    const Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    return fd.fd() >= 0 && Connects(fd.fd(), reinterpret_cast<const sockaddr*>(&address), length);
}

bool ReachesTcp(const DisplaySocket& socket) {
    sockaddr_in v4{};
    sockaddr_in6 v6{};
    v4.sin_family = AF_INET;
    v6.sin6_family = AF_INET6;
    v4.sin_port = htons(static_cast<std::uint16_t>(socket.port));
    v6.sin6_port = v4.sin_port;
    // IPv4 is tried first, then IPv6; the one that parses selects the socket family and the
    // address passed on.
    const bool isV4 = inet_pton(AF_INET, socket.where.c_str(), &v4.sin_addr) == 1;
    if (!isV4 && inet_pton(AF_INET6, socket.where.c_str(), &v6.sin6_addr) != 1) {
        return true;  // not an address this check can try: left to the toolkit
    }
    const Descriptor fd(
        ::socket(isV4 ? AF_INET : AF_INET6, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd.fd() < 0) {
        return false;
    }
    return isV4 ? Connects(fd.fd(), reinterpret_cast<const sockaddr*>(&v4), sizeof v4)
                : Connects(fd.fd(), reinterpret_cast<const sockaddr*>(&v6), sizeof v6);
}

}  // namespace

bool ReachesDisplaySocket(const DisplaySocket& socket) {
    return socket.kind == DisplaySocket::Kind::Tcp ? ReachesTcp(socket) : ReachesLocal(socket);
}

std::optional<std::string> MissingDisplayMessage(int argc, char** argv) {
    DisplayCheckInput input;
    input.variable = [](const char* name) -> const char* { return std::getenv(name); };
    // With argc at 0 or 1 the span stays empty, which also avoids a huge size from a negative
    // count.
    if (argc > 1) {
        input.arguments =
            std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1));
    }
    input.reaches = ReachesDisplaySocket;
    input.japanese = UserMessagesAreJapanese();
    return MissingDisplayMessage(input);
}

}  // namespace youbi
