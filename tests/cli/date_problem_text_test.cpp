// The English messages of youbi-format for dates it cannot read, over the eras of ICU.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/date_problem_text.h"
#include "locale/japanese_eras.h"

namespace youbi {
namespace {

struct EnglishRow {
    const char* name;
    const char* text;
    const char* english;
};

TEST(EnglishProblemText, SaysTheSameInEnglish) {
    static const std::string kLong(200, '1');
    const std::vector<EnglishRow> rows = {
        {"wrong_weekday", "2024/5/6(火)", "\"2024/5/6\" is a Monday"},
        {"no_such_day", "2023-04-31", "no such day in that month"},
        {"month", "1980-13-01", "month outside 1..12"},
        {"year", "0000-01-01", "year outside 1..9999"},
        {"era_year_zero", "R0.1.1", "no year 0 in an era (the first year of 令和 is 1, 元年)"},
        {"unknown_era", "Q6.5.6", "unknown era \"Q\""},
        {"unknown_weekday", "2024/5/6(xyz)", "unknown weekday \"xyz\""},
        {"not_a_date", "soon",
         "expected a date such as 2024-05-06, 2024/5/6, 20240506 or 令和6年5月6日"},
        {"too_long", kLong.c_str(), "too long for a date"},
    };
    for (const EnglishRow& row : rows) {
        SCOPED_TRACE(row.name);
        CivilDate date{};
        DateTextProblem problem;
        ASSERT_FALSE(ParseDateText(row.text, JapaneseEras(), date, problem));
        EXPECT_EQ(EnglishProblemText(problem), row.english);
    }
}

// Every text taken from the input reaches the terminal quoted: a blank inside a date is read
// as a blank, so a date with a raw carriage return in it is still a date.
TEST(EnglishProblemText, RawTextIsQuotedForTheTerminal) {
    const std::vector<EnglishRow> rows = {
        {"escape_in_weekday", "2024/5/6(\x1b[31m)", "unknown weekday \"\\x1b[31m\""},
        {"carriage_return_in_date", "2024年\r5月6日(火)", "\"2024年\\r5月6日\" is a Monday"},
        {"newline_in_date", "2024年\n5月6日(火)", "\"2024年\\n5月6日\" is a Monday"},
        {"tab_in_date", "2024年5月\t6日(火)", "\"2024年5月\\t6日\" is a Monday"},
        {"vertical_tab_and_form_feed", "2024年\v5月\f6日(火)",
         "\"2024年\\x0b5月\\x0c6日\" is a Monday"},
    };
    for (const EnglishRow& row : rows) {
        SCOPED_TRACE(row.name);
        CivilDate date{};
        DateTextProblem problem;
        ASSERT_FALSE(ParseDateText(row.text, JapaneseEras(), date, problem));
        EXPECT_EQ(EnglishProblemText(problem), row.english);
    }
}

}  // namespace
}  // namespace youbi
