#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

#include "app/startup/bus_address.h"
#include "app/startup/dbus_message.h"
#include "app/startup/unanswered_bus_guard.h"

namespace youbi {

namespace {

// A bus on a busy machine answers in milliseconds; one that has not answered in this time is
// not going to. The session bus, its accessibility service and the accessibility bus share
// it: all of them together take at most this long.
constexpr std::chrono::milliseconds kBusTimeout(1500);

constexpr const char* kBusName = "org.freedesktop.DBus";
constexpr const char* kAccessibilityName = "org.a11y.Bus";
constexpr const char* kAccessibilityPath = "/org/a11y/bus";

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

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

// What a read or a write came to: the bus hung up or sent what is no message (libdbus
// fails at once: as good as an answer), or the time ran out.
enum class Wire { Done, Closed, TimedOut };

class Connection {
  public:
    Connection() : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    ~Connection() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    bool valid() const { return fd_ >= 0; }

    // A new socket for the next entry of an address, once one refused.
    void Reset() {
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        received_.clear();
    }

    // True when the socket took the connection (perhaps still completing), false when it
    // refused.
    bool Connect(const BusSocket& where, Clock::time_point deadline) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t room = sizeof address.sun_path - (where.abstract ? 1 : 0);
        if (where.path.size() >= room) {
            return false;
        }
        char* const start = address.sun_path + (where.abstract ? 1 : 0);
        std::memcpy(start, where.path.data(), where.path.size());
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + (where.abstract ? 1 : 0) +
                                   where.path.size() + (where.abstract ? 0 : 1));
        if (connect(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
            return true;
        }
        if (errno != EINPROGRESS && errno != EAGAIN) {
            return false;
        }
        if (!WaitFor(fd_, POLLOUT, deadline)) {
            return true;  // taken but not completed in time: as silent as a bus that says nothing
        }
        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size);
        return error == 0;
    }

    Wire Send(std::string_view bytes, Clock::time_point deadline) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            if (!WaitFor(fd_, POLLOUT, deadline)) {
                return Wire::TimedOut;
            }
            const ssize_t wrote = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (wrote < 0) {
                if (errno == EAGAIN || errno == EINTR) {
                    continue;
                }
                return Wire::Closed;
            }
            sent += static_cast<std::size_t>(wrote);
        }
        return Wire::Done;
    }

    // One line of the login conversation, without its "\r\n".
    Wire ReadLine(std::string& line, Clock::time_point deadline) {
        for (;;) {
            const std::size_t end = received_.find("\r\n");
            if (end != std::string::npos) {
                line = received_.substr(0, end);
                received_.erase(0, end + 2);
                return Wire::Done;
            }
            if (const Wire more = Receive(deadline); more != Wire::Done) {
                return more;
            }
        }
    }

    Wire ReadMessage(DBusMessage& message, Clock::time_point deadline) {
        for (;;) {
            const auto length = DBusMessageLength(received_);
            if (length && *length == 0) {
                return Wire::Closed;
            }
            if (length && received_.size() >= *length) {
                const auto decoded =
                    DecodeDBusMessage(std::string_view(received_).substr(0, *length));
                received_.erase(0, *length);
                if (!decoded) {
                    return Wire::Closed;
                }
                message = *decoded;
                return Wire::Done;
            }
            if (const Wire more = Receive(deadline); more != Wire::Done) {
                return more;
            }
        }
    }

  private:
    Wire Receive(Clock::time_point deadline) {
        for (;;) {
            if (!WaitFor(fd_, POLLIN, deadline)) {
                return Wire::TimedOut;
            }
            char buffer[4096];
            const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
            if (got > 0) {
                received_.append(buffer, static_cast<std::size_t>(got));
                return Wire::Done;
            }
            if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
                continue;
            }
            return Wire::Closed;
        }
    }

    int fd_;
    std::string received_;
};

BusAnswer Judge(Wire wire) {
    return wire == Wire::TimedOut ? BusAnswer::Silent : BusAnswer::Answered;
}

// Waits for the replies to the calls with serials first..last; each reply found is handed to
// take. Messages of other serials (the bus's NameAcquired signal) are passed over.
template <typename Take>
Wire AwaitReplies(Connection& connection, std::uint32_t first, std::uint32_t last,
                  Clock::time_point deadline, Take take) {
    std::uint32_t missing = last - first + 1;
    while (missing > 0) {
        DBusMessage message;
        if (const Wire wire = connection.ReadMessage(message, deadline); wire != Wire::Done) {
            return wire;
        }
        const bool reply =
            message.type == DBusMessageType::MethodReturn || message.type == DBusMessageType::Error;
        if (reply && message.replySerial >= first && message.replySerial <= last) {
            take(message);
            --missing;
        }
    }
    return Wire::Done;
}

// Logs in and says Hello; Done when the reply to Hello came.
Wire Register(Connection& connection, Clock::time_point deadline) {
    const std::string login = AuthExternalRequest(static_cast<unsigned long>(getuid()));
    if (const Wire wire = connection.Send(login, deadline); wire != Wire::Done) {
        return wire;
    }
    std::string line;
    if (const Wire wire = connection.ReadLine(line, deadline); wire != Wire::Done) {
        return wire;
    }
    if (line.rfind("OK ", 0) != 0) {
        return Wire::Closed;  // refused: libdbus gives up as fast
    }
    DBusCall hello;
    hello.serial = 1;
    hello.destination = kBusName;
    hello.path = "/org/freedesktop/DBus";
    hello.interface = kBusName;
    hello.member = "Hello";
    if (const Wire wire = connection.Send("BEGIN\r\n" + EncodeMethodCall(hello), deadline);
        wire != Wire::Done) {
        return wire;
    }
    return AwaitReplies(connection, 1, 1, deadline, [](const DBusMessage&) {});
}

// Opens the first socket of the address that takes the connection; Unreachable or NotProbed
// when none can be tried.
std::optional<BusAnswer> Open(Connection& connection, const std::string& address,
                              Clock::time_point deadline) {
    const std::vector<BusSocket> sockets = LocalBusSockets(address);
    if (sockets.empty()) {
        return BusAnswer::NotProbed;
    }
    for (const BusSocket& where : sockets) {
        if (!connection.valid()) {
            return BusAnswer::NotProbed;
        }
        if (connection.Connect(where, deadline)) {
            return std::nullopt;
        }
        connection.Reset();
    }
    return BusAnswer::Unreachable;
}

BusAnswer ProbeBusUntil(const std::string& address, Clock::time_point deadline) {
    Connection connection;
    if (const auto unopened = Open(connection, address, deadline)) {
        return *unopened;
    }
    return Judge(Register(connection, deadline));
}

// Asks the accessibility service what the toolkit's bridge would ask it, on a connection
// that said Hello already.
AccessibilityServiceProbe ProbeAccessibility(Connection& connection, bool alwaysOn,
                                             Clock::time_point deadline) {
    AccessibilityServiceProbe probe;
    DBusCall status;
    status.destination = kAccessibilityName;
    status.path = kAccessibilityPath;
    status.interface = "org.freedesktop.DBus.Properties";
    status.member = "Get";
    status.flags = kDBusNoAutoStart;
    status.first = "org.a11y.Status";
    std::string calls;
    status.serial = 2;
    status.second = "IsEnabled";
    calls += EncodeMethodCall(status);
    status.serial = 3;
    status.second = "ScreenReaderEnabled";
    calls += EncodeMethodCall(status);
    bool there = false;
    bool enabled = alwaysOn;
    Wire wire = connection.Send(calls, deadline);
    if (wire == Wire::Done) {
        wire = AwaitReplies(connection, 2, 3, deadline, [&](const DBusMessage& reply) {
            if (reply.type == DBusMessageType::MethodReturn) {
                there = true;
                enabled = enabled || VariantBooleanArgument(reply).value_or(false);
            }
        });
    }
    if (wire != Wire::Done) {
        probe.service = Judge(wire);
        return probe;
    }
    if (!there) {
        return probe;  // nobody owns the name: the bridge waits for it without blocking
    }
    probe.service = BusAnswer::Answered;
    probe.enabled = enabled;
    if (!enabled) {
        return probe;  // the bridge stays off and never connects to the accessibility bus
    }
    DBusCall where;
    where.serial = 4;
    where.destination = kAccessibilityName;
    where.path = kAccessibilityPath;
    where.interface = kAccessibilityName;
    where.member = "GetAddress";
    where.flags = kDBusNoAutoStart;
    wire = connection.Send(EncodeMethodCall(where), deadline);
    if (wire == Wire::Done) {
        wire = AwaitReplies(connection, 4, 4, deadline, [&](const DBusMessage& reply) {
            if (reply.type == DBusMessageType::MethodReturn) {
                probe.address = FirstStringArgument(reply).value_or("");
            }
        });
    }
    if (wire == Wire::TimedOut) {
        probe.service = BusAnswer::Silent;
        return probe;
    }
    if (!probe.address.empty()) {
        probe.bus = ProbeBusUntil(probe.address, deadline);
    }
    return probe;
}

SessionBusProbe ProbeSessionBusUntil(const std::string& address, bool askAccessibility,
                                     bool alwaysOn, Clock::time_point deadline) {
    SessionBusProbe probe;
    Connection connection;
    if (const auto unopened = Open(connection, address, deadline)) {
        probe.session = *unopened;
        return probe;
    }
    const Wire registered = Register(connection, deadline);
    probe.session = Judge(registered);
    if (registered == Wire::Done && askAccessibility) {
        probe.accessibility = ProbeAccessibility(connection, alwaysOn, deadline);
    }
    return probe;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

BusAnswer ProbeBus(const std::string& address, std::chrono::milliseconds timeout) {
    return ProbeBusUntil(address, Clock::now() + timeout);
}

SessionBusProbe ProbeSessionBus(const std::string& address, bool askAccessibility, bool alwaysOn,
                                std::chrono::milliseconds timeout) {
    return ProbeSessionBusUntil(address, askAccessibility, alwaysOn, Clock::now() + timeout);
}

UnansweredBusGuard::UnansweredBusGuard()
    : sessionAddress_(Environment("DBUS_SESSION_BUS_ADDRESS")),
      accessibilityAddress_(Environment("AT_SPI_BUS_ADDRESS")) {
    const auto deadline = Clock::now() + kBusTimeout;
    // The bridge asks the session's accessibility service only when AT_SPI_BUS_ADDRESS does
    // not name the bus.
    const bool askAccessibility = accessibilityAddress_.empty();
    const bool alwaysOn = std::getenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") != nullptr;
    try {
        sessionProber_ = std::thread([this, deadline, askAccessibility, alwaysOn] {
            probes_.session =
                ProbeSessionBusUntil(sessionAddress_, askAccessibility, alwaysOn, deadline);
        });
        if (!accessibilityAddress_.empty()) {
            accessibilityProber_ = std::thread([this, deadline] {
                probes_.accessibilityVariable = ProbeBusUntil(accessibilityAddress_, deadline);
            });
        }
    } catch (const std::system_error&) {
        // No thread: the buses are taken as they are, as before this check existed.
    }
}

UnansweredBusGuard::~UnansweredBusGuard() {
    for (std::thread* prober : {&sessionProber_, &accessibilityProber_}) {
        if (prober->joinable()) {
            prober->join();
        }
    }
}

void UnansweredBusGuard::Apply() {
    const bool probed = sessionProber_.joinable();
    for (std::thread* prober : {&sessionProber_, &accessibilityProber_}) {
        if (prober->joinable()) {
            prober->join();
        }
    }
    if (!probed) {
        return;
    }
    const BusVerdict verdict = JudgeBuses(probes_);
    if (verdict.withoutSessionBus) {
        setenv("DBUS_SESSION_BUS_ADDRESS", kNoBus, 1);
    }
    if (verdict.withoutScreenReaders) {
        setenv("AT_SPI_BUS_ADDRESS", kNoBus, 1);
    }
    for (const std::string& line : verdict.lines) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace youbi
