// A pattern compiled once and written many times: what is fixed at compile time and what is
// read again at every write.
#include <gtest/gtest.h>

#include <string>

#include "dateformat/date_pattern.h"
#include "locale/english_day_names.h"
#include "support/pattern_tables.h"

namespace youbi {
namespace {

using testing::At;

// Three dates go through one compiled pattern, so nothing of an earlier date may stay in it. The
// era year follows each date: 1980 is Showa 55, 2019/05/01 opens a new era and prints as 01
// because ee pads to two digits, and 1989/01/07 is still year 64. The closing c adds the time only
// for the two dates that have one.
TEST(CompiledPattern, WritesEveryDateItIsGiven) {
    const DateLocaleTables tables = testing::JapaneseTables();
    const CompiledPattern compiled = CompilePattern("ggee'年'mmmmd'日'(dddd) c", tables);
    EXPECT_EQ(WritePattern(compiled, At(1980, 1, 1)), "昭和55年1月1日(火曜日) 1980/01/01");
    EXPECT_EQ(WritePattern(compiled, At(2019, 5, 1, 13, 5, 6)),
              "令和01年5月1日(水曜日) 2019/05/01 13:05:06");
    EXPECT_EQ(WritePattern(compiled, At(1989, 1, 7, 23, 59, 59)),
              "昭和64年1月7日(土曜日) 1989/01/07 23:59:59");
}

// The English day-name option rewrites the names in place; a compiled pattern shows them at
// its next write without being compiled again.
TEST(CompiledPattern, ReadsTheNamesAtEveryWrite) {
    // The tables are not const because the test changes them after compiling. WritePattern gets no
    // tables, so the compiled pattern reaches back to these; they must outlive it.
    DateLocaleTables tables = testing::JapaneseTables();
    const CompiledPattern compiled = CompilePattern("aaa ddd dddd", tables);
    EXPECT_EQ(WritePattern(compiled, At(1980, 1, 1)), "火 火 火曜日");
    UseEnglishShortDayNames(tables);
    // Only the short names change; dddd still reads the untouched long name.
    EXPECT_EQ(WritePattern(compiled, At(1980, 1, 1)), "Tue Tue 火曜日");
}

// Layouts and separators are taken when the pattern is compiled.
TEST(CompiledPattern, KeepsTheLayoutsItWasCompiledWith) {
    DateLocaleTables tables = testing::JapaneseTables();
    const CompiledPattern compiled = CompilePattern("ddddd|yy/mm", tables);
    // Both edits come after compiling, so the old pattern still prints 80/01. The same text
    // compiled afresh takes the new layout and separator and prints 80-01.
    tables.ShortDateLayout = "d.m.yyyy";
    tables.DateSeparatorChar = '-';
    EXPECT_EQ(WritePattern(compiled, At(1980, 1, 2)), "1980/01/02|80/01");
    EXPECT_EQ(WritePattern(CompilePattern("ddddd|yy/mm", tables), At(1980, 1, 2)),
              "2.1.1980|80-01");
}

TEST(CompiledPattern, TheTimeOfCIsLeftOutAtMidnightOnly) {
    DateLocaleTables tables = testing::JapaneseTables();
    // The brackets belong to the time layout, so they show that the whole time part goes at
    // midnight, its literal text included.
    tables.LongTimeLayout = "'['h:nn:ss']'";
    const CompiledPattern compiled = CompilePattern("c|c", tables);
    EXPECT_EQ(WritePattern(compiled, At(2009, 2, 3)), "2009/02/03|2009/02/03");
    // Milliseconds alone do not count as a time of day: 0:00:00.999 still prints the bare date,
    // while one full second brings the time back.
    EXPECT_EQ(WritePattern(compiled, At(2009, 2, 3, 0, 0, 0, 999)), "2009/02/03|2009/02/03");
    EXPECT_EQ(WritePattern(compiled, At(2009, 2, 3, 0, 0, 1)),
              "2009/02/03 [0:00:01]|2009/02/03 [0:00:01]");
}

// Output beyond the limit can never appear, so a long pattern keeps only what can.
TEST(CompiledPattern, ALongPatternKeepsOnlyWhatCanBeWritten) {
    const DateLocaleTables tables = testing::EnglishTables();
    const CompiledPattern compiled = CompilePattern(std::string(100'000, 'x') + "yyyy", tables);
    EXPECT_EQ(compiled.Steps().size(), 1u);
    EXPECT_EQ(WritePattern(compiled, At(2009, 2, 3)), std::string(kMaxFormatBytes, 'x'));
}

TEST(CompiledPattern, ManyStepsAndLongTextStillWriteWhole) {
    const DateLocaleTables tables = testing::JapaneseTables();
    std::string pattern;
    std::string expected;
    // Each round writes 7 UTF-8 bytes but counts 5 against the limit, as a kanji counts two. The
    // 40 rounds make 280 bytes of UTF-8 and a count of 200, so nothing is cut.
    for (int i = 0; i < 40; ++i) {
        pattern += "d'日付'";
        expected += "3日付";
    }
    const CompiledPattern compiled = CompilePattern(pattern, tables);
    EXPECT_EQ(WritePattern(compiled, At(2009, 2, 3)), expected);
    EXPECT_EQ(FormatDatePattern(tables, pattern, At(2009, 2, 3)), expected);
}

TEST(CompiledPattern, ACopyWritesTheSame) {
    const DateLocaleTables tables = testing::JapaneseTables();
    std::string longPattern;
    for (int i = 0; i < 40; ++i) {
        longPattern += "h'時'";
    }
    // One short pattern and one of 80 pieces, so that copying is checked for few steps and for
    // many.
    for (const std::string& pattern : {std::string("yyyy'/'mm'/'dd'('aaa')'"), longPattern}) {
        const CompiledPattern original = CompilePattern(pattern, tables);
        // The target already holds a compiled empty pattern, so the next line tests assignment
        // over an existing value; the constructor is tested separately below.
        CompiledPattern copy = CompilePattern("", tables);
        copy = original;
        const CompiledPattern constructed(original);
        const DateTime value = At(2009, 2, 3, 4, 5, 6);
        EXPECT_EQ(WritePattern(copy, value), WritePattern(original, value));
        EXPECT_EQ(WritePattern(constructed, value), WritePattern(original, value));
        EXPECT_EQ(WritePattern(copy, value), FormatDatePattern(tables, pattern, value));
    }
}

}  // namespace
}  // namespace youbi

namespace youbi {
namespace {

// A date and time read as text reach the writer as fields; they must be the fields the
// date-time of that date and time decodes to, on every day of the range (the leap rules of
// every century and the weekday) and at the edges of the day.
TEST(PatternFields, ADateAndTimeGiveWhatTheirDateTimeGives) {
    const TimeOfDay times[] = {{0, 0, 0, 0}, {0, 0, 0, 1}, {12, 34, 56, 789}, {23, 59, 59, 999}};
    for (DateTime day = MakeDate(1, 1, 1); day <= MakeDate(9999, 12, 31); day += 1) {
        const CivilDate date = SplitDate(day);
        for (const TimeOfDay& at : times) {
            // Before 1899-12-30 the day is negative and the time counts away from zero.
            const double time = MakeTime(at.hour, at.minute, at.second, at.millisecond);
            const DateTime value = day < 0 ? day - time : day + time;
            const PatternFields fromText = FieldsOfDate(date, at);
            const PatternFields fromValue = FieldsOfDateTime(value);
            ASSERT_EQ(fromText.date, fromValue.date) << day;
            ASSERT_EQ(fromText.weekday, fromValue.weekday) << day;
            ASSERT_EQ(fromText.millisecond, fromValue.millisecond) << day;
        }
    }
}

}  // namespace
}  // namespace youbi
