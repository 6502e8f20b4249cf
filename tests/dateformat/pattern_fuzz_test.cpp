// Random patterns and random date-times: whatever the bytes, the output is well-formed
// UTF-8 and within the limit; random texts through ParseIntegerOr never misbehave.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <string_view>

#include "code_page.h"
#include "date_pattern.h"
#include "date_time.h"
#include "support/pattern_tables.h"

namespace youbi {
namespace {

constexpr std::uint32_t Seed = 20'240'501;
constexpr int Iterations = 60'000;

// Pieces that make the formatter take its interesting paths, next to raw bytes.
constexpr std::string_view Pieces[] = {
    "y",    "yy",    "yyyy",   "m",        "mm",   "mmm",  "mmmm", "n",   "d",    "ddd",
    "dddd", "ddddd", "dddddd", "h",        "hh",   "s",    "z",    "zzz", "t",    "tt",
    "c",    "g",     "gg",     "e",        "ee",   "eee",  "a",    "aaa", "aaaa", "am/pm",
    "a/p",  "ampm",  "AM/PM",  "'",        "\"",   "/",    ":",    " ",   "x",    "年",
    "ｱ",    "😀",     "é",      "\xE5\xB9", "\x80", "\xFF", "元",   "''",
};

std::string RandomPattern(std::mt19937& random) {
    std::string pattern;
    const int pieces = std::uniform_int_distribution<int>(0, 40)(random);
    for (int i = 0; i < pieces; ++i) {
        if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
            pattern += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        } else {
            pattern += Pieces[std::uniform_int_distribution<std::size_t>(
                0, std::size(Pieces) - 1)(random)];
        }
    }
    // Now and then a long one, to reach the limit.
    if (std::uniform_int_distribution<int>(0, 9)(random) == 0) {
        pattern = pattern + pattern + pattern + pattern + pattern + pattern + pattern;
    }
    return pattern;
}

DateTime RandomDateTime(std::mt19937& random) {
    static const double first = MakeDate(1, 1, 1);
    static const double last = MakeDate(9999, 12, 31);
    const double day = std::floor(std::uniform_real_distribution<double>(first, last + 1)(random));
    const double time = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    // Before 1899-12-30 the time of day counts away from zero.
    return day < 0 ? day - time : day + time;
}

TEST(PatternFuzz, OutputIsWellFormedAndWithinTheLimit) {
    std::mt19937 random(Seed);
    DateLocaleTables japanese = testing::JapaneseTables();
    japanese.LongDateLayout = "gg'元年' dddd, mmmm d, yyyy ampm t";
    const DateLocaleTables tablesList[] = {japanese, testing::EnglishTables(),
                                           testing::TraditionalChineseTables()};
    FormatBuffer buffer;
    for (int i = 0; i < Iterations; ++i) {
        const DateLocaleTables& tables = tablesList[i % std::size(tablesList)];
        const std::string pattern = RandomPattern(random);
        const DateTime value = RandomDateTime(random);
        FormatDatePatternInto(tables, pattern, value, buffer);
        const std::string_view out = buffer.Text();
        ASSERT_TRUE(IsValidUtf8(out)) << "pattern of " << pattern.size() << " bytes, i=" << i;
        ASSERT_LE(buffer.codePageBytes, MaxFormatBytes);
        ASSERT_LE(buffer.size, MaxFormatUtf8Bytes);
        if (IsValidUtf8(pattern)) {
            ASSERT_EQ(CodePageByteCount(tables.AnsiCodePage, out), buffer.codePageBytes) << i;
        }
        if (i % 16 == 0) {
            ASSERT_EQ(FormatDatePattern(tables, pattern, value), out) << i;
        }
    }
}

constexpr char IntegerAlphabet[] = " +-0123456789abcdefABCDEFxX$";

TEST(IntegerFuzz, ParseIntegerOrGivesTheDefaultOrAConsistentValue) {
    std::mt19937 random(Seed);
    constexpr std::int32_t Default = -7'777'777;
    for (int i = 0; i < Iterations; ++i) {
        std::string text;
        const int length = std::uniform_int_distribution<int>(0, 14)(random);
        for (int k = 0; k < length; ++k) {
            text += std::uniform_int_distribution<int>(0, 9)(random) == 0
                        ? static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random))
                        : IntegerAlphabet[std::uniform_int_distribution<std::size_t>(
                              0, sizeof IntegerAlphabet - 2)(random)];
        }
        const std::int32_t value = ParseIntegerOr(text, Default);
        const std::int32_t again = ParseIntegerOr(text, Default + 1);
        if (value == Default && again == Default + 1) {
            continue;  // not a number
        }
        ASSERT_EQ(value, again) << "the default leaked into a parsed value: '" << text << "'";
        ASSERT_EQ(ParseIntegerOr(IntegerText(value), Default + 1), value) << text;
        ASSERT_NE(text.find_first_of("0123456789abcdefABCDEF"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace youbi
