#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "calendar/date_time.h"
#include "support/scoped_environment.h"

namespace youbi {
namespace {

// Pins the zone for the duration of a test so that local time is a known offset of UTC.
class PinnedZone {
  public:
    explicit PinnedZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    ~PinnedZone() {
        saved_.Restore();
        tzset();
    }

  private:
    testing::ScopedEnvironment saved_{"TZ"};
};

double UtcNowAsDateTime(double offsetHours) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return 25'569.0 + (static_cast<double>(ms) + offsetHours * 3'600'000.0) / 86'400'000.0;
}

struct ZoneRow {
    const char* name;
    const char* zone;
    double offsetHours;
};

TEST(ReadLocalClock, IsTheLocalWallClockToTheMillisecond) {
    const ZoneRow rows[] = {
        {"utc", "UTC0", 0.0},
        {"japan", "JST-9", 9.0},
        {"west_of_greenwich", "XST5", -5.0},
    };
    const double oneMillisecond = 1.0 / 86'400'000.0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PinnedZone zone(row.zone);
        const double before = UtcNowAsDateTime(row.offsetHours);
        const DateTime now = ReadLocalClock();
        const double after = UtcNowAsDateTime(row.offsetHours);
        EXPECT_GE(now, before - oneMillisecond);
        EXPECT_LE(now, after + oneMillisecond);
        // The value holds whole milliseconds: splitting and rebuilding it gives it back.
        const CivilDate date = SplitDate(now);
        const TimeOfDay time = SplitTime(now);
        EXPECT_EQ(now, MakeDate(date.year, date.month, date.day) +
                           MakeTime(time.hour, time.minute, time.second, time.millisecond));
    }
}

}  // namespace
}  // namespace youbi
