/*
 * Checks how the Japanese eras of the Windows registry are read and merged with what the calendar
 * API reports. ParseRegistryEra turns a value's name and data into a RegistryEra or refuses it,
 * and ShippedRegistry builds the list of these that the later tests start from. JapaneseEraSpans
 * and JapaneseNamedEras take that list plus the API's pairs of name and start year. The registry
 * supplies the first days, and the API can only rename an era that the registry has dated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "locale/internal/era_table.h"
#include "locale/internal/windows_japanese_eras.h"

namespace youbi {
namespace {

// The values of the eras key as Windows ships them.
const std::vector<std::pair<std::string, std::string>> kShippedValues = {
    {"1868 01 01", "明治_明_Meiji_M"}, {"1912 07 30", "大正_大_Taisho_T"},
    {"1926 12 25", "昭和_昭_Showa_S"}, {"1989 01 08", "平成_平_Heisei_H"},
    {"2019 05 01", "令和_令_Reiwa_R"},
};

std::vector<RegistryEra> ShippedRegistry() {
    std::vector<RegistryEra> eras;
    for (const auto& [name, data] : kShippedValues) {
        // The result is dereferenced unchecked, so each entry of kShippedValues must parse. The
        // table's order, oldest first, carries over, and the tests below index by it.
        eras.push_back(*ParseRegistryEra(name, data));
    }
    return eras;
}

TEST(RegistryEraValue, ReadsDayAndFullName) {
    EXPECT_EQ(ParseRegistryEra("1989 01 08", "平成_平_Heisei_H"),
              (RegistryEra{1989, 1, 8, "平成", "H"}));
    // A value with the full name alone is an era too, without an initial.
    EXPECT_EQ(ParseRegistryEra("2019 05 01", "令和"), (RegistryEra{2019, 5, 1, "令和", ""}));
    // The last field is no Latin letter here, so the initial stays empty while the era itself is
    // kept.
    EXPECT_EQ(ParseRegistryEra("2019 05 01", "令和_令_Reiwa_令"),
              (RegistryEra{2019, 5, 1, "令和", ""}));
}

TEST(RegistryEraValue, RefusesWhatIsNotADayAndName) {
    for (const auto& [name, data] : std::vector<std::pair<std::string, std::string>>{
             {"1989 1 8", "平成_平_Heisei_H"},    // not the fixed form
             {"1989-01-08", "平成_平_Heisei_H"},  // other separators
             {"1989 02 30", "平成_平_Heisei_H"},  // no such day
             {"0000 01 01", "平成_平_Heisei_H"},  // before year 1
             {"1989 01 0x", "平成_平_Heisei_H"},  // not a number
             {"1989 01 08", "_平_Heisei_H"},      // no full name
             {"1989 01 08", ""},
             {"", "平成_平_Heisei_H"}}) {
        EXPECT_FALSE(ParseRegistryEra(name, data)) << name << " = " << data;
    }
}

TEST(JapaneseEraSpans, RegistryGivesTheDaysWhereTheApiNamesOnlyTheNewestEra) {
    // Wine's calendar API: one era, the newest, with its start year.
    const EraTableCalendar calendar(JapaneseEraSpans(ShippedRegistry(), {{"令和", 2019}}));
    struct Day {
        int year, month, day;
        const char* name;
        int eraYear;
    };
    // The rows sit on both sides of the changes of era, since two eras can share a civil year:
    // 1989 is 昭和 64 up to 7 January and 平成 1 from the 8th. Within an era the year is the civil
    // year less the start year plus one: 1980 - 1926 + 1 = 55, and 9999 - 2019 + 1 = 7981.
    for (const Day& row :
         {Day{1868, 1, 1, "明治", 1}, Day{1912, 7, 29, "明治", 45}, Day{1912, 7, 30, "大正", 1},
          Day{1926, 12, 25, "昭和", 1}, Day{1980, 1, 1, "昭和", 55}, Day{1989, 1, 7, "昭和", 64},
          Day{1989, 1, 8, "平成", 1}, Day{2019, 4, 30, "平成", 31}, Day{2019, 5, 1, "令和", 1},
          Day{9999, 12, 31, "令和", 7981}}) {
        // Declared inside the loop so that a result left from the previous row can't pass for this
        // one's.
        std::string name;
        int year = 0;
        ASSERT_TRUE(calendar.EraName(row.year, row.month, row.day, name)) << row.year;
        ASSERT_TRUE(calendar.EraYear(row.year, row.month, row.day, year)) << row.year;
        EXPECT_EQ(name, row.name) << row.year << "-" << row.month << "-" << row.day;
        EXPECT_EQ(year, row.eraYear) << row.year << "-" << row.month << "-" << row.day;
    }
    std::string name;
    int year = 0;
    // The day before the oldest era has no era at all, and both lookups report that by returning
    // false.
    EXPECT_FALSE(calendar.EraName(1867, 12, 31, name));
    EXPECT_FALSE(calendar.EraYear(1867, 12, 31, year));
}

TEST(JapaneseEraSpans, TheApiNamesTheErasOfItsStartYears) {
    // The API's list is matched by start year, not by position: it runs newest first, while the
    // spans run oldest first, so 2019 lands at index 4 and 1989 at index 3.
    const std::vector<EraSpan> spans =
        JapaneseEraSpans(ShippedRegistry(), {{"Reiwa", 2019}, {"Heisei", 1989}, {"", 1926}});
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[4].name, "Reiwa");
    EXPECT_EQ(spans[3].name, "Heisei");
    EXPECT_EQ(spans[2].name, "昭和");  // the API has no name for it
}

TEST(JapaneseEraSpans, AnEraWithoutAFirstDayIsLeftOut) {
    // An era that only the calendar API knows: the day it begins on is unknown.
    std::vector<RegistryEra> registry = ShippedRegistry();
    // No registry era starts in 2200, so the API's entry adds no span and the count stays at five.
    const std::vector<EraSpan> spans = JapaneseEraSpans(registry, {{"未来", 2200}});
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans.back().name, "令和");
    EXPECT_TRUE(JapaneseEraSpans({}, {{"令和", 2019}}).empty());
}

TEST(JapaneseEraSpans, OrderedByDayWhateverTheRegistryOrder) {
    std::vector<RegistryEra> registry = ShippedRegistry();
    std::reverse(registry.begin(), registry.end());
    // Appended after the reversal, so 平成 still comes before it in the input and is the one to
    // survive.
    registry.push_back({1989, 1, 8, "重複", "J"});  // a second value for a day: the first stands
    const std::vector<EraSpan> spans = JapaneseEraSpans(registry, {});
    ASSERT_EQ(spans.size(), 5u);
    for (std::size_t i = 1; i < spans.size(); ++i) {
        // Strictly less, which also proves that no two spans share a first day.
        EXPECT_LT(spans[i - 1].firstDay, spans[i].firstDay);
    }
    EXPECT_EQ(spans[3].name, "平成");
    EXPECT_EQ(spans[0].firstCivilYear, 1868);
    EXPECT_EQ(spans[0].eraYearAtStart, 1);
}

TEST(JapaneseNamedEras, CarryTheInitialsAndFirstYearsForReadingDates) {
    const std::vector<NamedEra> eras = JapaneseNamedEras(ShippedRegistry(), {{"令和", 2019}});
    // Must stop the test on a mismatch, because the loop below indexes arrays of five by
    // eras.size().
    ASSERT_EQ(eras.size(), 5u);
    const char* const names[] = {"明治", "大正", "昭和", "平成", "令和"};
    const char* const initials[] = {"M", "T", "S", "H", "R"};
    const int years[] = {1868, 1912, 1926, 1989, 2019};
    for (std::size_t i = 0; i < eras.size(); ++i) {
        EXPECT_EQ(eras[i].name, names[i]);
        EXPECT_EQ(eras[i].initial, initials[i]);
        EXPECT_EQ(eras[i].firstYear, years[i]);
    }
}

}  // namespace
}  // namespace youbi
