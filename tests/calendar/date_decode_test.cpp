/*
 * Checks how a date-time, a double counting days from 1899-12-30, is taken apart into day number,
 * millisecond of the day, civil date, time of day and weekday. Tables with known answers fix the
 * rounding and sign rules. PlainSplit then acts as a simple reference, and ExpectSplitLikePlain
 * compares the public split and its fast path with it. ValueScalingTo and TieFrom feed that
 * comparison with inputs lying exactly between two milliseconds, where a rounding shortcut most
 * easily goes wrong. The Decode tests hold the combined and the single-field functions to the same
 * answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calendar/date_decode.h"
#include "calendar/date_time.h"

namespace youbi {
namespace {

const double kSerial1980 = 29'221;  // 1980-01-01

// Day number 1 is 0001-01-01, which puts the epoch, serial 0, at 693,594. The millisecond is not
// negative even when the value is.
struct SplitRow {
    const char* name;
    DateTime value;
    std::int64_t dayNumber;
    std::int64_t millisecond;
};

TEST(SplitMilliseconds, RoundsThenSplits) {
    // The sign applies to the day count alone, and the fraction counts forward within the day. So
    // -1.25 scales to -108,000,000 ms, whose magnitude is one day plus 21,600,000 ms: day 693,593
    // at 06:00. For the same reason -0.5 and 0.5 give the same split. Rounding comes before the
    // split, so 0.9999999999 of a day, 86,399,999.99 ms, carries into the next day instead of
    // yielding millisecond 86,400,000.
    const std::vector<SplitRow> rows = {
        {"epoch", 0.0, 693'594, 0},
        {"noon", 0.5, 693'594, 43'200'000},
        {"first_supported_day", -693'593.0, 1, 0},
        {"negative_counts_day_toward_zero", -1.25, 693'593, 21'600'000},
        {"negative_fraction_only_is_epoch_day", -0.5, 693'594, 43'200'000},
        {"under_half_ms_before_midnight_is_next_day", kSerial1980 + 0.9999999999, 693'594 + 29'222,
         0},
        {"last_millisecond_stays", kSerial1980 + 86'399'999.0 / 86'400'000.0, 693'594 + 29'221,
         86'399'999},
        {"just_above_tie_rounds_up", 0.5000001 / 86'400'000.0, 693'594, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const DayAndMillisecond split = SplitMilliseconds(row.value);
        EXPECT_EQ(split.dayNumber, row.dayNumber);
        EXPECT_EQ(split.millisecond, row.millisecond);
    }
}

TEST(SplitMilliseconds, HalfMillisecondTiesGoToEven) {
    // Half to even means 0.5 goes to 0 while 1.5 and 2.5 both go to 2. Negative counts mirror
    // this, so -2.5 becomes -2 and is reported with magnitude 2.
    const std::vector<SplitRow> rows = {
        {"half_to_zero", 0.5 / 86'400'000.0, 693'594, 0},
        {"one_and_half_up_to_two", 1.5 / 86'400'000.0, 693'594, 2},
        {"two_and_half_down_to_two", 2.5 / 86'400'000.0, 693'594, 2},
        {"negative_two_and_half_to_two", -2.5 / 86'400'000.0, 693'594, 2},
        {"negative_three_and_half_to_four", -3.5 / 86'400'000.0, 693'594, 4},
        {"tie_in_1980_down", kSerial1980 + 0.5 / 86'400'000.0, 693'594 + 29'221, 0},
        {"tie_in_1980_up", kSerial1980 + 1.5 / 86'400'000.0, 693'594 + 29'221, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const double scaled = row.value * 86'400'000.0;
        // Dividing by 86,400,000 and multiplying back can miss the half by a rounding error. The
        // row would then pass through ordinary rounding and prove nothing about ties, so it has to
        // stop here.
        ASSERT_EQ(std::fabs(scaled - std::trunc(scaled)), 0.5) << "the row must be an exact tie";
        const DayAndMillisecond split = SplitMilliseconds(row.value);
        EXPECT_EQ(split.dayNumber, row.dayNumber);
        EXPECT_EQ(split.millisecond, row.millisecond);
    }
}

TEST(SplitMilliseconds, UnrepresentableValuesAreInvalidOperations) {
    // 1e300 is still finite after scaling, about 8.6e307, but far outside 64 bits. It therefore
    // exercises the range check rather than the handling of infinities.
    const std::vector<double> values = {std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(), 1e300, -1e300};
    for (const double value : values) {
        SCOPED_TRACE(value);
        EXPECT_THROW(SplitMilliseconds(value), InvalidOperationError);
        EXPECT_THROW(SplitDate(value), InvalidOperationError);
    }
}

// The split as first written: nearbyint of the product, then a signed split. The date layer
// now rounds without libm on its fast path; this keeps it honest.
bool PlainSplit(double value, DayAndMillisecond& out) {
    // Under the default rounding mode nearbyint rounds to nearest with ties to even, which is the
    // rule the date layer has to reproduce.
    const double scaled = std::nearbyint(value * 86'400'000.0);
    // The test is phrased as "not inside" so that NaN, which fails both comparisons, is rejected
    // too. The upper bound is exclusive because 2^63 does not fit in an int64 while -2^63 does.
    // Without this check the cast below would be undefined for such values.
    if (!(scaled >= -9'223'372'036'854'775'808.0 && scaled < 9'223'372'036'854'775'808.0)) {
        return false;
    }
    const auto m = static_cast<std::int64_t>(scaled);
    if (m >= 0) {
        out = {m / 86'400'000 + 693'594, m % 86'400'000};
    } else {
        // Negating in unsigned arithmetic is defined for the smallest int64 as well, whose
        // magnitude 2^63 has no signed counterpart.
        const std::uint64_t magnitude = 0u - static_cast<std::uint64_t>(m);
        out = {693'594 - static_cast<std::int64_t>(magnitude / 86'400'000u),
               static_cast<std::int64_t>(magnitude % 86'400'000u)};
    }
    return true;
}

// Compares one value with PlainSplit, including the case where both must refuse it. The ASSERT
// macros return from this helper only, so a caller looping over many values has to check
// HasFatalFailure itself.
void ExpectSplitLikePlain(double value) {
    DayAndMillisecond expected{};
    if (!PlainSplit(value, expected)) {
        EXPECT_THROW(SplitMilliseconds(value), InvalidOperationError) << value;
        EXPECT_THROW(DecodeDateTime(value), InvalidOperationError) << value;
        return;
    }
    const DayAndMillisecond split = SplitMilliseconds(value);
    // Hexfloat prints the exact double, so a failing value can be pasted back without losing its
    // last bits.
    ASSERT_EQ(split.dayNumber, expected.dayNumber) << std::hexfloat << value;
    ASSERT_EQ(split.millisecond, expected.millisecond) << std::hexfloat << value;
    DayAndMillisecond fast{};
    // The fast path may decline a value, and that is not an error here. What it does accept must
    // match the reference exactly.
    if (TrySplitMilliseconds(value, fast)) {
        ASSERT_EQ(fast.dayNumber, expected.dayNumber) << std::hexfloat << value;
        ASSERT_EQ(fast.millisecond, expected.millisecond) << std::hexfloat << value;
    }
}

// The value next to `value` whose product with 86'400'000 is exactly `target`, a tie: the
// quotient is close, and near it many doubles give the product exactly.
double ValueScalingTo(double target) {
    double value = target / 86'400'000.0;
    // The step limit ends the search when no nearby double scales to the target, because the
    // rounded product can jump from one side of it to the other. The result may then miss the
    // target, so a caller that needs an exact tie has to multiply back and compare.
    for (int step = 0; step < 64 && value * 86'400'000.0 != target; ++step) {
        value = std::nextafter(value, value * 86'400'000.0 < target
                                          ? std::numeric_limits<double>::infinity()
                                          : -std::numeric_limits<double>::infinity());
    }
    return value;
}

// A date-time whose millisecond count is exactly a whole number and a half, the first such
// count from `count` on (a whole number and a half itself) that some double scales to: far
// from zero the products of neighbouring doubles step over some halves.
double TieFrom(double count) {
    for (int k = 0; k < 10'000; ++k) {
        // Moves away from zero by whole milliseconds, which keeps both the sign and the half:
        // -86,399,999.5 is followed by -86,400,000.5.
        const double target = count < 0 ? count - k : count + k;
        const double value = ValueScalingTo(target);
        if (value * 86'400'000.0 == target) {
            return value;
        }
    }
    // NaN makes the exact-tie assertion in the caller fail, so an unsuccessful search cannot pass
    // unnoticed.
    return std::numeric_limits<double>::quiet_NaN();
}

TEST(SplitMilliseconds, TiesAcrossTheRangeGoToEven) {
    struct TieRow {
        const char* name;
        double count;  // a whole number and a half: where the search for a tie starts
    };
    // From 2^52 = 4,503,599,627,370,496 upward doubles have no fractional part, so the count half
    // a millisecond below it is the largest tie there can be. The rows are starting points, and
    // the tie tested may lie a little further from zero.
    const std::vector<TieRow> rows = {
        {"first_half", 0.5},
        {"one_and_half", 1.5},
        {"half_before_midnight_goes_to_next_day", 86'399'999.5},
        {"half_after_first_day_millisecond", 86'400'000.5},
        {"1980_evening", (29'221.0 + 0.75) * 86'400'000.0 + 0.5},
        {"last_supported_day_last_tie", 2'958'466.0 * 86'400'000.0 - 0.5},
        {"first_supported_day", -693'593.0 * 86'400'000.0 - 0.5},
        {"negative_half_before_midnight", -86'399'999.5},
        {"largest_fast_tie", 4'503'599'627'370'495.5},
        {"largest_fast_negative_tie", -4'503'599'627'370'495.5},
        {"odd_tie_near_two_pow_51", 2'251'799'813'685'247.5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const double value = TieFrom(row.count);
        const double scaled = value * 86'400'000.0;
        ASSERT_EQ(std::fabs(scaled - std::trunc(scaled)), 0.5) << "the row must be an exact tie";
        // TieFrom moves at most 9,999 ms, so a found tie still belongs to the region its row
        // names.
        ASSERT_LT(std::fabs(scaled - row.count), 10'000.0);
        ExpectSplitLikePlain(value);
        // Works out the even neighbour without any rounding function: cut the magnitude to a whole
        // number and add one if that is odd. A count of 86,399,999.5 is cut to 86,399,999, which
        // is odd, so 86,400,000 is expected, that is one full day and millisecond 0.
        const auto below = static_cast<std::int64_t>(std::trunc(std::fabs(scaled)));
        const std::int64_t even = below % 2 == 0 ? below : below + 1;
        const DayAndMillisecond split = SplitMilliseconds(value);
        const std::int64_t days = split.dayNumber - 693'594;
        // Rebuilds the magnitude of the count. The day distance loses its sign first because the
        // millisecond part is already a magnitude.
        EXPECT_EQ((days < 0 ? -days : days) * 86'400'000 + split.millisecond, even);
    }
}

TEST(SplitMilliseconds, AgreesWithNearbyintEverywhere) {
    // Around the edge of the fast path, zeros, tiny and huge values, and the 64-bit limit.
    const double edge = 4'503'599'627'370'496.0 / 86'400'000.0;
    // The values -0.4 and -0.6 ms fall on either side of the rounding step to -1 ms. The quotients
    // of 2^63 sit at the limit where PlainSplit begins to refuse, and it decides for each whether
    // a split or an exception is expected.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  1e-300,
                                  -0.4 / 86'400'000.0,
                                  -0.6 / 86'400'000.0,
                                  9'223'372'036'854'775'808.0 / 86'400'000.0,
                                  -9'223'372'036'854'775'808.0 / 86'400'000.0,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  -std::numeric_limits<double>::infinity()};
    // Near the edge one nextafter step changes the scaled count by about 0.64 ms, so 200 steps
    // cover some 129 ms on each side of it, with varying fractions.
    for (double v = edge, w = -edge, k = 0; k < 200; ++k) {
        values.push_back(v);
        values.push_back(w);
        v = std::nextafter(v, 0.0);
        w = std::nextafter(w, 0.0);
    }
    for (double v = edge, k = 0; k < 200; ++k) {
        v = std::nextafter(v, 1e300);
        values.push_back(v);
        values.push_back(-v);
    }
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937_64 random(19'800'101);
    std::uniform_real_distribution<double> days(-800'000.0, 3'000'000.0);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 200'000; ++i) {
        const double day = days(random);
        values.push_back(day);
        // Exact ties of a random millisecond count.
        values.push_back(ValueScalingTo(std::floor(day * 86'400'000.0) + 0.5));
        // Any bit pattern: NaNs, infinities, subnormals, everything.
        double any = 0;
        const std::uint64_t pattern = bits(random);
        static_assert(sizeof any == sizeof pattern);
        // Copying the bytes reinterprets the bits without breaking the aliasing rules, which a
        // pointer cast would do.
        std::memcpy(&any, &pattern, sizeof any);
        values.push_back(any);
    }
    for (const double value : values) {
        ExpectSplitLikePlain(value);
        // Stops at the first mismatch; otherwise one fault could be reported for hundreds of
        // thousands of values.
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

TEST(Decode, DecodeDateTimeIsTheThreeSplits) {
    std::mt19937_64 random(20'391'231);
    // The range reaches past both supported ends, -693,593 and 2,958,465, so values without a
    // civil date are compared as well.
    std::uniform_real_distribution<double> days(-700'000.0, 3'000'000.0);
    for (int i = 0; i < 100'000; ++i) {
        const double value = days(random);
        const DecodedDateTime decoded = DecodeDateTime(value);
        const CivilDate date = SplitDate(value);
        const TimeOfDay time = SplitTime(value);
        ASSERT_EQ(decoded.date.year, date.year) << value;
        ASSERT_EQ(decoded.date.month, date.month) << value;
        ASSERT_EQ(decoded.date.day, date.day) << value;
        ASSERT_EQ(decoded.time.hour, time.hour) << value;
        ASSERT_EQ(decoded.time.minute, time.minute) << value;
        ASSERT_EQ(decoded.time.second, time.second) << value;
        ASSERT_EQ(decoded.time.millisecond, time.millisecond) << value;
        ASSERT_EQ(decoded.weekday, WeekdayNumber(value)) << value;
    }
}

// Weekdays run from 1 for Sunday to 7 for Saturday. A weekday of 0 in a row asks only for a result
// within that range, and a date of all zeros is what a value outside years 1 to 9999 must give.
struct DecodeRow {
    const char* name;
    DateTime value;
    CivilDate date;
    TimeOfDay time;
    std::uint16_t weekday;
};

TEST(Decode, DateTimeAndWeekday) {
    // The time_fields row adds 3,723,004 ms, which is 3,600,000 + 2 * 60,000 + 3 * 1,000 + 4, so a
    // swapped or wrongly scaled field shows up at once. Values just outside the supported days
    // lose their date but keep a correct weekday.
    const std::vector<DecodeRow> rows = {
        {"epoch_is_saturday", 0.0, {1899, 12, 30}, {0, 0, 0, 0}, 7},
        {"serial_one_is_sunday", 1.0, {1899, 12, 31}, {0, 0, 0, 0}, 1},
        {"1980_starts_on_tuesday", kSerial1980, {1980, 1, 1}, {0, 0, 0, 0}, 3},
        {"2039_ends_on_saturday", 51'135.0, {2039, 12, 31}, {0, 0, 0, 0}, 7},
        {"negative_quarter_past", -1.25, {1899, 12, 29}, {6, 0, 0, 0}, 6},
        {"rounds_into_next_day", kSerial1980 + 0.9999999999, {1980, 1, 2}, {0, 0, 0, 0}, 4},
        {"time_fields", kSerial1980 + 3'723'004.0 / 86'400'000.0, {1980, 1, 1}, {1, 2, 3, 4}, 3},
        {"last_millisecond",
         kSerial1980 + 86'399'999.0 / 86'400'000.0,
         {1980, 1, 1},
         {23, 59, 59, 999},
         3},
        {"first_supported_day", -693'593.0, {1, 1, 1}, {0, 0, 0, 0}, 2},
        {"last_supported_day", 2'958'465.0, {9999, 12, 31}, {0, 0, 0, 0}, 6},
        {"before_first_day_has_no_date", -693'594.0, {0, 0, 0}, {0, 0, 0, 0}, 1},
        {"after_last_day_has_no_date", 2'958'466.0, {0, 0, 0}, {0, 0, 0, 0}, 7},
        {"far_before_weekday_stays_in_range", -1e9, {0, 0, 0}, {0, 0, 0, 0}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CivilDate date = SplitDate(row.value);
        EXPECT_EQ(date.year, row.date.year);
        EXPECT_EQ(date.month, row.date.month);
        EXPECT_EQ(date.day, row.date.day);
        const TimeOfDay time = SplitTime(row.value);
        EXPECT_EQ(time.hour, row.time.hour);
        EXPECT_EQ(time.minute, row.time.minute);
        EXPECT_EQ(time.second, row.time.second);
        EXPECT_EQ(time.millisecond, row.time.millisecond);
        const std::uint16_t weekday = WeekdayNumber(row.value);
        if (row.weekday == 0) {
            EXPECT_GE(weekday, 1);
            EXPECT_LE(weekday, 7);
        } else {
            EXPECT_EQ(weekday, row.weekday);
        }
        // The single-field functions must follow the same rounding as SplitDate, and give 0 where
        // there is no date.
        EXPECT_EQ(YearNumber(row.value), row.date.year);
        EXPECT_EQ(MonthNumber(row.value), row.date.month);
    }
}

TEST(Decode, DayPartTruncatesWhereSplitDateRounds) {
    // Less than half a millisecond before midnight the two functions name different days: DayPart
    // drops the fraction and stays on January 1, while SplitDate rounds to the millisecond first
    // and lands on January 2. They are not interchangeable.
    const DateTime almostMidnight = kSerial1980 + 0.9999999999;
    EXPECT_EQ(DayPart(almostMidnight), kSerial1980);
    EXPECT_EQ(SplitDate(almostMidnight).day, 2);
    EXPECT_EQ(DayPart(-1.25), -1.0) << "toward zero, not floor";
    EXPECT_EQ(DayPart(61.99), 61.0);
}

TEST(Decode, WeekdayOfConsecutiveNegativeDaysCycles) {
    // Negative serials keep their weekday cycle: the day of -1.25 is 1899-12-29, a Friday.
    std::uint16_t previous = WeekdayNumber(-700'000.0);
    // The serials cross -693,593, the first supported day, so the cycle must also hold where no
    // civil date exists. The expression previous % 7 + 1 turns 7 into 1 and otherwise adds one.
    for (double serial = -699'999.0; serial <= -693'590.0; serial += 1.0) {
        const std::uint16_t weekday = WeekdayNumber(serial);
        ASSERT_EQ(weekday, previous % 7 + 1) << serial;
        previous = weekday;
    }
}

}  // namespace
}  // namespace youbi
