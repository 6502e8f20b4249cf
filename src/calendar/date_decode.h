// The decoding half of the date layer, inline, for callers that decode on a hot path (the
// date pattern formatter decodes once per call). date_time.cpp builds SplitMilliseconds,
// SplitDate, SplitTime and WeekdayNumber on these, so both give the same results.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "calendar/date_time.h"

namespace youbi {

// Day number of 9999-12-31, the last day of the supported range.
inline constexpr std::int64_t kLastDayNumber = 3'652'059;

// A date-time decoded whole: what SplitDate, SplitTime and WeekdayNumber give for it.
struct DecodedDateTime {
    CivilDate date;
    TimeOfDay time;
    std::uint16_t weekday;  // 1 = Sunday .. 7 = Saturday
};

namespace decode_detail {

// 2^52: from here on every double is a whole number, and below it in magnitude the sum with
// 2^52 lands where doubles are exactly one apart.
inline constexpr double kTwoPow52 = 4'503'599'627'370'496.0;

// x rounded to the nearest whole number, halfway cases to even, for 0 <= x < 2^52, in the
// default rounding mode (the program never changes it).
//
// Why this is exact: x + 2^52 lies in [2^52, 2^53], where the doubles are the whole numbers,
// so the addition rounds x + 2^52 to the nearest whole number, ties to the even one; 2^52 is
// even, so that whole number is 2^52 + r with r = x rounded half to even. (x < 2^52 is at
// most 2^52 - 1/2, whose tie goes up to 2^53, a double.) The subtraction of 2^52 is then
// exact by Sterbenz's lemma. This needs the sum to be rounded to double: no excess precision
// (FLT_EVAL_METHOD 0) and no reassociation (no -ffast-math); elsewhere nearbyint is used.
// Unlike nearbyint it needs no SSE4.1 and no call into libm.
inline double RoundHalfEven(double x) {
#if FLT_EVAL_METHOD == 0
    return (x + kTwoPow52) - kTwoPow52;
#else
    return std::nearbyint(x);
#endif
}

}  // namespace decode_detail

// SplitMilliseconds for the date-times whose millisecond count is below 2^52 in magnitude
// (about 52 million days either side of 1899-12-30, far beyond 0001..9999): true and the
// split in `out`. False for every other value, NaN included, which SplitMilliseconds then
// takes on its slow path.
inline bool TrySplitMilliseconds(DateTime value, DayAndMillisecond& out) {
    const double scaled = value * static_cast<double>(MillisecondsPerDay);
    const double magnitude = std::fabs(scaled);
    if (!(magnitude < decode_detail::kTwoPow52)) {
        return false;
    }
    // Rounding half to even is symmetric, so the magnitude of the rounded count is the
    // rounded magnitude; the day counts toward zero and the time of day is a magnitude, which
    // is what the split of a negative count wants anyway.
    // Below 2^52, so the signed conversion is exact and needs none of the unsigned one's
    // handling of values from 2^63 on.
    const auto m = static_cast<std::uint64_t>(
        static_cast<std::int64_t>(decode_detail::RoundHalfEven(magnitude)));
    const auto perDay = static_cast<std::uint64_t>(MillisecondsPerDay);
    const auto days = static_cast<std::int64_t>(m / perDay);
    out.dayNumber = scaled < 0 ? EpochDayNumber - days : EpochDayNumber + days;
    out.millisecond = static_cast<std::int64_t>(m % perDay);
    return true;
}

// The proleptic Gregorian date of day number n, 1 <= n <= LastDayNumber (0001-01-01 is 1).
// Neri and Schneider's Euclidean affine form: the year starts on 1 March so that the leap day
// comes last, and every division is by a constant or a multiply and shift.
inline CivilDate CivilFromDayNumber(std::int64_t n) {
    const auto fromMarch = static_cast<std::uint32_t>(n) + 305;  // days since 0000-03-01
    const std::uint32_t n1 = 4 * fromMarch + 3;                  // < 2^24
    const std::uint32_t century = n1 / 146'097;                  // 0..99
    const std::uint32_t dayOfCentury = n1 % 146'097 / 4;         // 0..36'524
    const std::uint32_t n2 = 4 * dayOfCentury + 3;
    const std::uint64_t p2 = std::uint64_t{2'939'745} * n2;
    const auto yearOfCentury = static_cast<std::uint32_t>(p2 >> 32);                 // 0..99
    const std::uint32_t dayOfYear = static_cast<std::uint32_t>(p2) / 2'939'745 / 4;  // 0..365
    const std::uint32_t n3 = 2'141 * dayOfYear + 197'913;
    const std::uint32_t marchMonth = n3 >> 16;               // 3..14, March = 3
    const std::uint32_t dayOfMonth = (n3 & 0xFFFF) / 2'141;  // 0..30
    const std::uint32_t january = dayOfYear >= 306 ? 1 : 0;  // January or February: next year
    return {static_cast<std::uint16_t>(100 * century + yearOfCentury + january),
            static_cast<std::uint16_t>(marchMonth - 12 * january),
            static_cast<std::uint16_t>(dayOfMonth + 1)};
}

// 1 = Sunday .. 7 = Saturday for any day number: day number 0 (0000-12-31) is a Sunday.
inline std::uint16_t WeekdayOfDayNumber(std::int64_t n) {
    if (n >= 0 && n <= kLastDayNumber) {
        // The supported range, in 32 bits: a cheaper remainder.
        return static_cast<std::uint16_t>(static_cast<std::uint32_t>(n) % 7 + 1);
    }
    if (n >= 0) {
        return static_cast<std::uint16_t>(static_cast<std::uint64_t>(n) % 7 + 1);
    }
    // Day numbers before 0001-01-01 are negative; a floored remainder keeps the weekday in
    // 1..7 so that it can always index a day-name table.
    return static_cast<std::uint16_t>(((n % 7) + 7) % 7 + 1);
}

// The days of the months before each month, in a common and in a leap year.
inline constexpr std::uint32_t kDaysBeforeMonth[2][12] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
};

// The day number of a valid date of 0001-01-01..9999-12-31, which the caller has checked.
inline std::int64_t DayNumberOfDate(const CivilDate& date) {
    // A year of a whole century is a leap year when it is a multiple of 400, which for such a
    // year is to be a multiple of 16.
    const unsigned y = date.year;
    const bool leap = (y & 3) == 0 && (y % 100 != 0 || (y & 15) == 0);
    // Unsigned 32-bit arithmetic is exact here (i < 10'000) and divides faster.
    const std::uint32_t i = date.year - 1u;
    return i * 365 + i / 4 - i / 100 + i / 400 + kDaysBeforeMonth[leap ? 1 : 0][date.month - 1] +
           date.day;
}

// The date of a day number, or 0, 0, 0 outside 0001-01-01..9999-12-31.
inline CivilDate DateOfDayNumber(std::int64_t n) {
    // Outside the supported range there is no date the 16-bit fields could carry for every
    // day, so the whole unsupported range reads as the "no date" triple.
    if (n <= 0 || n > kLastDayNumber) {
        return {0, 0, 0};
    }
    return CivilFromDayNumber(n);
}

// t is a millisecond of day, 0..86'399'999.
inline TimeOfDay TimeOfMillisecond(std::int64_t t) {
    const auto ms = static_cast<std::uint32_t>(t);
    return {static_cast<std::uint16_t>(ms / 3'600'000),
            static_cast<std::uint16_t>(ms / 60'000 % 60),
            static_cast<std::uint16_t>(ms % 60'000 / 1000), static_cast<std::uint16_t>(ms % 1000)};
}

inline DecodedDateTime DecodeSplit(const DayAndMillisecond& split) {
    return {DateOfDayNumber(split.dayNumber), TimeOfMillisecond(split.millisecond),
            WeekdayOfDayNumber(split.dayNumber)};
}

// Date, time of day and weekday of `value` from one split; raises InvalidOperationError
// where SplitMilliseconds does.
DecodedDateTime DecodeDateTime(DateTime value);

}  // namespace youbi
