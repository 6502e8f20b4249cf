/*
 * Asks each bus for a greeting on one helper thread and takes silent ones out of the environment.
 * The constructor copies both addresses and starts the thread, which runs ProbeBus for one after
 * the other; ProbeBus connects through Connect and then waits in Greeting. Apply joins the thread
 * before it reads the results, which is why the result fields need no lock. Only a Silent result
 * changes the environment.
 */
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "app/bus_address.h"
#include "app/unanswered_bus_guard.h"

namespace youbi {

namespace {

// A bus on a busy machine answers in milliseconds; one that has not answered in this time is
// not going to.
constexpr std::chrono::milliseconds kBusTimeout(1500);

// A value libdbus refuses at once ("unknown address type"), so the toolkit runs without a
// session bus instead of waiting.
constexpr const char* kNoBus = "disabled:";

// Owns one descriptor and closes it once, hence no copies; a negative value means the socket could
// not be made. It is non-blocking, so the waiting happens in WaitFor, under the deadline.
class Socket {
  public:
    Socket() : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    ~Socket() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

using Clock = std::chrono::steady_clock;

// Never negative, because poll takes a negative timeout as no limit; a passed deadline gives 0, a
// look without waiting.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The deadline is a fixed moment, so a retry after a signal waits only for what is left. True also
// covers an error or hang-up on the socket, not just the event asked for.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = poll(&entry, 1, MillisecondsLeft(deadline));
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

// True when the socket took the connection (perhaps still completing), false when it refused.
bool Connect(const Socket& socket, const BusSocket& where, Clock::time_point deadline) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts after a zero byte and its length counts exactly its own bytes; a
    // file path starts at once and counts its closing zero. For "/tmp/x" both come to 7 bytes of
    // sun_path.
    const std::size_t room = sizeof address.sun_path - (where.abstract ? 1 : 0);
    if (where.path.size() >= room) {
        return false;
    }
    char* const start = address.sun_path + (where.abstract ? 1 : 0);
    std::memcpy(start, where.path.data(), where.path.size());
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + (where.abstract ? 1 : 0) +
                               where.path.size() + (where.abstract ? 0 : 1));
    if (connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        return true;
    }
    if (errno != EINPROGRESS && errno != EAGAIN) {
        return false;
    }
    if (!WaitFor(socket.fd(), POLLOUT, deadline)) {
        return true;  // taken but not completed in time: as silent as a bus that says nothing
    }
    // A failed connection also wakes the poll, so the pending error tells the two apart.
    int error = 0;
    socklen_t size = sizeof error;
    getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &size);
    return error == 0;
}

// Silent means only that the deadline passed; a refusal or a closed connection counts as an
// answer, since it ends the wait.
BusAnswer Greeting(const Socket& socket, Clock::time_point deadline) {
    const std::string request = AuthExternalRequest(static_cast<unsigned long>(getuid()));
    std::size_t sent = 0;
    while (sent < request.size()) {
        if (!WaitFor(socket.fd(), POLLOUT, deadline)) {
            return BusAnswer::Silent;
        }
        // MSG_NOSIGNAL turns a broken connection into an error instead of a SIGPIPE that would end
        // the process.
        const ssize_t wrote =
            send(socket.fd(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (wrote < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                continue;
            }
            return BusAnswer::Answered;  // it hung up: libdbus fails at once as well
        }
        sent += static_cast<std::size_t>(wrote);
    }
    std::string reply;
    while (reply.find('\n') == std::string::npos) {
        if (!WaitFor(socket.fd(), POLLIN, deadline)) {
            return BusAnswer::Silent;
        }
        char buffer[256];
        const ssize_t got = recv(socket.fd(), buffer, sizeof buffer, 0);
        if (got == 0) {
            return BusAnswer::Answered;  // closed: the toolkit is told no at once too
        }
        if (got < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                continue;
            }
            return BusAnswer::Answered;
        }
        reply.append(buffer, static_cast<std::size_t>(got));
    }
    return BusAnswer::Answered;
}

// An unset variable reads as an empty address, which has no sockets and so ends as NotProbed.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

BusAnswer ProbeBus(const std::string& address, std::chrono::milliseconds timeout) {
    // One deadline covers all sockets of the address, so a long list does not lengthen the wait.
    const auto deadline = Clock::now() + timeout;
    const std::vector<BusSocket> sockets = LocalBusSockets(address);
    if (sockets.empty()) {
        return BusAnswer::NotProbed;
    }
    for (const BusSocket& where : sockets) {
        const Socket socket;
        if (socket.fd() < 0) {
            return BusAnswer::NotProbed;
        }
        if (Connect(socket, where, deadline)) {
            return Greeting(socket, deadline);
        }
    }
    return BusAnswer::Unreachable;
}

UnansweredBusGuard::UnansweredBusGuard()
    : sessionAddress_(Environment("DBUS_SESSION_BUS_ADDRESS")),
      accessibilityAddress_(Environment("AT_SPI_BUS_ADDRESS")) {
    try {
        prober_ = std::thread([this] {
            // Each probe has its own 1500 ms, so two silent buses take about 3 seconds.
            session_ = ProbeBus(sessionAddress_, kBusTimeout);
            accessibility_ = ProbeBus(accessibilityAddress_, kBusTimeout);
        });
    } catch (const std::system_error&) {
        // No thread: the buses are taken as they are, as before this check existed.
    }
}

// Joins when Apply was not called, since destroying a joinable std::thread ends the process.
UnansweredBusGuard::~UnansweredBusGuard() {
    if (prober_.joinable()) {
        prober_.join();
    }
}

void UnansweredBusGuard::Apply() {
    if (!prober_.joinable()) {
        return;
    }
    prober_.join();
    if (session_ == BusAnswer::Silent) {
        // Replaced rather than unset, because libdbus looks for a session bus in other ways when
        // the variable is missing.
        setenv("DBUS_SESSION_BUS_ADDRESS", kNoBus, 1);
        std::fprintf(stderr,
                     "youbi: the session bus does not answer; starting without it (no screen "
                     "reader, no file properties)\n");
    }
    if (accessibility_ == BusAnswer::Silent) {
        unsetenv("AT_SPI_BUS_ADDRESS");
        std::fprintf(stderr,
                     "youbi: the accessibility bus in AT_SPI_BUS_ADDRESS does not answer; "
                     "starting without it\n");
    }
}

}  // namespace youbi
