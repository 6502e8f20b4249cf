#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "date_time.h"

namespace youbi {
namespace {

const double Serial1980 = 29'221;  // 1980-01-01

struct SplitRow {
    const char* name;
    DateTime value;
    std::int64_t dayNumber;
    std::int64_t millisecond;
};

TEST(SplitMilliseconds, RoundsThenSplits) {
    const std::vector<SplitRow> rows = {
        {"epoch", 0.0, 693'594, 0},
        {"noon", 0.5, 693'594, 43'200'000},
        {"first_supported_day", -693'593.0, 1, 0},
        {"negative_counts_day_toward_zero", -1.25, 693'593, 21'600'000},
        {"negative_fraction_only_is_epoch_day", -0.5, 693'594, 43'200'000},
        {"under_half_ms_before_midnight_is_next_day", Serial1980 + 0.9999999999, 693'594 + 29'222,
         0},
        {"last_millisecond_stays", Serial1980 + 86'399'999.0 / 86'400'000.0, 693'594 + 29'221,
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
    const std::vector<SplitRow> rows = {
        {"half_to_zero", 0.5 / 86'400'000.0, 693'594, 0},
        {"one_and_half_up_to_two", 1.5 / 86'400'000.0, 693'594, 2},
        {"two_and_half_down_to_two", 2.5 / 86'400'000.0, 693'594, 2},
        {"negative_two_and_half_to_two", -2.5 / 86'400'000.0, 693'594, 2},
        {"negative_three_and_half_to_four", -3.5 / 86'400'000.0, 693'594, 4},
        {"tie_in_1980_down", Serial1980 + 0.5 / 86'400'000.0, 693'594 + 29'221, 0},
        {"tie_in_1980_up", Serial1980 + 1.5 / 86'400'000.0, 693'594 + 29'221, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const double scaled = row.value * 86'400'000.0;
        ASSERT_EQ(std::fabs(scaled - std::trunc(scaled)), 0.5) << "the row must be an exact tie";
        const DayAndMillisecond split = SplitMilliseconds(row.value);
        EXPECT_EQ(split.dayNumber, row.dayNumber);
        EXPECT_EQ(split.millisecond, row.millisecond);
    }
}

TEST(SplitMilliseconds, UnrepresentableValuesAreInvalidOperations) {
    const std::vector<double> values = {std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(), 1e300, -1e300};
    for (const double value : values) {
        SCOPED_TRACE(value);
        EXPECT_THROW(SplitMilliseconds(value), InvalidOperationError);
        EXPECT_THROW(SplitDate(value), InvalidOperationError);
    }
}

struct DecodeRow {
    const char* name;
    DateTime value;
    CivilDate date;
    TimeOfDay time;
    std::uint16_t weekday;
};

TEST(Decode, DateTimeAndWeekday) {
    const std::vector<DecodeRow> rows = {
        {"epoch_is_saturday", 0.0, {1899, 12, 30}, {0, 0, 0, 0}, 7},
        {"serial_one_is_sunday", 1.0, {1899, 12, 31}, {0, 0, 0, 0}, 1},
        {"1980_starts_on_tuesday", Serial1980, {1980, 1, 1}, {0, 0, 0, 0}, 3},
        {"2039_ends_on_saturday", 51'135.0, {2039, 12, 31}, {0, 0, 0, 0}, 7},
        {"negative_quarter_past", -1.25, {1899, 12, 29}, {6, 0, 0, 0}, 6},
        {"rounds_into_next_day", Serial1980 + 0.9999999999, {1980, 1, 2}, {0, 0, 0, 0}, 4},
        {"time_fields", Serial1980 + 3'723'004.0 / 86'400'000.0, {1980, 1, 1}, {1, 2, 3, 4}, 3},
        {"last_millisecond",
         Serial1980 + 86'399'999.0 / 86'400'000.0,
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
        EXPECT_EQ(YearNumber(row.value), row.date.year);
        EXPECT_EQ(MonthNumber(row.value), row.date.month);
    }
}

TEST(Decode, DayPartTruncatesWhereSplitDateRounds) {
    const DateTime almostMidnight = Serial1980 + 0.9999999999;
    EXPECT_EQ(DayPart(almostMidnight), Serial1980);
    EXPECT_EQ(SplitDate(almostMidnight).day, 2);
    EXPECT_EQ(DayPart(-1.25), -1.0) << "toward zero, not floor";
    EXPECT_EQ(DayPart(61.99), 61.0);
}

TEST(Decode, WeekdayOfConsecutiveNegativeDaysCycles) {
    // Negative serials keep their weekday cycle: the day of -1.25 is 1899-12-29, a Friday.
    std::uint16_t previous = WeekdayNumber(-700'000.0);
    for (double serial = -699'999.0; serial <= -693'590.0; serial += 1.0) {
        const std::uint16_t weekday = WeekdayNumber(serial);
        ASSERT_EQ(weekday, previous % 7 + 1) << serial;
        previous = weekday;
    }
}

}  // namespace
}  // namespace youbi
