// Without D-Bus there is no bus to wait for.
#include "app/startup/unanswered_bus_guard.h"

namespace youbi {

BusAnswer ProbeBus(const std::string&, std::chrono::milliseconds) {
    return BusAnswer::NotProbed;
}

SessionBusProbe ProbeSessionBus(const std::string&, bool, bool, std::chrono::milliseconds) {
    return {};
}

UnansweredBusGuard::UnansweredBusGuard() = default;

UnansweredBusGuard::~UnansweredBusGuard() = default;

void UnansweredBusGuard::Apply() {}

}  // namespace youbi
