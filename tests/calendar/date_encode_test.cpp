/*
 * Checks the way from calendar fields to a date-time: whole days from 1899-12-30 for dates and a
 * fraction of a day for times. Each conversion comes in two forms that must agree, one reporting
 * failure through its return value and one throwing ConvertError. The tables therefore run each
 * row through both. Leap years and month lengths, on which valid dates depend, are tested on their
 * own at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/date_time.h"

namespace youbi {
namespace {

// In the table of rejected dates the serial is a placeholder that no check reads.
struct DateRow {
    const char* name;
    std::uint16_t year, month, day;
    double serial;
};

TEST(MakeDate, KnownSerials) {
    // January 1, 1900 is serial 2, and 31 + 28 days later March 1 is 61. Counting a February 29 in
    // 1900, as some spreadsheets do, would make it 62.
    const std::vector<DateRow> rows = {
        {"epoch_is_day_zero", 1899, 12, 30, 0},
        {"day_after_epoch", 1899, 12, 31, 1},
        {"first_of_1900", 1900, 1, 1, 2},
        {"1900_has_no_february_29", 1900, 3, 1, 61},
        {"first_supported_day", 1, 1, 1, -693'593},
        {"last_supported_day", 9999, 12, 31, 2'958'465},
        {"first_year_of_the_year_grid", 1980, 1, 1, 29'221},
        {"last_day_of_the_year_grid", 2039, 12, 31, 51'135},
        {"leap_day_of_2000", 2000, 2, 29, 36'585},
        {"unix_epoch", 1970, 1, 1, 25'569},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // No row has this serial, so a call that returns true without storing a result is caught.
        DateTime value = -1e9;
        EXPECT_TRUE(TryMakeDate(row.year, row.month, row.day, value));
        EXPECT_EQ(value, row.serial);
        EXPECT_EQ(MakeDate(row.year, row.month, row.day), row.serial);
    }
}

TEST(MakeDate, RejectsInvalidDates) {
    // Apart from the last row, each date has a single fault, so a missing check cannot hide behind
    // another one.
    const std::vector<DateRow> rows = {
        {"1900_is_not_leap", 1900, 2, 29, 0},
        {"2100_is_not_leap", 2100, 2, 29, 0},
        {"year_zero", 0, 1, 1, 0},
        {"year_10000", 10000, 1, 1, 0},
        {"month_zero", 2000, 0, 1, 0},
        {"month_13", 2000, 13, 1, 0},
        {"day_zero", 2000, 1, 0, 0},
        {"april_31", 2000, 4, 31, 0},
        {"february_30_leap", 2000, 2, 30, 0},
        {"all_fields_max", 65535, 65535, 65535, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DateTime value = 123.0;
        EXPECT_FALSE(TryMakeDate(row.year, row.month, row.day, value));
        EXPECT_EQ(value, 123.0) << "a failed conversion leaves no value";
        // A plain EXPECT_THROW would check the type only; the catch block is needed to compare the
        // message as well.
        try {
            MakeDate(row.year, row.month, row.day);
            ADD_FAILURE() << "no error raised";
        } catch (const ConvertError& error) {
            EXPECT_EQ(std::string(error.what()), "Invalid argument to date encode");
        }
    }
}

struct TimeRow {
    const char* name;
    std::uint16_t hour, minute, second, millisecond;
    std::int64_t totalMilliseconds;
};

TEST(MakeTime, FractionOfDay) {
    const std::vector<TimeRow> rows = {
        {"midnight", 0, 0, 0, 0, 0},
        {"noon_is_one_half", 12, 0, 0, 0, 43'200'000},
        {"six_is_one_quarter", 6, 0, 0, 0, 21'600'000},
        {"last_millisecond", 23, 59, 59, 999, 86'399'999},
        {"every_field", 1, 2, 3, 4, 3'723'004},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Exact equality is intended: the result must be the same double as the whole millisecond
        // count divided once. Adding up separately divided hours, minutes and seconds could differ
        // in the last bit.
        const double expected = static_cast<double>(row.totalMilliseconds) / 86'400'000.0;
        double value = -1;
        EXPECT_TRUE(TryMakeTime(row.hour, row.minute, row.second, row.millisecond, value));
        EXPECT_EQ(value, expected);
        // A time that reached 1.0 would move to the next day when added to a date, so even
        // 23:59:59.999 has to stay below it.
        EXPECT_LT(value, 1.0);
        EXPECT_EQ(MakeTime(row.hour, row.minute, row.second, row.millisecond), expected);
    }
}

TEST(MakeTime, RejectsOutOfRangeFields) {
    // Each field is tried one past its largest value. Second 60 is refused too, so leap seconds
    // cannot be encoded.
    const std::vector<TimeRow> rows = {
        {"hour_24", 24, 0, 0, 0, 0},
        {"minute_60", 0, 60, 0, 0, 0},
        {"second_60", 0, 0, 60, 0, 0},
        {"millisecond_1000", 0, 0, 0, 1000, 0},
        {"all_max", 65535, 65535, 65535, 65535, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        double value = 0.25;
        EXPECT_FALSE(TryMakeTime(row.hour, row.minute, row.second, row.millisecond, value));
        EXPECT_EQ(value, 0.25);
        try {
            MakeTime(row.hour, row.minute, row.second, row.millisecond);
            ADD_FAILURE() << "no error raised";
        } catch (const ConvertError& error) {
            EXPECT_EQ(std::string(error.what()), "Invalid argument to time encode");
        }
    }
}

TEST(LeapYears, CenturyRule) {
    // Years divisible by 4 are leap, except centuries not divisible by 400: 2000 and 1600 qualify,
    // 1900 and 2100 do not.
    EXPECT_TRUE(IsLeap(2000));
    EXPECT_TRUE(IsLeap(1600));
    EXPECT_TRUE(IsLeap(1996));
    EXPECT_TRUE(IsLeap(4));
    EXPECT_FALSE(IsLeap(1900));
    EXPECT_FALSE(IsLeap(2100));
    EXPECT_FALSE(IsLeap(1999));
    EXPECT_FALSE(IsLeap(1));
}

TEST(LeapYears, MonthLengths) {
    const std::uint16_t ordinary[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (std::uint16_t month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        EXPECT_EQ(MonthLength(2001, month), ordinary[month - 1]);
        // Only February may differ between the leap year 2000 and the common year 2001.
        EXPECT_EQ(MonthLength(2000, month), month == 2 ? 29 : ordinary[month - 1]);
    }
    EXPECT_EQ(MonthLength(1900, 2), 28);
    EXPECT_EQ(MonthLength(2000, 0), 0) << "no month, no length, no out-of-table read";
    EXPECT_EQ(MonthLength(2000, 13), 0);
}

}  // namespace
}  // namespace youbi
