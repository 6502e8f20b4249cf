// Buses that answer, stay silent, stop after the login or hang up, and accessibility
// services that answer, stay silent or hand out a silent bus: a real dbus-daemon for the
// buses that work, sockets and peers of the test's own for the ones that do not, and what
// the start-up check makes of each within its one time limit.
#include "app/startup/unanswered_bus_guard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "app/startup/bus_address.h"
#include "app/startup/dbus_message.h"
#include "support/fake_buses.h"
#include "support/scoped_environment.h"

namespace youbi {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using fake_bus::AccessibilityOwner;
using fake_bus::Behaviour;
using fake_bus::FakeBus;
using fake_bus::RealBus;

// Each test gets a fixture and a fresh folder of its own, so a socket name such as "silent" can
// recur from test to test without a clash. If the folder cannot be made, SetUp fails and gtest
// skips the test body.
class BusProbe : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    std::string Path(const char* name) const { return folder.path().toStdString() + "/" + name; }
    std::string Address(const char* name) const { return "unix:path=" + Path(name); }
    QTemporaryDir folder;
};

TEST_F(BusProbe, ARealBusAnswersHello) {
    RealBus bus(folder.path().toStdString());
    ASSERT_TRUE(bus.running());
    EXPECT_EQ(ProbeBus(bus.address(), 5s), BusAnswer::Answered);
}

TEST_F(BusProbe, ABusThatAnswersOnlyTheLoginIsSilent) {
    FakeBus bus(Path("login-only"), Behaviour::LoginOnly);
    ASSERT_TRUE(bus.bound());
    const auto start = Clock::now();
    // The ",guid=1" is a further key of the same address entry, so the path has to end at the
    // comma. With the key left on, it would name a socket that nobody has bound.
    EXPECT_EQ(ProbeBus(Address("login-only") + ",guid=1", 300ms), BusAnswer::Silent);
    EXPECT_LT(Clock::now() - start, 5s) << "the probe must not wait on";
    // The length 15 is spelled out because the text starts with a zero byte, where a plain C
    // string would end. With position 0, rfind only asks whether the request begins with this
    // text.
    EXPECT_EQ(bus.request().rfind(std::string("\0AUTH EXTERNAL ", 15), 0), 0u) << bus.request();
}

TEST_F(BusProbe, ASilentBusIsToldApartWithinTheTimeLimit) {
    FakeBus bus(Path("silent"), Behaviour::Silent);
    ASSERT_TRUE(bus.bound());
    const auto start = Clock::now();
    EXPECT_EQ(ProbeBus(Address("silent"), 300ms), BusAnswer::Silent);
    EXPECT_LT(Clock::now() - start, 5s) << "the probe must not wait on";
}

TEST_F(BusProbe, ASilentAbstractSocketToo) {
    // Abstract names lie in no folder, so the fixture cannot keep two test runs apart here; the
    // process id does.
    const std::string name = "youbi-test-" + std::to_string(getpid());
    FakeBus bus(name, Behaviour::Silent, true);
    ASSERT_TRUE(bus.bound());
    EXPECT_EQ(ProbeBus("unix:abstract=" + name, 300ms), BusAnswer::Silent);
}

TEST_F(BusProbe, ABusThatHangsUpHasAnswered) {
    // libdbus fails at once on a closed connection, so the toolkit does not wait either.
    FakeBus bus(Path("rude"), Behaviour::HangsUp);
    ASSERT_TRUE(bus.bound());
    EXPECT_EQ(ProbeBus(Address("rude"), 2s), BusAnswer::Answered);
}

TEST_F(BusProbe, NoSocketIsUnreachableAndTheNextEntryIsTried) {
    EXPECT_EQ(ProbeBus(Address("none"), 300ms), BusAnswer::Unreachable);
    RealBus bus(folder.path().toStdString());
    ASSERT_TRUE(bus.running());
    // Entries are tried from left to right. The missing socket alone gave Unreachable above, so
    // Answered can only come from the real bus after the semicolon.
    EXPECT_EQ(ProbeBus(Address("none") + ";" + bus.address(), 5s), BusAnswer::Answered);
}

// An empty address and the other transports give NotProbed, which is kept apart from Unreachable,
// the result for a unix socket that is not there.
TEST_F(BusProbe, AddressesItCannotReachAreNotProbed) {
    EXPECT_EQ(ProbeBus("", 300ms), BusAnswer::NotProbed);
    EXPECT_EQ(ProbeBus("tcp:host=127.0.0.1,port=9", 300ms), BusAnswer::NotProbed);
    EXPECT_EQ(ProbeBus("autolaunch:", 300ms), BusAnswer::NotProbed);
}

TEST_F(BusProbe, TheAccessibilityServiceIsAskedAsTheToolkitWouldAskIt) {
    RealBus bus(folder.path().toStdString());
    ASSERT_TRUE(bus.running());
    FakeBus silent(Path("silent"), Behaviour::Silent);
    ASSERT_TRUE(silent.bound());
    {
        // Nobody owns the name, and the probe does not have the bus start the service.
        const SessionBusProbe probe = ProbeSessionBus(bus.address(), true, false, 5s);
        EXPECT_EQ(probe.session, BusAnswer::Answered);
        EXPECT_EQ(probe.accessibility.service, BusAnswer::NotProbed);
    }
    // The three answers are whether the owner replies at all, whether it reports accessibility as
    // on, and the bus address it hands out. The last two rows give the same answers and differ in
    // alwaysOn alone: without it the handed-out bus is NotProbed, with it the silent bus is tried
    // after all.
    struct Row {
        const char* why;
        AccessibilityOwner::Answers answers;
        bool alwaysOn;
        BusAnswer service;
        BusAnswer handedOutBus;
    };
    const Row rows[] = {
        {"a silent owner", {false, true, ""}, false, BusAnswer::Silent, BusAnswer::NotProbed},
        {"on, handing out a silent bus",
         {true, true, Address("silent")},
         false,
         BusAnswer::Answered,
         BusAnswer::Silent},
        {"on, handing out the working bus",
         {true, true, bus.address()},
         false,
         BusAnswer::Answered,
         BusAnswer::Answered},
        {"off: the bus it would hand out is never tried",
         {true, false, Address("silent")},
         false,
         BusAnswer::Answered,
         BusAnswer::NotProbed},
        {"off but QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
         {true, false, Address("silent")},
         true,
         BusAnswer::Answered,
         BusAnswer::Silent},
    };
    for (const Row& row : rows) {
        // Made anew for each row and gone at its end, so that the next row's owner can take the
        // same name on the bus.
        AccessibilityOwner owner(bus.address(), row.answers);
        ASSERT_TRUE(owner.owned()) << row.why;
        const auto start = Clock::now();
        // Long enough for a real bus on a loaded machine; a silent step costs all of it.
        const SessionBusProbe probe = ProbeSessionBus(bus.address(), true, row.alwaysOn, 2s);
        EXPECT_LT(Clock::now() - start, 6s) << row.why << ": one time limit for every step";
        EXPECT_EQ(probe.session, BusAnswer::Answered) << row.why;
        EXPECT_EQ(probe.accessibility.service, row.service) << row.why;
        EXPECT_EQ(probe.accessibility.bus, row.handedOutBus) << row.why;
    }
}

TEST_F(BusProbe, TheGuardProbesBothBusesAtOnceAndLeavesOutWhatIsSilent) {
    // Has to come before the first change to the environment, since it is the values from before
    // the test that it must hold.
    testing::ScopedEnvironment saved(
        {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"});
    unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    FakeBus silent(Path("silent"), Behaviour::Silent);
    FakeBus loginOnly(Path("login-only"), Behaviour::LoginOnly);
    ASSERT_TRUE(silent.bound() && loginOnly.bound());
    setenv("DBUS_SESSION_BUS_ADDRESS", Address("silent").c_str(), 1);
    setenv("AT_SPI_BUS_ADDRESS", Address("login-only").c_str(), 1);
    // One after the other, two limits of 1.5 s would take 3 s. The bound of 2.5 s lies between
    // that and a single limit, with 1 s to spare for a slow machine.
    const auto start = Clock::now();
    {
        // The inner block ends the guard before the variables are read, so the checks cover what
        // remains once it is gone, and the time taken includes its destructor.
        UnansweredBusGuard guard;
        guard.Apply();
    }
    // Two silent buses in one limit of 1.5 s, not one after the other.
    EXPECT_LT(Clock::now() - start, 2500ms);
    // libdbus has no transport of this name, so connecting to such an address fails at once
    // instead of waiting for a reply.
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    EXPECT_STREQ(std::getenv("AT_SPI_BUS_ADDRESS"), "disabled:");
}

TEST_F(BusProbe, TheGuardKeepsBusesThatAnswer) {
    testing::ScopedEnvironment saved(
        {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"});
    unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    RealBus bus(folder.path().toStdString());
    ASSERT_TRUE(bus.running());
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);
    // One real bus stands behind both variables; as it answers, both addresses must come through
    // unchanged.
    setenv("AT_SPI_BUS_ADDRESS", bus.address().c_str(), 1);
    {
        UnansweredBusGuard guard;
        guard.Apply();
    }
    EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    EXPECT_EQ(std::getenv("AT_SPI_BUS_ADDRESS"), bus.address());
}

TEST_F(BusProbe, TheGuardTurnsScreenReadersOffWhenTheServiceHandsOutASilentBus) {
    testing::ScopedEnvironment saved(
        {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"});
    unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    // With no address in the environment, the silent bus can only be found by asking the
    // accessibility service on the session bus.
    unsetenv("AT_SPI_BUS_ADDRESS");
    RealBus bus(folder.path().toStdString());
    ASSERT_TRUE(bus.running());
    FakeBus silent(Path("silent"), Behaviour::Silent);
    AccessibilityOwner owner(bus.address(), {true, true, Address("silent")});
    ASSERT_TRUE(owner.owned());
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);
    {
        UnansweredBusGuard guard;
        guard.Apply();
    }
    EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), bus.address()) << "the session stays";
    // The variable was unset before Apply, so here the guard has to add it, not just replace a
    // value.
    EXPECT_STREQ(std::getenv("AT_SPI_BUS_ADDRESS"), "disabled:");
}

}  // namespace
}  // namespace youbi
