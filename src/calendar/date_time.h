// The program's own date layer: a date-time is a day count since 1899-12-30 00:00 local
// time, whole part the day, fraction the time of day. No locale, no time zone, no state.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace youbi {

using DateTime = double;

inline constexpr std::int64_t MillisecondsPerDay = 86'400'000;
// Day number of 1899-12-30 when 0001-01-01 is day number 1.
inline constexpr std::int64_t EpochDayNumber = 693'594;

// Raised by MakeDate ("Invalid argument to date encode") and MakeTime ("Invalid argument to
// time encode").
class ConvertError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Raised by TruncateToInt64 for NaN or a value outside the signed 64-bit range
// ("Invalid floating point operation").
class InvalidOperationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct DayAndMillisecond {
    std::int64_t dayNumber;    // 0001-01-01 = 1
    std::int64_t millisecond;  // 0..86'399'999
};

struct CivilDate {
    std::uint16_t year;   // 0 before 0001-01-01
    std::uint16_t month;  // 1..12, 0 before 0001-01-01
    std::uint16_t day;    // 1..31, 0 before 0001-01-01

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

struct TimeOfDay {
    std::uint16_t hour;         // 0..23
    std::uint16_t minute;       // 0..59
    std::uint16_t second;       // 0..59
    std::uint16_t millisecond;  // 0..999
};

// Rounds to the millisecond (half to even) before splitting into day and time of day.
// InvalidOperationError for NaN, infinities and values whose millisecond count leaves the
// signed 64-bit range; every decoding operation below inherits that.
DayAndMillisecond SplitMilliseconds(DateTime value);

// The local wall clock to the millisecond (a leap second reads as :59).
DateTime ReadLocalClock();

bool TryMakeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day, DateTime& result);
DateTime MakeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);
bool TryMakeTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                 std::uint16_t millisecond, double& result);
double MakeTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                std::uint16_t millisecond);

// 0, 0, 0 outside 0001-01-01..9999-12-31.
CivilDate SplitDate(DateTime value);
TimeOfDay SplitTime(DateTime value);
std::uint16_t WeekdayNumber(DateTime value);  // 1 = Sunday .. 7 = Saturday, for any day
// Truncated toward zero, unlike SplitDate, which rounds to the millisecond first.
DateTime DayPart(DateTime value);

bool IsLeap(std::uint16_t year);
std::uint16_t MonthLength(std::uint16_t year, std::uint16_t month);  // 0 for a month not 1..12
std::uint16_t DaysInMonthOf(DateTime value);
std::uint16_t YearNumber(DateTime value);
std::uint16_t MonthNumber(DateTime value);
// Both raise ConvertError ("Invalid argument to date encode") outside the supported range.
DateTime MonthStart(DateTime value);
// The last day at 23:59:59.999: the day serial plus 86'399'999 / 86'400'000, or minus it for
// days before 1899-12-30, whose time of day counts away from zero.
DateTime MonthEnd(DateTime value);

std::int64_t TruncateToInt64(double value);

}  // namespace youbi
