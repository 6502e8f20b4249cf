// The look of every kind of cell, decided without a window.
#include <gtest/gtest.h>

#include <string>

#include "forms/grid_paint_rules.h"
#include "forms/support/japanese_locale.h"

namespace youbi {
namespace {

using testing::At;

const DateTime kNow = At(2024, 5, 15, 0.75);  // a Wednesday evening

std::string SerialText(int year, int month, int day, bool neighbouring = false) {
    const auto serial = static_cast<std::int64_t>(At(year, month, day));
    return IntegerText(neighbouring ? -serial : serial);
}

struct CalendarRow {
    const char* why;
    std::string cellText;
    bool selected;
    bool fixed;
    CellLook expected;
};

TEST(CalendarCellLook, ColoursWeightAndTextByPrecedence) {
    const CalendarRow rows[] = {
        {"a weekday of the shown month",
         SerialText(2024, 5, 14),
         false,
         false,
         {"14", CellColour::Window, CellColour::WindowText, false}},
        {"a Sunday of the shown month is red",
         SerialText(2024, 5, 12),
         false,
         false,
         {"12", CellColour::Window, CellColour::Red, false}},
        {"a Saturday of the shown month is blue",
         SerialText(2024, 5, 18),
         false,
         false,
         {"18", CellColour::Window, CellColour::Blue, false}},
        {"a neighbouring Sunday is grey, not red",
         SerialText(2024, 4, 28, true),
         false,
         false,
         {"28", CellColour::Window, CellColour::GrayText, false}},
        {"a neighbouring Saturday is grey, not blue",
         SerialText(2024, 6, 1, true),
         false,
         false,
         {" 1", CellColour::Window, CellColour::GrayText, false}},
        {"today in the shown month is bold",
         SerialText(2024, 5, 15),
         false,
         false,
         {"15", CellColour::Window, CellColour::WindowText, true}},
        {"today as a neighbouring day is grey and not bold",
         SerialText(2024, 5, 15, true),
         false,
         false,
         {"15", CellColour::Window, CellColour::GrayText, false}},
        {"selection changes the background only",
         SerialText(2024, 5, 12),
         true,
         false,
         {"12", CellColour::SkyBlue, CellColour::Red, false}},
        {"a selected neighbouring day stays grey",
         SerialText(2024, 6, 8, true),
         true,
         false,
         {" 8", CellColour::SkyBlue, CellColour::GrayText, false}},
        {"days below 10 get a leading blank",
         SerialText(2024, 5, 9),
         false,
         false,
         {" 9", CellColour::Window, CellColour::WindowText, false}},
        {"a header cell keeps its day name on grey",
         "SUN",
         false,
         true,
         {"SUN", CellColour::Gray, CellColour::WindowText, false}},
        {"a header cell is never red, even on Sunday's column",
         "SAT",
         false,
         true,
         {"SAT", CellColour::Gray, CellColour::WindowText, false}},
        {"text that is no number reads as day 0, 1899-12-30",
         "x",
         false,
         false,
         {"30", CellColour::Window, CellColour::Blue, false}},
    };
    for (const CalendarRow& row : rows) {
        SCOPED_TRACE(row.why);
        const CellLook look = CalendarCellLook(row.cellText, row.selected, row.fixed, kNow);
        EXPECT_EQ(look.text, row.expected.text);
        EXPECT_EQ(look.background, row.expected.background);
        EXPECT_EQ(look.textColour, row.expected.textColour);
        EXPECT_EQ(look.bold, row.expected.bold);
    }
}

TEST(CalendarCellLook, TodayOnASundayIsBoldRed) {
    const CellLook look =
        CalendarCellLook(SerialText(2024, 5, 26), false, false, At(2024, 5, 26, 0.01));
    EXPECT_EQ(look.textColour, CellColour::Red);
    EXPECT_TRUE(look.bold);
}

TEST(CalendarCellLook, TheTimeOfDayDoesNotStopTodayBeingBold) {
    for (const double fraction : {0.0, 0.5, 0.999}) {
        EXPECT_TRUE(
            CalendarCellLook(SerialText(2024, 5, 15), false, false, At(2024, 5, 15, fraction)).bold)
            << fraction;
    }
}

// May 2024: 3 May (Friday) 憲法記念日, 4 May (Saturday) みどりの日, 5 May (Sunday)
// こどもの日, 6 May (Monday) 振替休日; 29 April (Monday) 昭和の日 lies in the month before.
TEST(CalendarCellLook, HolidaysAreRedLikeSundaysWhileShown) {
    struct Row {
        const char* why;
        std::string cellText;
        bool selected;
        bool holidays;
        CellColour textColour;
    };
    const Row rows[] = {
        {"a weekday holiday is red", SerialText(2024, 5, 3), false, true, CellColour::Red},
        {"a Saturday holiday is red, not blue", SerialText(2024, 5, 4), false, true,
         CellColour::Red},
        {"a Sunday holiday stays red", SerialText(2024, 5, 5), false, true, CellColour::Red},
        {"a substitute holiday is red", SerialText(2024, 5, 6), false, true, CellColour::Red},
        {"a selected holiday keeps its red on sky blue", SerialText(2024, 5, 3), true, true,
         CellColour::Red},
        {"a neighbouring month's holiday is grey", SerialText(2024, 4, 29, true), false, true,
         CellColour::GrayText},
        {"an ordinary weekday stays plain", SerialText(2024, 5, 7), false, true,
         CellColour::WindowText},
        {"holidays off: a weekday holiday is plain", SerialText(2024, 5, 3), false, false,
         CellColour::WindowText},
        {"holidays off: a Saturday holiday is blue", SerialText(2024, 5, 4), false, false,
         CellColour::Blue},
        {"holidays off: a substitute Monday is plain", SerialText(2024, 5, 6), false, false,
         CellColour::WindowText},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const CellLook look =
            CalendarCellLook(row.cellText, row.selected, false, kNow, row.holidays);
        EXPECT_EQ(look.textColour, row.textColour);
        EXPECT_EQ(look.background, row.selected ? CellColour::SkyBlue : CellColour::Window);
        EXPECT_FALSE(look.bold);
    }
    const CellLook today =
        CalendarCellLook(SerialText(2024, 5, 3), false, false, At(2024, 5, 3, 0.5), true);
    EXPECT_EQ(today.textColour, CellColour::Red) << "today on a holiday is bold red";
    EXPECT_TRUE(today.bold);
    EXPECT_EQ(CalendarCellLook("SUN", false, true, kNow, true).textColour, CellColour::WindowText)
        << "header cells know no holidays";
}

TEST(CalendarCellHint, AHolidaysNameWhileHolidaysAreShown) {
    EXPECT_EQ(CalendarCellHint(SerialText(2024, 5, 3), false, true), "憲法記念日");
    EXPECT_EQ(CalendarCellHint(SerialText(2024, 5, 6), false, true), "振替休日");
    EXPECT_EQ(CalendarCellHint(SerialText(2024, 4, 29, true), false, true), "昭和の日")
        << "a grey neighbouring day is still a holiday";
    EXPECT_EQ(CalendarCellHint(SerialText(2024, 5, 7), false, true), "");
    EXPECT_EQ(CalendarCellHint(SerialText(2024, 5, 3), false, false), "");
    EXPECT_EQ(CalendarCellHint("SUN", true, true), "");
}

TEST(MonthCellLook, TheCurrentMonthIsBoldAndOnlyTheSelectedRowSkyBlue) {
    struct Row {
        const char* why;
        int row;
        bool selected;
        CellLook expected;
    };
    const Row rows[] = {
        {"first row", 0, false, {" 1 JAN", CellColour::Window, CellColour::WindowText, false}},
        {"last row", 11, false, {"12 DEC", CellColour::Window, CellColour::WindowText, false}},
        {"the clock's month is bold",
         4,
         false,
         {" 5 MAY", CellColour::Window, CellColour::WindowText, true}},
        {"selected", 7, true, {" 8 AUG", CellColour::SkyBlue, CellColour::WindowText, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const CellLook look = MonthCellLook(row.row, row.selected, kNow);
        EXPECT_EQ(look.text, row.expected.text);
        EXPECT_EQ(look.background, row.expected.background);
        EXPECT_EQ(look.textColour, CellColour::WindowText);
        EXPECT_EQ(look.bold, row.expected.bold);
    }
}

class YearCellLookTest : public testing::JapaneseLocaleTest {};

TEST_F(YearCellLookTest, WesternYearsFromTopLeftToBottomRight) {
    EXPECT_EQ(YearCellLook(0, 0, false, false, kNow).text, "1980");
    EXPECT_EQ(YearCellLook(4, 11, false, false, kNow).text, "2039");
    const CellLook current = YearCellLook(4, 8, true, false, kNow);  // 2024
    EXPECT_EQ(current.text, "2024");
    EXPECT_TRUE(current.bold);
    EXPECT_EQ(current.background, CellColour::SkyBlue);
    EXPECT_EQ(current.textColour, CellColour::WindowText);
    EXPECT_FALSE(YearCellLook(3, 8, false, false, kNow).bold);
    EXPECT_EQ(YearCellLook(3, 8, false, false, kNow).background, CellColour::Window);
}

TEST_F(YearCellLookTest, EraYearsNameTheEraInForceOnJanuaryFirst) {
    struct Row {
        const char* why;
        int column;
        int row;
        const char* text;
    };
    const Row rows[] = {
        {"first year of the grid", 0, 0, "昭55"},
        {"Heisei began on 8 January 1989, so 1989 is still Showa", 4, 1, "昭64"},
        {"the first whole Heisei year", 0, 2, "平2"},
        {"Reiwa began on 1 May 2019, so 2019 is still Heisei", 4, 7, "平31"},
        {"the first whole Reiwa year", 0, 8, "令2"},
        {"last year of the grid", 4, 11, "令21"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(YearCellLook(row.column, row.row, false, true, kNow).text, row.text);
    }
    EXPECT_TRUE(YearCellLook(4, 8, false, true, kNow).bold) << "the current year stays bold";
}

TEST(DayText, FormatsLikePercentTwoD) {
    EXPECT_EQ(DayText(1), " 1");
    EXPECT_EQ(DayText(9), " 9");
    EXPECT_EQ(DayText(10), "10");
    EXPECT_EQ(DayText(31), "31");
}

}  // namespace
}  // namespace youbi
