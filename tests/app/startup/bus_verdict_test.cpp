// Which bus the program starts without, and what it says, for each way a bus can answer.
#include "app/startup/bus_verdict.h"

#include <gtest/gtest.h>

namespace youbi {
namespace {

// Each row gives the probes' answers and the verdict expected from them. `Silent` is the one
// answer that makes the program leave a bus out; `Unreachable` and `NotProbed` change nothing, as
// an unreachable bus costs no waiting.
TEST(BusVerdict, OnlyWhatStaysSilentIsLeftOutAndSaidOnce) {
    using A = BusAnswer;
    struct Row {
        const char* why;
        BusProbes probes;
        bool withoutSession;
        bool withoutScreenReaders;
        const char* says;  // the screen-reader line, or ""
    };
    // Builds the accessibility service's probe in one expression, so a row can hold it inline.
    // Rows with `{}` in its place use a default probe, which stands for no service found.
    auto Service = [](A service, bool enabled, A bus) {
        AccessibilityServiceProbe probe;
        probe.service = service;
        probe.enabled = enabled;
        probe.bus = bus;
        return probe;
    };
    // In the probes the inner pair is the session bus and the accessibility service found on it;
    // the last value is the bus named by AT_SPI_BUS_ADDRESS.
    const Row rows[] = {
        {"everything answers",
         {{A::Answered, Service(A::Answered, true, A::Answered)}, A::NotProbed},
         false,
         false,
         ""},
        {"a silent session bus", {{A::Silent, {}}, A::NotProbed}, true, false, ""},
        {"a silent AT_SPI_BUS_ADDRESS",
         {{A::Answered, {}}, A::Silent},
         false,
         true,
         "the accessibility bus in AT_SPI_BUS_ADDRESS does not answer"},
        {"a silent owner of org.a11y.Bus",
         {{A::Answered, Service(A::Silent, false, A::NotProbed)}, A::NotProbed},
         false,
         true,
         "the accessibility service (org.a11y.Bus) on the session bus does not answer"},
        {"the handed-out bus is silent",
         {{A::Answered, Service(A::Answered, true, A::Silent)}, A::NotProbed},
         false,
         true,
         "the accessibility bus that org.a11y.Bus hands out does not answer"},
        {"accessibility off: the bridge never connects, so nothing to leave out",
         {{A::Answered, Service(A::Answered, false, A::NotProbed)}, A::NotProbed},
         false,
         false,
         ""},
        {"no accessibility service at all", {{A::Answered, {}}, A::NotProbed}, false, false, ""},
        {"an unreachable bus fails at once by itself",
         {{A::Unreachable, {}}, A::Unreachable},
         false,
         false,
         ""},
        {"both silent: both said",
         {{A::Silent, {}}, A::Silent},
         true,
         true,
         "the accessibility bus in AT_SPI_BUS_ADDRESS does not answer"},
    };
    for (const Row& row : rows) {
        const BusVerdict verdict = JudgeBuses(row.probes);
        EXPECT_EQ(verdict.withoutSessionBus, row.withoutSession) << row.why;
        EXPECT_EQ(verdict.withoutScreenReaders, row.withoutScreenReaders) << row.why;
        // One line for each thing left out: both silent gives 1 + 1 = 2, none gives 0.
        const std::size_t lines = (row.withoutSession ? 1 : 0) + (row.withoutScreenReaders ? 1 : 0);
        // Stops the test on a wrong count, since `back()` below must not be called on an empty
        // list.
        ASSERT_EQ(verdict.lines.size(), lines) << row.why;
        if (row.withoutScreenReaders) {
            // With two lines the one on screen readers comes last, after the session bus's.
            EXPECT_NE(verdict.lines.back().find(row.says), std::string::npos) << row.why;
            EXPECT_NE(verdict.lines.back().find("screen readers are off"), std::string::npos);
        }
        for (const std::string& line : verdict.lines) {
            // `rfind` from position 0 can match only at the start, so this is a test for the
            // prefix.
            EXPECT_EQ(line.rfind("youbi: ", 0), 0u) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace youbi
