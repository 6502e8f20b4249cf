// youbi-format's pattern lines: compiled once, written for every date-time asked.
#include "cli/pattern_lines.h"

#include <gtest/gtest.h>

#include "dateformat/date_pattern.h"
#include "dateformat/default_patterns.h"
#include "dateformat/support/pattern_tables.h"

namespace youbi {
namespace {

using testing::At;

// One compiled object serves both dates, which lie on either side of an era change: 昭64 ends on 7
// January 1989 and 平1 begins the next day. The pattern "c" leaves out the time at midnight and
// writes it for 9:30.
TEST(PatternLines, OneLinePerPatternForEveryDate) {
    const DateLocaleTables tables = testing::JapaneseTables();
    const CompiledPatternLines lines(tables, {"yyyy/mm/dd", "ge", "c"});
    EXPECT_EQ(lines.Lines(At(1989, 1, 7)), "1989/01/07\n昭64\n1989/01/07\n");
    EXPECT_EQ(lines.Lines(At(1989, 1, 8, 9, 30)), "1989/01/08\n平1\n1989/01/08 9:30:00\n");
}

// The expected text is built one pattern at a time, so the compiled form and the one-call form
// must both agree with FormatDatePattern.
TEST(PatternLines, TheDefaultPatternsWhenNoneAreGiven) {
    const DateLocaleTables tables = testing::JapaneseTables();
    std::string expected;
    for (const std::string_view pattern : kDefaultPatterns) {
        expected += FormatDatePattern(tables, pattern, At(2024, 5, 26)) + "\n";
    }
    EXPECT_EQ(CompiledPatternLines(tables, {}).Lines(At(2024, 5, 26)), expected);
    EXPECT_EQ(PatternLines(tables, {}, At(2024, 5, 26)), expected);
}

}  // namespace
}  // namespace youbi
