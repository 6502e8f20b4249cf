// Code page 932 read into UTF-8, by ICU on Linux and by Windows itself: the same table on both.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "text/shift_jis_text.h"

namespace youbi {
namespace {

TEST(ShiftJisToUtf8, ReadsTheCodePageAsWindowsHasIt) {
    struct Row {
        const char* name;
        std::string bytes;
        const char* text;
    };
    const std::vector<Row> rows = {
        {"ascii", "2024-05-06", "2024-05-06"},
        {"empty", "", ""},
        {"era_date",
         "\x97\xdf\x98\x61"
         "6\x94\x4e"
         "5\x8c\x8e"
         "6\x93\xfa",
         "令和6年5月6日"},
        // 予 and 表 end in 0x5C, the byte of "\": a trail byte, not a separator.
        {"trail_byte_of_backslash", "\x97\x5c\x92\xe8\x95\x5c", "予定表"},
        {"backslash_is_no_yen_sign", "\\", "\\"},
        {"half_width_katakana", "\xb1", "ｱ"},
        // Windows' own extensions, which plain Shift_JIS lacks, and its wave dash.
        {"nec_circled_digit", "\x87\x40", "①"},
        {"ibm_roman_numeral", "\xfa\x40", "ⅰ"},
        {"wave_dash_is_full_width_tilde", "\x81\x60", "～"},
        {"carriage_return_stays", "1\r", "1\r"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<std::string> text = ShiftJisToUtf8(row.bytes);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, row.text);
    }
}

TEST(ShiftJisToUtf8, RefusesWhatIsNoCp932) {
    struct Row {
        const char* name;
        std::string bytes;
    };
    const std::vector<Row> rows = {
        {"lead_byte_at_the_end", "2024\x81"},
        {"lead_byte_before_a_control", std::string("\x81\x0a", 2)},
        {"unassigned_row", "\x85\x40"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(ShiftJisToUtf8(row.bytes).has_value());
    }
}

}  // namespace
}  // namespace youbi
