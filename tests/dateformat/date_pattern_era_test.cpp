// Era names and era years: asked of the locale's era calendar for the date being formatted,
// shortened by the language rules of the locale.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dateformat/date_pattern.h"
#include "support/pattern_tables.h"

namespace youbi {
namespace {

using testing::At;

// One date, one pattern and the text expected from it. The name becomes part of the test name, so
// it must be unique and free of blanks.
struct EraCase {
    const char* name;
    DateTime value;
    const char* pattern;
    const char* expected;
};

std::string RowName(const ::testing::TestParamInfo<EraCase>& info) {
    return info.param.name;
}

class JapaneseEra : public ::testing::TestWithParam<EraCase> {};

// The tables are built anew for each row, so no row can affect another.
TEST_P(JapaneseEra, Renders) {
    const EraCase& c = GetParam();
    EXPECT_EQ(FormatDatePattern(testing::JapaneseTables(), c.pattern, c.value), c.expected)
        << "pattern " << c.pattern;
}

// The pair 1989/01/07 and 1989/01/08 marks an era change: year 64 is followed by year 1. That
// first year prints as 1 for e, 01 for ee, and 元 for eee; later years in the long form are plain,
// so 2024 gives 6. Upper and lower case end a run, which makes gGeE four tokens of one letter: the
// short name twice, then 55 twice.
INSTANTIATE_TEST_SUITE_P(
    Table, JapaneseEra,
    ::testing::Values(EraCase{"OneGIsFirstCharacter", At(1980, 1, 1), "g", "昭"},
                      EraCase{"TwoGIsWholeName", At(1980, 1, 1), "gg", "昭和"},
                      EraCase{"ThreeGIsWholeName", At(1980, 1, 1), "ggg", "昭和"},
                      EraCase{"LastDayOfAnEra", At(1989, 1, 7), "gge/ee/eee", "昭和64/64/64"},
                      EraCase{"FirstYearOneEIsOne", At(1989, 1, 8), "ge", "平1"},
                      EraCase{"FirstYearTwoEIsPadded", At(1989, 1, 8), "ee", "01"},
                      EraCase{"FirstYearLongFormIsGan", At(1989, 1, 8), "ggeee'年'", "平成元年"},
                      EraCase{"LongFormLaterYearIsPlain", At(2024, 6, 1), "ggeee'年'", "令和6年"},
                      EraCase{"LongFormHasNoPadding", At(2024, 6, 1), "eeee", "6"},
                      EraCase{"EraChangesMidYear", At(2019, 4, 30), "gge", "平成31"},
                      EraCase{"NewEraFirstDay", At(2019, 5, 1), "ggeee", "令和元"},
                      EraCase{"BeforeTheFirstEraGivesNothing", At(1800, 1, 1),
                              "[g][gg][e][ee][eee]", "[][][][][]"},
                      EraCase{"RunsAreCountedByCase", At(1980, 1, 1), "gGeE", "昭昭5555"}),
    RowName);

// An era calendar without eras of its own, counting the Western year in one era.
std::shared_ptr<const EraCalendar> WesternEra() {
    return std::make_shared<testing::FakeEraCalendar>(
        std::vector<testing::EraStart>{{"西暦", 1, 1, 1}});
}

TEST(EraYear, YearsOfThreeOrMoreDigitsAreNeverCut) {
    DateLocaleTables tables = testing::EnglishTables();
    tables.Era = WesternEra();
    // Two letters set a least width, not a size to cut to: 5 becomes 05, but 105 and 2024 stay
    // whole, unlike yy, which keeps two digits of the year.
    EXPECT_EQ(FormatDatePattern(tables, "e|ee|eee", At(2024, 6, 1)), "2024|2024|2024");
    EXPECT_EQ(FormatDatePattern(tables, "e|ee|eee", At(105, 6, 1)), "105|105|105");
    EXPECT_EQ(FormatDatePattern(tables, "e|ee|eee", At(5, 6, 1)), "5|05|5");
}

TEST(EraYear, GanIsOnlyForJapanese) {
    DateLocaleTables tables = testing::EnglishTables();
    tables.Era = testing::JapaneseEras();
    EXPECT_EQ(FormatDatePattern(tables, "eee", At(1989, 1, 8)), "1");
    // The calendar and the date stay the same, so the language number alone decides between 1 and
    // 元.
    tables.LocaleLanguage = 17;
    EXPECT_EQ(FormatDatePattern(tables, "eee", At(1989, 1, 8)), "元");
}

TEST(EraName, ShortFormFollowsTheLanguage) {
    struct Row {
        const char* name;
        int language;
        int sublanguage;
        const char* eraName;
        const char* expected;
    };
    // Lengths are counted in characters, not bytes: 𠮷 takes four bytes in UTF-8 and must come out
    // whole. The Chinese rule needs sublanguage 1 and exactly four characters; with three or five,
    // or with sublanguage 2, the name is not shortened.
    const std::vector<Row> rows = {
        {"Japanese keeps the first character", 17, 1, "平成", "平"},
        {"Japanese first character is whole outside the BMP", 17, 1, "𠮷野", "𠮷"},
        {"Japanese first character of an ASCII name", 17, 1, "Heisei", "H"},
        {"Traditional Chinese four characters keep the last two", 4, 1, "中華民國", "民國"},
        {"Traditional Chinese other lengths are whole", 4, 1, "民國", "民國"},
        {"Traditional Chinese five characters are whole", 4, 1, "中華民國年", "中華民國年"},
        {"Simplified Chinese keeps the whole name", 4, 2, "中華民國", "中華民國"},
        {"Korean keeps the whole name", 18, 1, "단기", "단기"},
        {"English keeps the whole name", 9, 1, "AD", "AD"},
    };
    for (const Row& row : rows) {
        DateLocaleTables tables = testing::EnglishTables();
        tables.LocaleLanguage = row.language;
        tables.LocaleSublanguage = row.sublanguage;
        // The code page is the same for every row, so differences in the result come from the
        // language numbers and the name alone.
        tables.AnsiCodePage = 932;
        tables.Era = std::make_shared<testing::FakeEraCalendar>(
            std::vector<testing::EraStart>{{row.eraName, 1, 1, 1}});
        EXPECT_EQ(FormatDatePattern(tables, "g", At(2000, 1, 1)), row.expected) << row.name;
        // The two-letter form is the control: it gives the whole name in every language.
        EXPECT_EQ(FormatDatePattern(tables, "gg", At(2000, 1, 1)), row.eraName) << row.name;
    }
}

// The era counts from 1912 as year 1, so 2024 is 2024 - 1911 = 113. In 1912 ee pads to 01, but eee
// stays 1, since 元 is kept for Japanese. The single g shortens the four-character name to its last
// two.
TEST(EraName, TaiwanRepublicEra) {
    const DateLocaleTables tables = testing::TraditionalChineseTables();
    EXPECT_EQ(FormatDatePattern(tables, "g e ee eee", At(2024, 6, 1)), "民國 113 113 113");
    EXPECT_EQ(FormatDatePattern(tables, "gg e ee eee", At(1912, 1, 1)), "中華民國 1 01 1");
}

TEST(EraTokens, GiveNothingWhenTheCalendarCannotAnswer) {
    DateLocaleTables tables = testing::JapaneseTables();
    // Two ways of having no answer are tested, a calendar that stays silent and, below, no
    // calendar at all. Both leave the brackets empty and must not disturb the yyyy that follows.
    tables.Era = std::make_shared<testing::SilentEraCalendar>();
    EXPECT_EQ(FormatDatePattern(tables, "[g][gg][e][ee][eee]yyyy", At(2000, 1, 1)),
              "[][][][][]2000");
    tables.Era.reset();
    EXPECT_EQ(FormatDatePattern(tables, "[g][gg][e][ee][eee]yyyy", At(2000, 1, 1)),
              "[][][][][]2000");
}

// The calendar is asked for the civil date of the date-time, time of day aside.
TEST(EraTokens, AskForTheDateOfTheDateTime) {
    // The last millisecond of the era's last day. Rounding up to the next day would give the first
    // year of the next era instead of 64.
    const DateLocaleTables tables = testing::JapaneseTables();
    EXPECT_EQ(FormatDatePattern(tables, "gge", At(1989, 1, 7, 23, 59, 59, 999)), "昭和64");
}

}  // namespace
}  // namespace youbi
