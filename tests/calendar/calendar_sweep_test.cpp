// Every day of the supported range, checked against std::chrono's civil calendar.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "calendar/date_decode.h"
#include "calendar/date_time.h"

namespace youbi {
namespace {

using namespace std::chrono;

TEST(CalendarSweep, EveryDayRoundTripsAndAgreesWithChrono) {
    // Day number 0 is 30 December 1899, so 1 January 1900 is 2 and earlier dates are negative.
    const sys_days epoch = year{1899} / December / 30;
    const sys_days first = year{1} / January / 1;
    const sys_days last = year{9999} / December / 31;
    // Starts with the day before the sweep, so that the first pass also has a predecessor to
    // compare with.
    std::uint16_t previousWeekday = WeekdayNumber(static_cast<double>((first - epoch).count() - 1));
    for (sys_days day = first; day <= last; day += days{1}) {
        const year_month_day ymd{day};
        const auto y = static_cast<std::uint16_t>(static_cast<int>(ymd.year()));
        const auto m = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month()));
        const auto d = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day()));
        const double serial = static_cast<double>((day - epoch).count());

        ASSERT_EQ(MakeDate(y, m, d), serial) << y << '-' << m << '-' << d;

        // A time of day must not move the date; late evening is the hard case for rounding.
        const double evening = serial >= 0 ? serial + 0.999 : serial - 0.999;
        // Below zero the fraction counts away from zero: -1.999 is still 29 December 1899, late in
        // the evening, just as -1 is its midnight. Adding 0.999 to -1 would instead give -0.001,
        // which belongs to another day.
        for (const double value : {serial, evening}) {
            const CivilDate civil = SplitDate(value);
            ASSERT_EQ(civil.year, y) << value;
            ASSERT_EQ(civil.month, m) << value;
            ASSERT_EQ(civil.day, d) << value;
            const DecodedDateTime decoded = DecodeDateTime(value);
            ASSERT_EQ(decoded.date.year, y) << value;
            ASSERT_EQ(decoded.date.month, m) << value;
            ASSERT_EQ(decoded.date.day, d) << value;
            // c_encoding counts from 0 for Sunday, so the expected numbers run from 1 for Sunday
            // to 7 for Saturday.
            ASSERT_EQ(decoded.weekday, weekday{day}.c_encoding() + 1) << value;
        }

        const std::uint16_t number = WeekdayNumber(serial);
        ASSERT_EQ(number, weekday{day}.c_encoding() + 1) << serial;
        // Checks the sequence without chrono: each day follows the one before, and 7 wraps to 1.
        ASSERT_EQ(number, previousWeekday % 7 + 1) << serial;
        previousWeekday = number;
    }
}

}  // namespace
}  // namespace youbi
