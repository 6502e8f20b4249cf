// Buses that greet, stay silent, hang up or are not there, each played by a socket of the
// test's own, and what the start-up check makes of them.
#include "app/unanswered_bus_guard.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "support/scoped_environment.h"

namespace youbi {
namespace {

using namespace std::chrono_literals;

// Silent leaves the connection unaccepted, Greets reads a line and replies with OK, and HangsUp
// accepts and closes at once.
enum class Behaviour { Silent, Greets, HangsUp };

// A listening socket; a silent one never even accepts, which a client cannot tell from a
// server that accepted and then said nothing.
class FakeBus {
  public:
    // Binds and listens before returning, so a client can connect as soon as the object exists. A
    // failure shows only in bound(), which the tests check first.
    FakeBus(const std::string& path, Behaviour behaviour, bool abstract = false)
        : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // An abstract name follows a leading zero byte, which the zeroed address already supplies.
        std::memcpy(address.sun_path + (abstract ? 1 : 0), path.data(), path.size());
        // The extra byte is the zero that ends a path or the one that leads an abstract name. The
        // length has to be exact for abstract names, because every byte it covers is part of the
        // name.
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
        bound_ =
            bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(fd_, 8) == 0;
        if (bound_ && behaviour != Behaviour::Silent) {
            // The server needs its own thread because ProbeBus blocks the test's. It serves one
            // connection and then ends.
            server_ = std::thread([this, behaviour] {
                const int client = accept(fd_, nullptr, nullptr);
                // Reached when the destructor shuts the listener down before a client came.
                if (client < 0) {
                    return;
                }
                if (behaviour == Behaviour::Greets) {
                    char buffer[256];
                    std::string seen;
                    // A stream may deliver the request in pieces, so reading goes on until the
                    // line end. If the client closes early, what came so far is kept.
                    while (seen.find('\n') == std::string::npos) {
                        const ssize_t got = read(client, buffer, sizeof buffer);
                        if (got <= 0) {
                            break;
                        }
                        seen.append(buffer, static_cast<std::size_t>(got));
                    }
                    // Stored before the reply goes out, because the test looks at the request once
                    // ProbeBus has its answer.
                    request_ = seen;
                    const char reply[] = "OK 0123456789abcdef0123456789abcdef\r\n";
                    // The size less one keeps the literal's terminating zero off the wire.
                    static_cast<void>(write(client, reply, sizeof reply - 1));
                }
                close(client);
            });
        }
    }
    // The shutdown wakes a thread still blocked in accept; closing the descriptor alone would not
    // do so reliably, and join could then wait forever.
    ~FakeBus() {
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        if (server_.joinable()) {
            server_.join();
        }
    }
    bool bound() const { return bound_; }
    std::string request() const { return request_; }

  private:
    int fd_;
    bool bound_ = false;
    std::string request_;
    std::thread server_;
};

// GoogleTest builds a new fixture for each test, so each gets its own temporary folder and socket
// names such as "silent" can be reused.
class BusProbe : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    std::string Path(const char* name) const { return folder.path().toStdString() + "/" + name; }
    QTemporaryDir folder;
};

TEST_F(BusProbe, AGreetingBusIsAnsweredAndWasAskedToAuthenticate) {
    FakeBus bus(Path("bus"), Behaviour::Greets);
    ASSERT_TRUE(bus.bound());
    EXPECT_EQ(ProbeBus("unix:path=" + Path("bus") + ",guid=1", 2s), BusAnswer::Answered);
    // The length 15 counts the leading zero byte and the 14 characters after it. Searching
    // backwards from position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(bus.request().rfind(std::string("\0AUTH EXTERNAL ", 15), 0), 0u) << bus.request();
}

TEST_F(BusProbe, ASilentBusIsToldApartWithinTheTimeLimit) {
    FakeBus bus(Path("silent"), Behaviour::Silent);
    ASSERT_TRUE(bus.bound());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ProbeBus("unix:path=" + Path("silent"), 300ms), BusAnswer::Silent);
    // The bound is far above the 300 ms limit so that a busy machine does not fail the test.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "the probe must not wait on";
}

TEST_F(BusProbe, ASilentAbstractSocketToo) {
    // Abstract names live outside the file system, so the temporary folder cannot keep them apart;
    // the process id does that for test runs going on at the same time.
    const std::string name = "youbi-test-" + std::to_string(getpid());
    FakeBus bus(name, Behaviour::Silent, true);
    ASSERT_TRUE(bus.bound());
    EXPECT_EQ(ProbeBus("unix:abstract=" + name, 300ms), BusAnswer::Silent);
}

TEST_F(BusProbe, ABusThatHangsUpHasAnswered) {
    // libdbus fails at once on a closed connection, so the toolkit does not wait either.
    FakeBus bus(Path("rude"), Behaviour::HangsUp);
    ASSERT_TRUE(bus.bound());
    EXPECT_EQ(ProbeBus("unix:path=" + Path("rude"), 2s), BusAnswer::Answered);
}

// A missing socket settles the result only when no other entry answers: alone it gives
// Unreachable, but followed by a greeting bus it gives Answered.
TEST_F(BusProbe, NoSocketIsUnreachableAndTheNextEntryIsTried) {
    EXPECT_EQ(ProbeBus("unix:path=" + Path("none"), 300ms), BusAnswer::Unreachable);
    FakeBus bus(Path("second"), Behaviour::Greets);
    ASSERT_TRUE(bus.bound());
    EXPECT_EQ(ProbeBus("unix:path=" + Path("none") + ";unix:path=" + Path("second"), 2s),
              BusAnswer::Answered);
}

// None of these addresses names a Unix socket, which is reported apart from a named socket that
// nobody listens on.
TEST_F(BusProbe, AddressesItCannotReachAreNotProbed) {
    EXPECT_EQ(ProbeBus("", 300ms), BusAnswer::NotProbed);
    EXPECT_EQ(ProbeBus("tcp:host=127.0.0.1,port=9", 300ms), BusAnswer::NotProbed);
    EXPECT_EQ(ProbeBus("autolaunch:", 300ms), BusAnswer::NotProbed);
}

TEST_F(BusProbe, TheGuardTakesOnlySilentBusesOutOfTheEnvironment) {
    testing::ScopedEnvironment saved({"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"});
    FakeBus silent(Path("silent"), Behaviour::Silent);
    FakeBus greeting(Path("greets"), Behaviour::Greets);
    ASSERT_TRUE(silent.bound() && greeting.bound());
    const std::string silentAddress = "unix:path=" + Path("silent");
    const std::string greetingAddress = "unix:path=" + Path("greets");

    setenv("DBUS_SESSION_BUS_ADDRESS", silentAddress.c_str(), 1);
    setenv("AT_SPI_BUS_ADDRESS", greetingAddress.c_str(), 1);
    {
        // The guard is gone before the checks below, so its changes to the environment must
        // outlast it.
        UnansweredBusGuard guard;
        guard.Apply();
    }
    // The session address is replaced rather than unset, because libdbus falls back to looking for
    // a session bus itself when the variable is missing.
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    EXPECT_STREQ(std::getenv("AT_SPI_BUS_ADDRESS"), greetingAddress.c_str());
}

// The reverse of the case above: here the accessibility bus is silent, and its variable is removed
// altogether instead of being set to "disabled:".
TEST_F(BusProbe, TheGuardDropsASilentAccessibilityBusAndKeepsAnAnsweringSession) {
    testing::ScopedEnvironment saved({"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"});
    FakeBus silent(Path("silent"), Behaviour::Silent);
    FakeBus greeting(Path("greets"), Behaviour::Greets);
    ASSERT_TRUE(silent.bound() && greeting.bound());
    const std::string greetingAddress = "unix:path=" + Path("greets");
    setenv("DBUS_SESSION_BUS_ADDRESS", greetingAddress.c_str(), 1);
    setenv("AT_SPI_BUS_ADDRESS", ("unix:path=" + Path("silent")).c_str(), 1);
    {
        UnansweredBusGuard guard;
        guard.Apply();
    }
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), greetingAddress.c_str());
    EXPECT_EQ(std::getenv("AT_SPI_BUS_ADDRESS"), nullptr);
}

}  // namespace
}  // namespace youbi
