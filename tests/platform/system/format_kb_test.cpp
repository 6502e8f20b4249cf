/*
 * Checks how byte counts become kilobyte texts and where the separators in them come from.
 * FormatKB rounds to whole kilobytes, with halves going to the even neighbour, groups the digits
 * in threes and ends with a fixed ".00KB" whose point is the decimal separator given. Tables fix
 * single values, and a random comparison sets the function against floating-point rounding. The
 * remaining tests follow the separators back to their source: NumericLocaleName picks a locale
 * from three environment values, and NumberSeparatorsOf looks up the symbols for a locale name.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <random>

#include "platform/system/internal/format_kb.h"

namespace youbi {
namespace {

const NumberSeparators kEnglish{",", "."};

// The name becomes part of the test's name, so it must be unique in the table and consist of
// letters, digits and underscores.
struct KbCase {
    const char* name;
    std::int64_t bytes;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KbCase.
// Without it a failure would print the row as raw bytes.
void PrintTo(const KbCase& row, std::ostream* out) {
    *out << row.name;
}

class KilobyteText : public testing::TestWithParam<KbCase> {};

TEST_P(KilobyteText, RoundsHalfToEvenAndGroupsInThrees) {
    // Starts with other text to prove that the output is replaced and not appended to.
    std::string text = "stale";
    FormatKB(GetParam().bytes, kEnglish, text);
    EXPECT_EQ(text, GetParam().expected);
}

// Worked values: 1536 / 1024 is 1.5 and goes up to 2, while 2560 / 1024 is 2.5 and goes down to 2.
// The largest count, 2^63 - 1, lies just below 2^53 kilobytes and rounds up to it; the smallest is
// exactly -2^53. A negative count that rounds to zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Counts, KilobyteText,
    testing::Values(KbCase{"Zero", 0, "0.00KB"},
                    KbCase{"HalfKilobyteGoesToEvenZero", 512, "0.00KB"},
                    KbCase{"JustBelowHalfRoundsDown", 511, "0.00KB"},
                    KbCase{"JustAboveHalfRoundsUp", 513, "1.00KB"},
                    KbCase{"OneAndAHalfGoesToEvenTwo", 1536, "2.00KB"},
                    KbCase{"TwoAndAHalfGoesToEvenTwo", 2560, "2.00KB"},
                    KbCase{"ThreeAndAHalfGoesToEvenFour", 3584, "4.00KB"},
                    KbCase{"AlmostOneKilobyte", 1023, "1.00KB"},
                    KbCase{"ThreeDigitsNeedNoSeparator", 999 * 1024, "999.00KB"},
                    KbCase{"FourDigitsGetOneSeparator", 1048576, "1,024.00KB"},
                    KbCase{"FourGibibytesLessOneByte", 4294967295, "4,194,304.00KB"},
                    KbCase{"SixteenGibibytes", std::int64_t{16} << 30, "16,777,216.00KB"},
                    KbCase{"LargestCount", std::numeric_limits<std::int64_t>::max(),
                           "9,007,199,254,740,992.00KB"},
                    KbCase{"NegativeCountKeepsItsSign", -1048576, "-1,024.00KB"},
                    KbCase{"NegativeHalfGoesToEvenMinusTwo", -1536, "-2.00KB"},
                    KbCase{"NegativeThatRoundsToZeroHasNoSign", -512, "0.00KB"},
                    KbCase{"SmallestCount", std::numeric_limits<std::int64_t>::min(),
                           "-9,007,199,254,740,992.00KB"}),
    [](const testing::TestParamInfo<KbCase>& info) { return info.param.name; });

TEST(KilobyteTextSeparators, UsesTheLocaleSeparatorsAsGiven) {
    struct Row {
        const char* why;
        NumberSeparators separators;
        const char* expected;
    };
    // Separators are strings and not single characters: the narrow no-break space and the curly
    // apostrophe each take three bytes in UTF-8. An empty one turns grouping off.
    const std::vector<Row> rows = {
        {"German swaps the two", {".", ","}, "4.194.304,00KB"},
        {"French groups with a narrow no-break space", {"\u202F", ","}, "4\u202F194\u202F304,00KB"},
        {"Swiss German groups with an apostrophe", {"’", "."}, "4’194’304.00KB"},
        {"a locale without grouping", {"", "."}, "4194304.00KB"},
    };
    for (const Row& row : rows) {
        std::string text;
        FormatKB(4294967295, row.separators, text);
        EXPECT_EQ(text, row.expected) << row.why;
    }
}

// Rounding the quotient in floating point, as the pattern's definition reads, and the
// integer arithmetic used instead must agree wherever a double holds the count exactly.
TEST(KilobyteTextSeparators, AgreesWithFloatingPointRoundingToNearestEven) {
    // std::nearbyint follows the current rounding mode, so the expected values are half-to-even
    // only in this one.
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    // The fixed seed repeats the same counts on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937_64 random(20240601);
    // Up to 2^53 on either side a double holds each whole number exactly; beyond that the
    // conversion itself could round.
    std::uniform_int_distribution<std::int64_t> counts(-(std::int64_t{1} << 53),
                                                       std::int64_t{1} << 53);
    for (int i = 0; i < 20000; ++i) {
        // Every fourth count sits on a half, where the two roundings could differ.
        std::int64_t bytes = counts(random);
        if (i % 4 == 0) {
            // The division truncates toward zero, so both signs land on a half: 3000 becomes 2048
            // + 512 = 2560, which is 2.5, and -1500 becomes -1024 + 512 = -512, which is -0.5.
            bytes = bytes / 1024 * 1024 + 512;
        }
        const double kilobytes = std::nearbyint(static_cast<double>(bytes) / 1024.0);
        NumberSeparators plain{"", "."};
        std::string text;
        FormatKB(bytes, plain, text);
        const std::string expected =
            std::to_string(static_cast<std::int64_t>(kilobytes == 0 ? 0.0 : kilobytes)) + ".00KB";
        // Stops at the first mismatch instead of reporting up to 20000 of them.
        ASSERT_EQ(text, expected) << bytes;
    }
}

TEST(LocaleSeparators, ComeFromIcuForTheLocale) {
    const NumberSeparators german = NumberSeparatorsOf("de_DE");
    // An ICU without German data would answer with other symbols, so a decimal sign other than the
    // comma is taken as missing data and skips the test.
    if (german.decimal != ",") {
        GTEST_SKIP() << "ICU has no number symbols for de_DE";
    }
    EXPECT_EQ(german.thousands, ".");
    const NumberSeparators japanese = NumberSeparatorsOf("ja_JP");
    EXPECT_EQ(japanese.thousands, ",");
    EXPECT_EQ(japanese.decimal, ".");
    const NumberSeparators french = NumberSeparatorsOf("fr_FR");
    EXPECT_EQ(french.thousands, "\u202F");
    EXPECT_EQ(french.decimal, ",");
}

// A null pointer stands for a variable that is not set, an empty string for one set to nothing.
// Both are passed over.
struct LocaleNameCase {
    const char* name;
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    const char* expected;
};

void PrintTo(const LocaleNameCase& row, std::ostream* out) {
    *out << row.name;
}

class NumericLocale : public testing::TestWithParam<LocaleNameCase> {};

TEST_P(NumericLocale, TakesTheFirstVariableThatIsSet) {
    const LocaleNameCase& row = GetParam();
    EXPECT_EQ(NumericLocaleName(row.lcAll, row.lcNumeric, row.lang), row.expected);
}

// The order is LC_ALL, LC_NUMERIC, LANG, and the first value that is not empty decides alone: "C"
// in LC_ALL wins over a German LANG. The encoding after the dot is cut off, so "C.UTF-8" counts as
// "C".
INSTANTIATE_TEST_SUITE_P(
    Environment, NumericLocale,
    testing::Values(
        LocaleNameCase{"LcAllWins", "de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8", "de_DE"},
        LocaleNameCase{"EmptyLcAllIsUnset", "", "fr_FR.UTF-8", "ja_JP.UTF-8", "fr_FR"},
        LocaleNameCase{"LangLast", nullptr, nullptr, "ja_JP.UTF-8", "ja_JP"},
        LocaleNameCase{"NothingSetIsPosix", nullptr, nullptr, nullptr, "en_US_POSIX"},
        LocaleNameCase{"CLocaleIsPosix", "C", nullptr, "de_DE.UTF-8", "en_US_POSIX"},
        LocaleNameCase{"CWithEncodingIsPosix", nullptr, "C.UTF-8", nullptr, "en_US_POSIX"},
        LocaleNameCase{"PosixLocale", nullptr, nullptr, "POSIX", "en_US_POSIX"}),
    [](const testing::TestParamInfo<LocaleNameCase>& info) { return info.param.name; });

}  // namespace
}  // namespace youbi
