/*
 * Checks how an optional date, an optional time and a clock reading become the one DateTime to
 * render. The first test covers each mix of given and absent parts, the second the days around day
 * 0, 1899-12-30. The sweep then turns calendar days into values and back, so it tests
 * ResolveDateTime together with SplitDate, SplitTime, WeekdayNumber and TruncateToInt64.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "cli/cli_date_time.h"

namespace youbi {
namespace {

struct ResolveRow {
    const char* name;
    std::optional<CivilDate> date;
    // Empty means not given, which differs from a given midnight: without a date, no time yields
    // the clock itself, while 00:00 yields the start of today.
    std::optional<TimeOfDay> time;
    DateTime now;
    DateTime expected;
};

TEST(ResolveDateTime, DateTimeToRender) {
    const DateTime day1980 = 29'221;  // 1980-01-01
    const DateTime clock = 45'000 + MakeTime(15, 30, 12, 345);
    // Today is the clock's day after rounding: 45,000.99999999999 is less than a microsecond
    // before midnight, so 00:00 today is 45,001 and not 45,000.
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

TEST(ResolveDateTime, DaysBeforeTheEpochCountTheirTimeAwayFromZero) {
    // Day -1 at 06:00 is -1 - 0.25 = -1.25; adding the quarter would give -0.75, which truncates
    // to day 0.
    EXPECT_EQ(ResolveDateTime(CivilDate{1899, 12, 29}, TimeOfDay{6, 0, 0, 0}, 0.0), -1.25);
    EXPECT_EQ(ResolveDateTime(CivilDate{1899, 12, 30}, TimeOfDay{6, 0, 0, 0}, 0.0), 0.25)
        << "the epoch itself counts forward";
    EXPECT_EQ(ResolveDateTime(CivilDate{1899, 12, 29}, std::nullopt, 0.0), -1.0);
}

// Every day of 0001..9999 at a time of day that changes from day to day, read back through
// the date layer and compared with std::chrono's calendar.
TEST(ResolveDateTime, SweepAgainstChrono) {
    using namespace std::chrono;
    const sys_days epoch = sys_days(1899y / December / 30);
    const sys_days first = sys_days(1y / January / 1);
    const sys_days last = sys_days(9999y / December / 31);
    int mismatches = 0;
    std::int64_t step = 0;
    // Ten mismatches end the loop, since one fault could otherwise report millions of days.
    for (sys_days day = first; day <= last && mismatches < 10; day += days(1), ++step) {
        const year_month_day ymd(day);
        const CivilDate date{static_cast<std::uint16_t>(static_cast<int>(ymd.year())),
                             static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month())),
                             static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day()))};
        // Each day moves the time on by 7,919,237 ms, so step 1 is 02:11:59.237. That number
        // shares no factor with 86,400,000, so no time of day comes twice in the roughly 3.65
        // million days.
        const std::int64_t millisecond = (step * 7'919'237) % MillisecondsPerDay;
        const TimeOfDay time{static_cast<std::uint16_t>(millisecond / 3'600'000),
                             static_cast<std::uint16_t>(millisecond / 60'000 % 60),
                             static_cast<std::uint16_t>(millisecond / 1000 % 60),
                             static_cast<std::uint16_t>(millisecond % 1000)};
        const DateTime value = ResolveDateTime(date, time, 0.0);

        const CivilDate back = SplitDate(value);
        const TimeOfDay backTime = SplitTime(value);
        // c_encoding counts from Sunday = 0, WeekdayNumber from Sunday = 1 up to Saturday = 7.
        const auto weekdayNumber =
            static_cast<std::uint16_t>(std::chrono::weekday(day).c_encoding() + 1);
        // Truncation must give the day's distance from the epoch on both sides of it, with the
        // time of day dropped.
        const bool same = back.year == date.year && back.month == date.month &&
                          back.day == date.day && backTime.hour == time.hour &&
                          backTime.minute == time.minute && backTime.second == time.second &&
                          backTime.millisecond == time.millisecond &&
                          WeekdayNumber(value) == weekdayNumber &&
                          TruncateToInt64(value) == (day - epoch).count();
        if (!same) {
            ++mismatches;
            ADD_FAILURE() << static_cast<int>(ymd.year()) << "-" << date.month << "-" << date.day
                          << " at millisecond " << millisecond << " reads back as " << back.year
                          << "-" << back.month << "-" << back.day << " " << backTime.hour << ":"
                          << backTime.minute << ":" << backTime.second << "."
                          << backTime.millisecond << ", weekday " << WeekdayNumber(value);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace youbi
