#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "cli/cli_date_time.h"

namespace youbi {
namespace {

struct ResolveRow {
    const char* name;
    std::optional<CivilDate> date;
    std::optional<TimeOfDay> time;
    DateTime now;
    DateTime expected;
};

TEST(ResolveDateTime, DateTimeToRender) {
    const DateTime day1980 = 29'221;  // 1980-01-01
    const DateTime clock = 45'000 + MakeTime(15, 30, 12, 345);
    const std::vector<ResolveRow> rows = {
        {"no_date_no_time_is_now", std::nullopt, std::nullopt, clock, clock},
        {"date_alone_is_midnight", CivilDate{1980, 1, 1}, std::nullopt, clock, day1980},
        {"date_and_time", CivilDate{1980, 1, 1}, TimeOfDay{12, 0, 0, 0}, clock, day1980 + 0.5},
        {"time_alone_is_today", std::nullopt, TimeOfDay{6, 0, 0, 0}, clock, 45'000.25},
        {"today_follows_the_clock_rounding", std::nullopt, TimeOfDay{0, 0, 0, 0},
         45'000 + 0.99999999999, 45'001},
        {"last_millisecond", CivilDate{2039, 12, 31}, TimeOfDay{23, 59, 59, 999}, clock,
         51'135 + MakeTime(23, 59, 59, 999)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ResolveDateTime(row.date, row.time, row.now), row.expected);
    }
}

}  // namespace
}  // namespace youbi
