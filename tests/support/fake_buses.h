// Buses for tests, each played by the test itself: a real dbus-daemon of its own, sockets
// that stay silent, answer only the login or hang up, and a client that owns the
// accessibility service name and answers its calls as told.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <string>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include "app/startup/dbus_message.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/startup/bus_address.h"

// POSIX leaves this declaration to the program. It stands outside the namespace so that it names
// the C library's variable.
extern char** environ;

namespace youbi::fake_bus {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Returns a listening socket that the caller must close, or -1 if binding or listening fails. The
// path is copied without a length check and has to fit into sun_path.
inline int Listen(const std::string& path, bool abstract = false) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts after a zero byte, which the zeroed structure already supplies.
    std::memcpy(address.sun_path + (abstract ? 1 : 0), path.data(), path.size());
    // The extra byte is the closing zero of a file path or the leading zero of an abstract name,
    // so one sum serves both. It must be exact for abstract names, where trailing zeros would
    // count as part of the name.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd, 16) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

enum class Behaviour {
    Silent,     // never even accepts: a client cannot tell it from one that says nothing
    LoginOnly,  // says OK to the login, then nothing: a bus whose daemon is stopped
    HangsUp,    // closes at once
};

// Plays one bus for a single client. A silent bus starts no thread: the kernel completes the
// connection through the listen queue, so the client connects and then waits for an answer.
class FakeBus {
  public:
    FakeBus(const std::string& path, Behaviour behaviour, bool abstract = false)
        : fd_(Listen(path, abstract)) {
        if (fd_ >= 0 && behaviour != Behaviour::Silent) {
            server_ = std::thread([this, behaviour] {
                const int client = accept(fd_, nullptr, nullptr);
                if (client < 0) {
                    return;
                }
                if (behaviour == Behaviour::LoginOnly) {
                    char buffer[256];
                    std::string seen;
                    // A login line may arrive in several reads, so bytes are gathered up to the
                    // first line end or until the client leaves.
                    while (seen.find('\n') == std::string::npos) {
                        const ssize_t got = read(client, buffer, sizeof buffer);
                        if (got <= 0) {
                            break;
                        }
                        seen.append(buffer, static_cast<std::size_t>(got));
                    }
                    // Stored before the reply is written, so the text is in place by the time a
                    // client sees OK.
                    request_ = seen;
                    const char reply[] = "OK 0123456789abcdef0123456789abcdef\r\n";
                    // Leaves out the literal's closing zero, which is no part of the protocol.
                    static_cast<void>(write(client, reply, sizeof reply - 1));
                    // Reads what follows (BEGIN, Hello) and never answers it.
                    while (read(client, buffer, sizeof buffer) > 0) {
                    }
                }
                close(client);
            });
        }
    }
    ~FakeBus() {
        // Shutting the listening socket down wakes a thread still waiting in accept. It does not
        // reach a connection already taken: after a login the thread reads until the client hangs
        // up, so the client has to close first or the join waits.
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        if (server_.joinable()) {
            server_.join();
        }
    }
    bool bound() const { return fd_ >= 0; }
    std::string request() const { return request_; }

  private:
    int fd_;
    std::string request_;
    std::thread server_;
};

// A dbus-daemon of the test's own, with the session configuration.
class RealBus {
  public:
    explicit RealBus(const std::string& folder) : address_("unix:path=" + folder + "/bus") {
        const std::string addressArgument = "--address=" + address_;
        // With --nofork the spawned process is the daemon itself, so pid_ is the one to stop and
        // reap later.
        const char* argv[] = {"dbus-daemon",           "--session", "--nofork", "--nopidfile",
                              addressArgument.c_str(), nullptr};
        if (posix_spawnp(&pid_, "dbus-daemon", nullptr, nullptr, const_cast<char**>(argv),
                         environ) != 0) {
            pid_ = -1;
            return;
        }
        // The socket's file appears when the daemon binds it, a moment before it listens:
        // the bus is up once a connection is taken.
        const auto until = Clock::now() + 10s;
        // After ten seconds the constructor gives up waiting, but running() still reports true, as
        // it tells just that the process was started.
        while (!Accepts(folder + "/bus") && Clock::now() < until) {
            std::this_thread::sleep_for(10ms);
        }
    }
    ~RealBus() {
        // The check matters because kill with -1 would signal every process the user may signal.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool running() const { return pid_ > 0; }
    const std::string& address() const { return address_; }

  private:
    // Tries a connection and drops it at once; a path that is not there yet simply counts as a
    // refusal.
    static bool Accepts(const std::string& path) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        const bool accepted =
            connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        return accepted;
    }

    std::string address_;
    pid_t pid_ = -1;
};

// A client of a real bus that owns org.a11y.Bus and answers its calls as told: not at all,
// or with the status and the address it is given.
class AccessibilityOwner {
  public:
    // With answers off, calls are counted but get no reply. Otherwise enabled is the reply to Get
    // and address the reply to GetAddress.
    struct Answers {
        bool answers = true;
        bool enabled = true;
        std::string address;
    };

    // Connects, logs in and claims the name before returning, so a test can check owned() right
    // after construction. A failure on the way returns early with owned_ still false and no thread
    // started.
    AccessibilityOwner(const std::string& busAddress, Answers answers) : answers_(answers) {
        const std::vector<BusSocket> sockets = LocalBusSockets(busAddress);
        if (sockets.empty()) {
            return;
        }
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, sockets[0].path.data(), sockets[0].path.size());
        if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            return;
        }
        Write(AuthExternalRequest(static_cast<unsigned long>(getuid())));
        // The login is a dialogue in text lines; a lost connection yields an empty line and fails
        // here as well.
        if (ReadLine().rfind("OK ", 0) != 0) {
            return;
        }
        DBusCall hello;
        hello.destination = hello.interface = "org.freedesktop.DBus";
        hello.path = "/org/freedesktop/DBus";
        hello.member = "Hello";
        DBusCall request = hello;
        // The reply carries this number back, which is how the loop below finds it among the other
        // messages.
        request.serial = 2;
        request.member = "RequestName";
        request.first = "org.a11y.Bus";
        request.number = 0;
        // BEGIN ends the text part, and binary messages may follow in the same write. Hello has to
        // come first, since a bus accepts no other call before it.
        Write("BEGIN\r\n" + EncodeMethodCall(hello) + EncodeMethodCall(request));
        // RequestName's reply says the name is ours; only then may a probe start.
        for (DBusMessage message; ReadMessage(message);) {
            if (message.replySerial == 2) {
                owned_ = message.type == DBusMessageType::MethodReturn;
                break;
            }
        }
        if (owned_) {
            // Reading passes to the thread here; the constructor no longer touches the socket or
            // the buffered bytes, which may already hold the first call.
            server_ = std::thread([this] { Serve(); });
        }
    }
    ~AccessibilityOwner() {
        if (fd_ >= 0) {
            // Ends the blocked read, so ReadMessage fails and Serve returns. The descriptor is
            // closed after the join, so its number cannot be reused while the thread still reads
            // from it.
            shutdown(fd_, SHUT_RDWR);
        }
        if (server_.joinable()) {
            server_.join();
        }
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    bool owned() const { return owned_; }
    int calls() const { return calls_; }

  private:
    void Serve() {
        // Starts above the serials used while logging in and counts up, since serials should not
        // repeat on one connection.
        std::uint32_t serial = 10;
        for (DBusMessage message; ReadMessage(message);) {
            if (message.type != DBusMessageType::MethodCall) {
                continue;
            }
            // Counted before the decision to answer, so a test can see that a call reached an
            // owner that stays silent.
            ++calls_;
            if (!answers_.answers) {
                continue;
            }
            if (message.member == "Get") {
                // The caller's serial and name go into the reply, so that the bus delivers it to
                // the caller and the caller can match it.
                Write(EncodeBooleanPropertyReturn(serial++, message.serial, message.sender,
                                                  answers_.enabled));
            } else if (message.member == "GetAddress") {
                Write(EncodeMethodReturn(serial++, message.serial, message.sender,
                                         std::string_view(answers_.address)));
            }
        }
    }
    void Write(const std::string& bytes) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the test program.
        static_cast<void>(send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL));
    }
    // Adds what one read delivers, perhaps half a message or several; false means the connection
    // ended or failed.
    bool Fill() {
        char buffer[4096];
        const ssize_t got = read(fd_, buffer, sizeof buffer);
        if (got <= 0) {
            return false;
        }
        received_.append(buffer, static_cast<std::size_t>(got));
        return true;
    }
    std::string ReadLine() {
        while (received_.find("\r\n") == std::string::npos) {
            if (!Fill()) {
                return "";
            }
        }
        const std::size_t end = received_.find("\r\n");
        std::string line = received_.substr(0, end);
        // Bytes after the line stay buffered, as they may be the start of the next line or
        // message.
        received_.erase(0, end + 2);
        return line;
    }
    // Takes one message off the front of the buffer, reading more until it is complete. A length
    // of 0 or a message that cannot be decoded ends the conversation.
    bool ReadMessage(DBusMessage& message) {
        for (;;) {
            const auto length = DBusMessageLength(received_);
            if (length && (*length == 0)) {
                return false;
            }
            if (length && received_.size() >= *length) {
                const auto decoded =
                    DecodeDBusMessage(std::string_view(received_).substr(0, *length));
                // The decoded message is used after this erase, so it must hold its own bytes and
                // no views into the buffer.
                received_.erase(0, *length);
                if (!decoded) {
                    return false;
                }
                message = *decoded;
                return true;
            }
            if (!Fill()) {
                return false;
            }
        }
    }

    Answers answers_;
    int fd_ = -1;
    bool owned_ = false;
    // Atomic because the test reads it while the thread counts.
    std::atomic<int> calls_ = 0;
    std::string received_;
    std::thread server_;
};

}  // namespace youbi::fake_bus
