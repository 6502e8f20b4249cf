// A session bus (or an accessibility bus named by AT_SPI_BUS_ADDRESS) that accepts a
// connection but never answers makes the toolkit wait for ever: it connects while the first
// window is built, and libdbus waits for the bus's greeting without a time limit. Before the
// application starts, each bus is asked for that greeting on a helper thread, with a time
// limit; a bus that stays silent is taken out of the environment for this run, so the
// program starts without it (no screen reader, no file properties) and says so once.
#pragma once

#include <chrono>
#include <string>
#include <thread>

namespace youbi {

enum class BusAnswer {
    Answered,     // the bus greeted: the toolkit may use it
    Silent,       // it took the connection but said nothing within the time limit
    Unreachable,  // no socket of the address took the connection: libdbus gives up at once
    NotProbed,    // no address, or none this check can reach (tcp, autolaunch, …)
};

// Connects to the first local socket of the address that takes the connection and asks to
// authenticate; any answer line within the time limit counts.
BusAnswer ProbeBus(const std::string& address, std::chrono::milliseconds timeout);

class UnansweredBusGuard {
  public:
    // Starts the probes of DBUS_SESSION_BUS_ADDRESS and AT_SPI_BUS_ADDRESS.
    UnansweredBusGuard();
    ~UnansweredBusGuard();
    UnansweredBusGuard(const UnansweredBusGuard&) = delete;
    UnansweredBusGuard& operator=(const UnansweredBusGuard&) = delete;

    // Waits for the probes (at most their time limit) and takes a silent bus out of the
    // environment. Called before the application object exists.
    void Apply();

  private:
    std::string sessionAddress_;
    std::string accessibilityAddress_;
    BusAnswer session_ = BusAnswer::NotProbed;
    BusAnswer accessibility_ = BusAnswer::NotProbed;
    std::thread prober_;
};

}  // namespace youbi
