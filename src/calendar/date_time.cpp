#include "calendar/date_time.h"

#include <cmath>

#include "calendar/date_decode.h"

namespace youbi {
namespace {

constexpr std::uint16_t kMonthLengths[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

// 2^63 as a double; every double below it in magnitude truncates into the signed 64-bit range.
constexpr double kTwoPow63 = 9'223'372'036'854'775'808.0;

[[noreturn]] void ThrowInvalidOperation() {
    throw InvalidOperationError("Invalid floating point operation");
}

}  // namespace

DayAndMillisecond SplitMilliseconds(DateTime value) {
    DayAndMillisecond split;
    if (TrySplitMilliseconds(value, split)) {
        return split;
    }
    // From 2^52 on the product is already whole, so nearbyint changes nothing; it stays for
    // the infinities and NaN, which the range check below rejects.
    const double scaled = std::nearbyint(value * static_cast<double>(MillisecondsPerDay));
    if (!(scaled >= -kTwoPow63 && scaled < kTwoPow63)) {
        ThrowInvalidOperation();
    }
    const auto m = static_cast<std::int64_t>(scaled);
    if (m >= 0) {
        return {m / MillisecondsPerDay + EpochDayNumber, m % MillisecondsPerDay};
    }
    // Negative date-times count the day toward zero and the time of day as a magnitude, so
    // the magnitude is taken unsigned to keep INT64_MIN defined.
    const std::uint64_t magnitude = 0u - static_cast<std::uint64_t>(m);
    const auto perDay = static_cast<std::uint64_t>(MillisecondsPerDay);
    return {EpochDayNumber - static_cast<std::int64_t>(magnitude / perDay),
            static_cast<std::int64_t>(magnitude % perDay)};
}

DecodedDateTime DecodeDateTime(DateTime value) {
    return DecodeSplit(SplitMilliseconds(value));
}

bool IsLeap(std::uint16_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::uint16_t MonthLength(std::uint16_t year, std::uint16_t month) {
    // Callers may hand over the 0 month of a date before 0001-01-01; there is no such entry.
    if (month < 1 || month > 12) {
        return 0;
    }
    return kMonthLengths[IsLeap(year) ? 1 : 0][month - 1];
}

bool TryMakeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day, DateTime& result) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    const int leap = IsLeap(year) ? 1 : 0;
    if (day > kMonthLengths[leap][month - 1]) {
        return false;
    }
    result = static_cast<DateTime>(DayNumberOfDate({year, month, day}) - EpochDayNumber);
    return true;
}

DateTime MakeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    DateTime result = 0;
    if (!TryMakeDate(year, month, day, result)) {
        throw ConvertError("Invalid argument to date encode");
    }
    return result;
}

bool TryMakeTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                 std::uint16_t millisecond, double& result) {
    if (hour >= 24 || minute >= 60 || second >= 60 || millisecond >= 1000) {
        return false;
    }
    const std::int64_t total = hour * 3'600'000LL + minute * 60'000LL + second * 1000LL +
                               static_cast<std::int64_t>(millisecond);
    result = static_cast<double>(total) / static_cast<double>(MillisecondsPerDay);
    return true;
}

double MakeTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                std::uint16_t millisecond) {
    double result = 0;
    if (!TryMakeTime(hour, minute, second, millisecond, result)) {
        throw ConvertError("Invalid argument to time encode");
    }
    return result;
}

CivilDate SplitDate(DateTime value) {
    return DateOfDayNumber(SplitMilliseconds(value).dayNumber);
}

TimeOfDay SplitTime(DateTime value) {
    return TimeOfMillisecond(SplitMilliseconds(value).millisecond);
}

std::uint16_t WeekdayNumber(DateTime value) {
    return WeekdayOfDayNumber(SplitMilliseconds(value).dayNumber);
}

DateTime DayPart(DateTime value) {
    return static_cast<DateTime>(TruncateToInt64(value));
}

std::uint16_t DaysInMonthOf(DateTime value) {
    const CivilDate date = SplitDate(value);
    return MonthLength(date.year, date.month);
}

std::uint16_t YearNumber(DateTime value) {
    return SplitDate(value).year;
}

std::uint16_t MonthNumber(DateTime value) {
    return SplitDate(value).month;
}

DateTime MonthStart(DateTime value) {
    const CivilDate date = SplitDate(value);
    return MakeDate(date.year, date.month, 1);
}

DateTime MonthEnd(DateTime value) {
    const CivilDate date = SplitDate(value);
    const DateTime lastDay = MakeDate(date.year, date.month, MonthLength(date.year, date.month));
    const double lastMillisecond = MakeTime(23, 59, 59, 999);
    // Before 1899-12-30 the time of day is the magnitude of the fraction, so adding it would
    // name the next day's first millisecond instead of this day's last.
    return lastDay < 0 ? lastDay - lastMillisecond : lastDay + lastMillisecond;
}

std::int64_t TruncateToInt64(double value) {
    const double truncated = std::trunc(value);
    if (!(truncated >= -kTwoPow63 && truncated < kTwoPow63)) {
        ThrowInvalidOperation();
    }
    return static_cast<std::int64_t>(truncated);
}

}  // namespace youbi
