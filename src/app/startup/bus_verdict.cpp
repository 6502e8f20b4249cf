/*
 * Turns the probes' answers into two switches and the lines that explain them. Only Silent
 * switches anything off, since the other answers cost no waiting. The session bus and
 * accessibility are judged apart, so both lines can appear in one verdict.
 */
#include "app/startup/bus_verdict.h"

namespace youbi {

BusVerdict JudgeBuses(const BusProbes& probes) {
    BusVerdict verdict;
    if (probes.session.session == BusAnswer::Silent) {
        verdict.withoutSessionBus = true;
        verdict.lines.push_back(
            "youbi: the session bus does not answer; starting without it (no screen reader, no "
            "file properties)");
    }
    const AccessibilityServiceProbe& service = probes.session.accessibility;
    const char* why = nullptr;
    // The first matching cause wins, so accessibility adds at most one line.
    if (probes.accessibilityVariable == BusAnswer::Silent) {
        why = "the accessibility bus in AT_SPI_BUS_ADDRESS does not answer";
    } else if (service.service == BusAnswer::Silent) {
        // A silent bus behind the service counts only when accessibility is enabled.
        why = "the accessibility service (org.a11y.Bus) on the session bus does not answer";
    } else if (service.enabled && service.bus == BusAnswer::Silent) {
        why = "the accessibility bus that org.a11y.Bus hands out does not answer";
    }
    if (why != nullptr) {
        verdict.withoutScreenReaders = true;
        verdict.lines.push_back(std::string("youbi: ") + why +
                                "; starting without it (screen readers are off for this run)");
    }
    return verdict;
}

}  // namespace youbi
