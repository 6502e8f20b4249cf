// One input line of --dates-from: a date of any form, optionally a blank and a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/bulk_line.h"

namespace youbi {
namespace {

class TwoEras final : public EraList {
  public:
    std::span<const NamedEra> Eras() const override { return eras_; }

  private:
    // The number is the year that counts as year 1 of the era, so R6 is 2019 + 6 - 1 = 2024.
    // Eras() hands out a span into this vector, so the object must outlive any use of that span.
    std::vector<NamedEra> eras_ = {{"平成", "H", 1989}, {"令和", "R", 2019}};
};

struct GoodRow {
    const char* name;
    const char* line;
    DateTime value;
};

// Each row names its expected moment as a DateTime, which FieldsOfDateTime turns into the same
// fields that ReadBulkLine fills. A row without a time expects the value of MakeDate alone. A
// carriage return at the end must be ignored both after a date and after a time, so files with
// CRLF line ends read the same.
TEST(ReadBulkLine, DatesWithAndWithoutATime) {
    const TwoEras eras;
    const DateTime day = MakeDate(2024, 5, 6);
    const std::vector<GoodRow> rows = {
        {"iso", "2024-05-06", day},
        {"era", "令和6年5月6日", day},
        {"with_weekday", "2024/5/6 (月)", day},
        {"crlf_line_end", "2024-05-06\r", day},
        {"trailing_blanks", "R6.5.6 \t", day},
        {"minutes", "2024-05-06 12:34", day + MakeTime(12, 34, 0, 0)},
        {"seconds", "2024-05-06 23:59:59", day + MakeTime(23, 59, 59, 0)},
        {"milliseconds", "2024/5/6(月) 00:00:00.001", day + MakeTime(0, 0, 0, 1)},
        {"tab_before_time", "令和6年5月6日\t07:05", day + MakeTime(7, 5, 0, 0)},
        {"time_with_crlf", "2024-05-06 12:34\r", day + MakeTime(12, 34, 0, 0)},
    };
    for (const GoodRow& row : rows) {
        SCOPED_TRACE(row.name);
        PatternFields fields{};
        std::string problem;
        ASSERT_TRUE(ReadBulkLine(row.line, eras, fields, problem)) << problem;
        // What the formatter would have read of the date-time the line names.
        const PatternFields expected = FieldsOfDateTime(row.value);
        EXPECT_EQ(fields.date, expected.date);
        EXPECT_EQ(fields.weekday, expected.weekday);
        EXPECT_EQ(fields.millisecond, expected.millisecond);
    }
}

TEST(IsBlankLine, OnlyBlanksOrNothing) {
    struct Row {
        const char* name;
        const char* line;
        bool blank;
    };
    // The ideographic space counts as blank only as a whole character of three bytes, E3 80 80.
    // Its first two bytes alone are not blank, so a test on single bytes would get the
    // half_an_ideographic_space row wrong. The no-break space, C2 A0, is not blank either.
    const std::vector<Row> rows = {
        {"empty", "", true},
        {"crlf_file", "\r", true},
        {"spaces_and_tabs", " \t ", true},
        {"vertical_tab_and_form_feed", "\v\f", true},
        {"ideographic_space", "　", true},
        {"mixed", "\t　 \r", true},
        {"date", "2024-05-06", false},
        {"date_after_blanks", "  2024-05-06", false},
        {"end_of_file_mark", "\x1a", false},
        {"half_an_ideographic_space", "\xe3\x80", false},
        {"no_break_space", "\xc2\xa0", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsBlankLine(row.line), row.blank);
    }
}

struct BadRow {
    const char* name;
    const char* line;
    const char* problem;
};

TEST(ReadBulkLine, BadLinesSayWhy) {
    const TwoEras eras;
    // The message shows which part was blamed. In wrong_weekday the time is valid and the weekday
    // is refused, as 2024-05-06 is a Monday. In time_glued_to_date no blank separates the T from
    // the day, so the date is blamed and not the time. A second time also ends in the date
    // message. Messages about a time quote it, while the message for an unknown date form does
    // not.
    const std::vector<BadRow> rows = {
        {"empty", "", "empty line"},
        {"blanks_only", " \t\r", "empty line"},
        {"wrong_weekday", "2024/5/6(火) 12:00", "\"2024/5/6\" is a Monday"},
        {"no_such_day", "2023-02-29", "no such day in that month"},
        {"bad_hour", "2024-05-06 24:00", "invalid time \"24:00\": hour outside 0..23"},
        {"one_digit_hour", "2024-05-06 9:00", "invalid time \"9:00\": expected HH:MM[:SS[.mmm]]"},
        {"time_without_date", "12:00",
         "expected a date such as 2024-05-06, 2024/5/6, 20240506 or "
         "令和6年5月6日"},
        {"time_glued_to_date", "2024-05-06T12:00",
         "expected a date such as 2024-05-06, "
         "2024/5/6, 20240506 or 令和6年5月6日"},
        {"two_times", "2024-05-06 12:00 13:00",
         "expected a date such as 2024-05-06, 2024/5/6, "
         "20240506 or 令和6年5月6日"},
    };
    for (const BadRow& row : rows) {
        SCOPED_TRACE(row.name);
        PatternFields fields{};
        std::string problem;
        EXPECT_FALSE(ReadBulkLine(row.line, eras, fields, problem));
        EXPECT_EQ(problem, row.problem);
    }
}

}  // namespace
}  // namespace youbi
