// A session bus, an accessibility bus, or the accessibility service on the session bus that
// takes a connection but never answers makes the toolkit wait for ever or for 25 seconds a
// call: it connects and says Hello while the first window is built, reads the service's
// org.a11y.Status, and connects to the bus the service hands out, each with a blocking call.
// Before the application starts, the same steps are taken on helper threads within one time
// limit; what stays silent is taken out of the environment for this run, so the program
// starts without it (no screen reader, or no session bus at all) and says so once.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "app/startup/bus_verdict.h"

namespace youbi {

// Connects to the first local socket of the address that takes the connection, logs in and
// says Hello; the bus has answered when the reply to Hello came within the time limit.
BusAnswer ProbeBus(const std::string& address, std::chrono::milliseconds timeout);

// The session bus as ProbeBus sees it; when askAccessibility, also the accessibility
// service on it as the toolkit would ask it: its two status properties, and, when either is
// on (or alwaysOn), the address it hands out and that bus's own answer.
SessionBusProbe ProbeSessionBus(const std::string& address, bool askAccessibility, bool alwaysOn,
                                std::chrono::milliseconds timeout);

class UnansweredBusGuard {
  public:
    // Starts the probes of DBUS_SESSION_BUS_ADDRESS and AT_SPI_BUS_ADDRESS, side by side.
    UnansweredBusGuard();
    ~UnansweredBusGuard();
    UnansweredBusGuard(const UnansweredBusGuard&) = delete;
    UnansweredBusGuard& operator=(const UnansweredBusGuard&) = delete;

    // Waits for the probes (at most their one time limit), changes the environment as the
    // verdict says and prints its lines. Called before the application object exists.
    void Apply();

  private:
    std::string sessionAddress_;
    std::string accessibilityAddress_;
    BusProbes probes_;
    std::thread sessionProber_;
    std::thread accessibilityProber_;
};

}  // namespace youbi
