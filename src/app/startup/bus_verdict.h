// What the start-up check makes of the buses' answers: which bus the program starts
// without, and the one line that says why.
#pragma once

#include <string>
#include <vector>

namespace youbi {

enum class BusAnswer {
    Answered,     // it answered within the time limit, or failed at once: nobody waits
    Silent,       // it took the connection (or the call) but said nothing within the limit
    Unreachable,  // no socket of the address took the connection: libdbus gives up at once
    NotProbed,    // no address, one this check cannot reach (tcp, autolaunch, …), or not asked
};

// org.a11y.Bus on the session bus, as the toolkit's accessibility bridge would meet it.
struct AccessibilityServiceProbe {
    BusAnswer service = BusAnswer::NotProbed;  // NotProbed also when nobody owns the name
    bool enabled = false;                      // IsEnabled or ScreenReaderEnabled
    std::string address;                       // what GetAddress handed out
    BusAnswer bus = BusAnswer::NotProbed;      // that bus's own answer
};

struct SessionBusProbe {
    BusAnswer session = BusAnswer::NotProbed;
    AccessibilityServiceProbe accessibility;
};

struct BusProbes {
    SessionBusProbe session;
    BusAnswer accessibilityVariable = BusAnswer::NotProbed;  // AT_SPI_BUS_ADDRESS
};

struct BusVerdict {
    bool withoutSessionBus = false;
    bool withoutScreenReaders = false;
    std::vector<std::string> lines;  // for standard error, one each
};

BusVerdict JudgeBuses(const BusProbes& probes);

// The values that make libdbus and the toolkit's accessibility bridge give up at once:
// "disabled:" is an address of no transport. AT_SPI_BUS_ADDRESS is set to it, not unset,
// because the bridge then neither reads the session's accessibility service nor the
// address on the X root window, which may name the same silent bus.
constexpr const char* kNoBus = "disabled:";

}  // namespace youbi
