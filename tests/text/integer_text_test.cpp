/*
 * Checks the two directions between integers and their texts. IntegerText must write plain decimal
 * digits for both 32-bit and 64-bit values, up to the limits of each type. ParseIntegerOr is run
 * over a table of texts it takes and a table of texts it refuses, each with two different
 * defaults. A last test sends numbers through both functions and expects them back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "text/integer_text.h"

namespace youbi {
namespace {

TEST(IntegerText, PlainDecimal) {
    EXPECT_EQ(IntegerText(std::int32_t{-61}), "-61");
    EXPECT_EQ(IntegerText(std::int32_t{0}), "0");
    EXPECT_EQ(IntegerText(std::int32_t{1980}), "1980");
    EXPECT_EQ(IntegerText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(IntegerText(std::numeric_limits<std::int32_t>::max()), "2147483647");
    EXPECT_EQ(IntegerText(std::int64_t{-61}), "-61");
    EXPECT_EQ(IntegerText(std::int64_t{0}), "0");
    EXPECT_EQ(IntegerText(std::int64_t{1'000'000}), "1000000") << "no digit grouping";
    EXPECT_EQ(IntegerText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(IntegerText(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
}

struct ParseRow {
    const char* name;
    const char* text;
    std::int32_t expected;
};

// Hexadecimal texts give a 32-bit pattern and not a magnitude: "$1F" is 1 × 16 + 15 = 31, but
// "$FFFFFFFF" is -1 and "0x80000000" the smallest value. Leading zeros do not count towards the 32
// bits.
TEST(ParseIntegerOr, AcceptedTexts) {
    const std::vector<ParseRow> rows = {
        {"negative_cell", "-61", -61},
        {"leading_blanks_skipped", "  12", 12},
        {"plus_sign", "+7", 7},
        {"leading_zeros", "007", 7},
        {"zero", "0", 0},
        {"negative_zero", "-0", 0},
        {"dollar_hex", "$1F", 31},
        {"lower_0x_hex_lower_digits", "0x1f", 31},
        {"upper_0X_hex", "0X1F", 31},
        {"x_prefix", "x10", 16},
        {"upper_x_prefix", "X10", 16},
        {"eight_f_is_minus_one", "$FFFFFFFF", -1},
        {"high_bit_pattern", "0x80000000", std::numeric_limits<std::int32_t>::min()},
        {"hex_leading_zeros_carry_no_value", "$000000001F", 31},
        {"int32_min", "-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"int32_max", "2147483647", 2147483647},
        {"long_leading_zeros", "000000000000000000000042", 42},
        {"blanks_before_hex", " $a", 10},
        {"day_serial", "29221", 29221},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ParseIntegerOr(row.text, 0), row.expected);
        // The second default catches a text that was refused: the "zero" row would pass with the
        // default 0 even if "0" were never read.
        EXPECT_EQ(ParseIntegerOr(row.text, 555), row.expected);
    }
}

// Numbers out of range are refused and not wrapped or clamped: 2147483648 is one above the largest
// value, and "$100000000" needs 33 bits.
TEST(ParseIntegerOr, RejectedTextsGiveTheDefault) {
    const std::vector<ParseRow> rows = {
        {"trailing_blank", "12 ", 0},
        {"empty", "", 0},
        {"only_blanks", "   ", 0},
        {"lone_minus", "-", 0},
        {"lone_plus", "+", 0},
        {"decimal_point", "1.5", 0},
        {"above_int32_max", "2147483648", 0},
        {"below_int32_min", "-2147483649", 0},
        {"signed_hex", "-$10", 0},
        {"plus_signed_hex", "+0x10", 0},
        {"lone_dollar", "$", 0},
        {"lone_0x", "0x", 0},
        {"hex_above_32_bits", "$100000000", 0},
        {"bad_hex_digit", "$1G", 0},
        {"tab_is_not_a_blank", "\t12", 0},
        {"sign_then_blank", "- 1", 0},
        {"double_sign", "--1", 0},
        {"letters", "abc", 0},
        {"hex_digits_without_prefix", "1f", 0},
        {"huge_number", "99999999999999999999999999", 0},
        {"full_width_digits", "１２", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ParseIntegerOr(row.text, 0), 0);
        // A parser that answered 0 for every bad text would pass the line above but not this one.
        EXPECT_EQ(ParseIntegerOr(row.text, -77), -77);
    }
    // The explicit length keeps the NUL in the view. Built from a plain C string, the view would
    // end after "1" and be read as 1.
    EXPECT_EQ(ParseIntegerOr(std::string_view("1\0", 2), 9), 9) << "a NUL is a character too";
}

TEST(ParseIntegerOr, ReadsBackEveryCellText) {
    for (const std::int64_t serial : {0LL, 1LL, -1LL, 29'221LL, -29'220LL, 51'134LL, -51'135LL}) {
        EXPECT_EQ(ParseIntegerOr(IntegerText(serial), 0), serial);
    }
}

}  // namespace
}  // namespace youbi
