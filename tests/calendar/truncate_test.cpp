/*
 * Checks TruncateToInt64 on both sides of its range: one test gives it doubles whose truncated
 * value fits in 64 bits, the other gives it doubles that have no such value and must raise
 * InvalidOperationError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "calendar/date_time.h"

namespace youbi {
namespace {

struct TruncateRow {
    const char* name;
    double value;
    std::int64_t expected;
};

TEST(TruncateToInt64, RoundsTowardZeroExactly) {
    // Just below 2^63 neighbouring doubles lie 1,024 apart, so the largest one below it is 2^63 -
    // 1,024, or 9,223,372,036,854,774,784. The lower limit -2^63 is itself an int64 and must be
    // accepted.
    const std::vector<TruncateRow> rows = {
        {"negative_toward_zero", -1.7, -1},
        {"positive_fraction", 61.99, 61},
        {"negative_zero", -0.0, 0},
        {"just_below_one", std::nextafter(1.0, 0.0), 0},
        {"month_end_keeps_its_day", 51'135.0 + 86'399'999.0 / 86'400'000.0, 51'135},
        {"largest_double_below_two_pow_63", std::nextafter(9'223'372'036'854'775'808.0, 0.0),
         9'223'372'036'854'774'784},
        {"two_pow_63_negated_is_int64_min", -9'223'372'036'854'775'808.0,
         std::numeric_limits<std::int64_t>::min()},
        {"beyond_int32", 4'294'967'296.5, 4'294'967'296},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TruncateToInt64(row.value), row.expected);
    }
}

TEST(TruncateToInt64, OutOfRangeIsAnInvalidOperation) {
    // The range is lopsided: 2^63 is already one too large, whereas below zero the first bad value
    // is the next double after -2^63.
    const std::vector<double> values = {std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(),
                                        9'223'372'036'854'775'808.0,
                                        std::nextafter(-9'223'372'036'854'775'808.0, -1e300),
                                        1e300};
    for (const double value : values) {
        SCOPED_TRACE(value);
        try {
            TruncateToInt64(value);
            ADD_FAILURE() << "no error raised";
        } catch (const InvalidOperationError& error) {
            EXPECT_EQ(std::string(error.what()), "Invalid floating point operation");
        }
    }
}

}  // namespace
}  // namespace youbi
