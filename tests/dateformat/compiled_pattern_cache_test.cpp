// One-call formatting keeps the patterns it compiled last. Whatever happens to the tables
// between two calls, the second call gives what compiling afresh gives: a kept pattern is
// never served to tables that would compile it differently.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "dateformat/date_pattern.h"
#include "locale/english_day_names.h"
#include "support/pattern_tables.h"

namespace youbi {
namespace {

using testing::At;

// Compares one-call formatting with a reference that keeps nothing: Fresh compiles the pattern for
// the tables as they stand and writes the value at once. The tests try to provoke a stale result
// by changing one member of the tables, by building other tables in the same storage and by
// alternating patterns and tables; the last one compares whole buffers where the output is cut.
// The order of calls matters: formatting has to happen once before a change, or there is no
// earlier pattern that could wrongly be used again.
std::string Fresh(const DateLocaleTables& tables, std::string_view pattern, DateTime value) {
    return WritePattern(CompilePattern(pattern, tables), value);
}

// One way for a kept pattern to go stale. The tables come from a function, so each row starts with
// unchanged ones, and the change works in place, so their address stays the same.
struct TablesChange {
    const char* why;
    std::function<DateLocaleTables()> tables;
    std::string pattern;
    std::function<void(DateLocaleTables&)> change;
};

// A new row needs a pattern whose output depends on the member it changes; otherwise the last
// check of the test below fails.
const TablesChange kChanges[] = {
    {"the short date layout of ddddd", testing::JapaneseTables, "ddddd",
     [](DateLocaleTables& t) { t.ShortDateLayout = "d.m.yyyy"; }},
    {"the long date layout of dddddd", testing::JapaneseTables, "dddddd",
     [](DateLocaleTables& t) { t.LongDateLayout = "yyyy'年'mm'月'"; }},
    {"the short time layout of t", testing::JapaneseTables, "t",
     [](DateLocaleTables& t) { t.ShortTimeLayout = "hh' h'"; }},
    {"the long time layout of c", testing::JapaneseTables, "c",
     [](DateLocaleTables& t) { t.LongTimeLayout = "'['h:nn:ss']'"; }},
    {"the long time layout of the empty pattern", testing::JapaneseTables, "",
     [](DateLocaleTables& t) { t.LongTimeLayout = "h.nn"; }},
    {"the date separator", testing::JapaneseTables, "yy/mm",
     [](DateLocaleTables& t) { t.DateSeparatorChar = '-'; }},
    {"the time separator", testing::JapaneseTables, "h:nn",
     [](DateLocaleTables& t) { t.TimeSeparatorChar = '.'; }},
    {"the language of the first era year", testing::JapaneseTables, "ggeee",
     [](DateLocaleTables& t) { t.LocaleLanguage = kLanguageKorean; }},
    {"the sublanguage of the era name", testing::TraditionalChineseTables, "g e",
     [](DateLocaleTables& t) { t.LocaleSublanguage = 2; }},
    {"the code page of a half-width katakana outside quotes", testing::JapaneseTables, "ｱyyyy",
     [](DateLocaleTables& t) { t.AnsiCodePage = 1252; }},
    {"the day names, rewritten in place", testing::JapaneseTables, "aaa",
     [](DateLocaleTables& t) { UseEnglishShortDayNames(t); }},
    {"the era calendar, replaced", testing::JapaneseTables, "gge",
     [](DateLocaleTables& t) { t.Era = std::make_shared<testing::SilentEraCalendar>(); }},
};

TEST(CompiledPatternCache, AChangeOfTheTablesIsSeenAtTheNextCall) {
    // The first day of the Heisei era, which the row on the first era year needs, at a time other
    // than midnight, because c leaves the time out at midnight.
    const DateTime value = At(1989, 1, 8, 13, 5, 6);
    for (const TablesChange& row : kChanges) {
        DateLocaleTables tables = row.tables();
        const std::string before = FormatDatePattern(tables, row.pattern, value);
        EXPECT_EQ(before, Fresh(tables, row.pattern, value)) << row.why;
        row.change(tables);
        const std::string after = FormatDatePattern(tables, row.pattern, value);
        EXPECT_EQ(after, Fresh(tables, row.pattern, value)) << row.why;
        // Guards the row itself: if the change had no effect, both comparisons above would hold
        // even for a stale pattern. For the date separator, "yy/mm" gives 89/01 before and 89-01
        // after.
        EXPECT_NE(after, before) << row.why << ": the change shows in the result";
    }
}

// Tables reloaded into the same place, as the process-wide ones are.
TEST(CompiledPatternCache, OtherTablesAtTheSameAddressAreCompiledForAfresh) {
    // The optional stores the tables inside itself, so reset and emplace build the new ones at the
    // old address. Recognizing tables by their address alone would bring back the Japanese
    // pattern.
    std::optional<DateLocaleTables> tables(testing::JapaneseTables());
    const DateTime value = At(2009, 2, 3, 4, 5, 6);
    EXPECT_EQ(FormatDatePattern(*tables, "c mmmm", value), "2009/02/03 4:05:06 2月");
    tables.reset();
    tables.emplace(testing::EnglishTables());
    EXPECT_EQ(FormatDatePattern(*tables, "c mmmm", value), Fresh(*tables, "c mmmm", value));
    EXPECT_NE(FormatDatePattern(*tables, "c mmmm", value), "2009/02/03 4:05:06 2月");
}

TEST(CompiledPatternCache, ManyPatternsAndTablesInTurnEachGiveTheirOwn) {
    const DateLocaleTables japanese = testing::JapaneseTables();
    const DateLocaleTables english = testing::EnglishTables();
    // 307 characters in all, so that a long pattern takes its turn among the short ones.
    const std::string longPattern = std::string(300, 'y') + "'|'mmmm";
    const std::string patterns[] = {
        "c", "ddddd", "yyyy'/'mm'/'dd'('aaa')'", "ggee'年'", "h:nn:ss ampm", "dddd", longPattern};
    const DateTime value = At(2019, 5, 1, 13, 5, 6);
    // Seven patterns with two tables make 14 combinations, so from the second round on each one
    // returns after 13 others. Its result must be right whether its pattern was kept or had to be
    // compiled again.
    for (int round = 0; round < 3; ++round) {
        for (const std::string& pattern : patterns) {
            // The tables alternate in the innermost loop, so the same pattern text is asked for
            // twice in a row with different tables; matching by text alone would mix them up.
            for (const DateLocaleTables* tables : {&japanese, &english}) {
                EXPECT_EQ(FormatDatePattern(*tables, pattern, value),
                          Fresh(*tables, pattern, value))
                    << pattern;
            }
        }
    }
}

// The cut at the limit and the code-page count come out the same from a kept pattern.
TEST(CompiledPatternCache, AKeptPatternCutsAtTheLimitAsAFreshOne) {
    DateLocaleTables tables = testing::JapaneseTables();
    // The layout fills 253 bytes through dddddd, which puts the cut inside the quoted text that
    // follows it.
    tables.LongDateLayout = std::string(253, 'x');
    const std::string pattern = "dddddd'年年'";
    const CompiledPattern compiled = CompilePattern(pattern, tables);
    FormatBuffer fresh;
    WritePattern(compiled, At(2009, 2, 3), fresh);
    // The second call repeats the first with nothing changed, so it can be answered from the kept
    // pattern. Each call gets a new buffer, so no text or count carries over.
    for (int call = 0; call < 2; ++call) {
        FormatBuffer once;
        FormatDatePatternInto(tables, pattern, At(2009, 2, 3), once);
        EXPECT_EQ(once.Text(), fresh.Text());
        EXPECT_EQ(once.codePageBytes, fresh.codePageBytes);
    }
    // The second 年 would need two bytes where one is left.
    EXPECT_EQ(fresh.Text(), std::string(253, 'x') + "年");
    // 253 for the x's and 2 for the one 年 that fits. The count is in bytes of the tables' code
    // page, not of UTF-8, where 年 takes three.
    EXPECT_EQ(fresh.codePageBytes, 255u);
}

}  // namespace
}  // namespace youbi
