// What a screen reader says for the cells of the three grids, decided without a window.
#include <gtest/gtest.h>

#include <string>

#include "forms/cell_speech.h"
#include "forms/date_text_patterns.h"
#include "forms/support/japanese_locale.h"

namespace youbi {
namespace {

using testing::DayOf;

// A stand-in for the holiday table: two holidays, one of them in a neighbouring month.
std::string TwoHolidays(CivilDate date) {
    if (date.year == 2024 && date.month == 5 && date.day == 3) {
        return "祝日 憲法記念日";
    }
    if (date.year == 2024 && date.month == 4 && date.day == 29) {
        return "祝日 昭和の日";
    }
    return {};
}

// The lookup is optional: with null no holiday is told and the text ends at the weekday. What a
// lookup returns follows after one blank, while an empty answer adds nothing, not even that blank,
// as 2 May shows.
TEST(CalendarCellSpeech, SaysTheFullDateWithItsWeekdayAndHoliday) {
    struct Row {
        const char* why;
        CalendarDay day;
        HolidayNameLookup holiday;
        std::string expected;
    };
    // The true given to DayOf marks a day of a neighbouring month. It must leave no trace in the
    // text: 28 April reads just as a day of the shown month would.
    const Row rows[] = {
        {"a day of the shown month", DayOf(2024, 5, 15), nullptr, "2024年5月15日 水曜日"},
        {"a neighbouring month's day says its own month", DayOf(2024, 4, 28, true), nullptr,
         "2024年4月28日 日曜日"},
        {"single-digit days and months carry no leading zero or blank", DayOf(2024, 6, 1, true),
         nullptr, "2024年6月1日 土曜日"},
        {"a holiday adds what the lookup says of it", DayOf(2024, 5, 3), TwoHolidays,
         "2024年5月3日 金曜日 祝日 憲法記念日"},
        {"a neighbouring month's holiday is found by its date, not its sign",
         DayOf(2024, 4, 29, true), TwoHolidays, "2024年4月29日 月曜日 祝日 昭和の日"},
        {"an ordinary day with holidays told says no more", DayOf(2024, 5, 2), TwoHolidays,
         "2024年5月2日 木曜日"},
        {"a leap day", DayOf(2024, 2, 29), nullptr, "2024年2月29日 木曜日"},
        {"the first day the year grid holds", DayOf(1980, 1, 1), nullptr, "1980年1月1日 火曜日"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CalendarCellSpeech(row.day, row.holiday), row.expected) << row.why;
    }
}

// Rows count from 0, so row 4 is May. The numbers just outside 0 to 11 give an empty string, not a
// thirteenth month.
TEST(MonthCellSpeech, NamesTheMonthOfEachRow) {
    EXPECT_EQ(MonthCellSpeech(0), "1月");
    EXPECT_EQ(MonthCellSpeech(4), "5月");
    EXPECT_EQ(MonthCellSpeech(11), "12月");
    EXPECT_EQ(MonthCellSpeech(12), "");
    EXPECT_EQ(MonthCellSpeech(-1), "");
}

// Weekdays run from 1 for Sunday to 7 for Saturday. A caller that counted from 0 would get no name
// for Sunday and the previous day's name for the others.
TEST(JapaneseWeekdayName, SundayFirstAndNothingOutside) {
    EXPECT_EQ(JapaneseWeekdayName(1), "日曜日");
    EXPECT_EQ(JapaneseWeekdayName(4), "水曜日");
    EXPECT_EQ(JapaneseWeekdayName(7), "土曜日");
    EXPECT_EQ(JapaneseWeekdayName(0), "");
    EXPECT_EQ(JapaneseWeekdayName(8), "");
}

// The era years as the window compiles them, from the pinned Japanese tables.
class YearCellSpeechTest : public testing::JapaneseLocaleTest {
  protected:
    DateTextPatterns patterns;
};

// The era is the one in force on 1 January of the year: 1989 gives 1989 - 1925 = 64 of Showa,
// although Heisei starts a week later.
TEST_F(YearCellSpeechTest, WesternAndEraYears) {
    struct Row {
        const char* why;
        int year;
        bool era;
        const char* expected;
    };
    const Row rows[] = {
        {"a Western year", 1980, false, "1980年"},
        {"the last Western year", 2039, false, "2039年"},
        {"the first era year of the grid, in full", 1980, true, "昭和55年"},
        {"Heisei began on 8 January 1989, so 1989 is still Showa, as painted", 1989, true,
         "昭和64年"},
        {"Reiwa began on 1 May 2019, so 2019 is still Heisei, as painted", 2019, true, "平成31年"},
        {"a whole Reiwa year", 2020, true, "令和2年"},
    };
    for (const Row& row : rows) {
        // The pointer picks the wording: null gives the Western year, the compiled speech pattern
        // the era year.
        EXPECT_EQ(YearCellSpeech(row.year, row.era ? &patterns.EraYearSpeech() : nullptr),
                  row.expected)
            << row.why;
    }
}

}  // namespace
}  // namespace youbi
