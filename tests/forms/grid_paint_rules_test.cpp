// The look of every kind of cell, decided without a window.
#include <gtest/gtest.h>

#include <string>

#include "forms/date_text_patterns.h"
#include "forms/grid_paint_rules.h"

#include <vector>

#include "calendar/support/iso_date_reader.h"
#include "forms/cell_speech.h"
#include "forms/support/japanese_locale.h"
#include "forms/window_holidays.h"

namespace youbi {
namespace {

using testing::At;
using testing::DayOf;

// The fraction 0.75 is 18:00. Rows that use this clock expect bold text just for 15 May 2024 in
// its own month, for May in the month list and for 2024 in the year grid.
const DateTime kNow = At(2024, 5, 15, 0.75);  // a Wednesday evening

struct CalendarRow {
    const char* why;
    // DayOf's optional last argument marks the day as belonging to a neighbouring month; the same
    // date can therefore be painted in two ways.
    CalendarDay day;
    bool selected;
    CellLook expected;
};

TEST(CalendarDayLook, ColoursWeightAndTextByPrecedence) {
    // The rows fix an order of decisions: a neighbouring month's grey beats the weekday colour and
    // also suppresses bold, while selection changes nothing but the background. The pairs 12 May
    // and 28 April, both Sundays, show the first rule; 12 May with and without selection shows the
    // second.
    const CalendarRow rows[] = {
        {"a weekday of the shown month",
         DayOf(2024, 5, 14),
         false,
         {"14", CellColour::Window, CellColour::WindowText, false}},
        {"a Sunday of the shown month is red",
         DayOf(2024, 5, 12),
         false,
         {"12", CellColour::Window, CellColour::Red, false}},
        {"a Saturday of the shown month is blue",
         DayOf(2024, 5, 18),
         false,
         {"18", CellColour::Window, CellColour::Blue, false}},
        {"a neighbouring Sunday is grey, not red",
         DayOf(2024, 4, 28, true),
         false,
         {"28", CellColour::Window, CellColour::GrayText, false}},
        {"a neighbouring Saturday is grey, not blue",
         DayOf(2024, 6, 1, true),
         false,
         {" 1", CellColour::Window, CellColour::GrayText, false}},
        {"today in the shown month is bold",
         DayOf(2024, 5, 15),
         false,
         {"15", CellColour::Window, CellColour::WindowText, true}},
        {"today as a neighbouring day is grey and not bold",
         DayOf(2024, 5, 15, true),
         false,
         {"15", CellColour::Window, CellColour::GrayText, false}},
        {"selection changes the background only",
         DayOf(2024, 5, 12),
         true,
         {"12", CellColour::SkyBlue, CellColour::Red, false}},
        {"a selected neighbouring day stays grey",
         DayOf(2024, 6, 8, true),
         true,
         {" 8", CellColour::SkyBlue, CellColour::GrayText, false}},
        {"days below 10 get a leading blank",
         DayOf(2024, 5, 9),
         false,
         {" 9", CellColour::Window, CellColour::WindowText, false}},
    };
    for (const CalendarRow& row : rows) {
        SCOPED_TRACE(row.why);
        // The holiday argument is left at its default. None of the dates in the table is a
        // Japanese holiday, so the expected colours hold whichever way that default is set.
        const CellLook look = CalendarDayLook(row.day, row.selected, kNow);
        EXPECT_EQ(look.text, row.expected.text);
        EXPECT_EQ(look.background, row.expected.background);
        EXPECT_EQ(look.textColour, row.expected.textColour);
        EXPECT_EQ(look.bold, row.expected.bold);
    }
}

TEST(CalendarHeaderLook, HeaderCellsKeepTheirNameOnGreyInRegularWeight) {
    // The two names whose day columns are coloured red and blue are the ones that could wrongly
    // pass that colour on to the header.
    for (const char* name : {"SUN", "SAT"}) {
        const CellLook look = CalendarHeaderLook(name, false);
        EXPECT_EQ(look.text, name);
        EXPECT_EQ(look.background, CellColour::Gray);
        EXPECT_EQ(look.textColour, CellColour::WindowText) << "never red or blue";
        EXPECT_FALSE(look.bold);
    }
    EXPECT_EQ(CalendarHeaderLook("MON", true).background, CellColour::SkyBlue);
}

TEST(CalendarDayLook, TodayOnASundayIsBoldRed) {
    // 26 May 2024 is a Sunday, and the clock stands a few minutes after midnight. Weekday colour
    // and bold are decided separately, so both must appear together.
    const CellLook look = CalendarDayLook(DayOf(2024, 5, 26), false, At(2024, 5, 26, 0.01));
    EXPECT_EQ(look.textColour, CellColour::Red);
    EXPECT_TRUE(look.bold);
}

TEST(CalendarDayLook, TheTimeOfDayDoesNotStopTodayBeingBold) {
    // Today is matched by date alone. Comparing the whole DateTime with the cell's day would
    // succeed at 0.0 and fail at 0.5 and 0.999.
    for (const double fraction : {0.0, 0.5, 0.999}) {
        EXPECT_TRUE(CalendarDayLook(DayOf(2024, 5, 15), false, At(2024, 5, 15, fraction)).bold)
            << fraction;
    }
}

// May 2024: 3 May (Friday) 憲法記念日, 4 May (Saturday) みどりの日, 5 May (Sunday)
// こどもの日, 6 May (Monday) 振替休日; 29 April (Monday) 昭和の日 lies in the month before.
TEST(CalendarDayLook, HolidaysAreRedLikeSundaysWhileShown) {
    struct Row {
        const char* why;
        CalendarDay day;
        bool selected;
        bool holidays;
        CellColour textColour;
    };
    // Several dates appear twice, with holidays on and off, so the colour change can be put down
    // to that switch alone: 4 May is red as a holiday and falls back to Saturday's blue without
    // it.
    const Row rows[] = {
        {"a weekday holiday is red", DayOf(2024, 5, 3), false, true, CellColour::Red},
        {"a Saturday holiday is red, not blue", DayOf(2024, 5, 4), false, true, CellColour::Red},
        {"a Sunday holiday stays red", DayOf(2024, 5, 5), false, true, CellColour::Red},
        {"a substitute holiday is red", DayOf(2024, 5, 6), false, true, CellColour::Red},
        {"a selected holiday keeps its red on sky blue", DayOf(2024, 5, 3), true, true,
         CellColour::Red},
        {"a neighbouring month's holiday is grey", DayOf(2024, 4, 29, true), false, true,
         CellColour::GrayText},
        {"an ordinary weekday stays plain", DayOf(2024, 5, 7), false, true, CellColour::WindowText},
        {"holidays off: a weekday holiday is plain", DayOf(2024, 5, 3), false, false,
         CellColour::WindowText},
        {"holidays off: a Saturday holiday is blue", DayOf(2024, 5, 4), false, false,
         CellColour::Blue},
        {"holidays off: a substitute Monday is plain", DayOf(2024, 5, 6), false, false,
         CellColour::WindowText},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const CellLook look = CalendarDayLook(row.day, row.selected, kNow, row.holidays);
        EXPECT_EQ(look.textColour, row.textColour);
        EXPECT_EQ(look.background, row.selected ? CellColour::SkyBlue : CellColour::Window);
        // No date in the table is the clock's 15 May, so bold here would mean that being a holiday
        // had affected the weight.
        EXPECT_FALSE(look.bold);
    }
    // Here the clock is moved onto the holiday itself, the one combination the table leaves out.
    const CellLook today = CalendarDayLook(DayOf(2024, 5, 3), false, At(2024, 5, 3, 0.5), true);
    EXPECT_EQ(today.textColour, CellColour::Red) << "today on a holiday is bold red";
    EXPECT_TRUE(today.bold);
}

// Own days off and projected holidays, from a book of the window's own.
class WindowHolidaysFixture : public ::testing::Test {
  protected:
    // Reads one entry of each kind: a single dated day, a range without a year that returns
    // yearly, and a leading minus that declares a holiday to be worked. A fatal failure here keeps
    // the test body from running with a half-read book.
    void SetUp() override {
        std::vector<OwnDaysProblem> problems;
        OwnDays own = ReadOwnDays("2024-05-07 創立記念日\n08-13..08-16 夏季休業\n-2024-05-03\n",
                                  testing::ReadIsoDate, problems);
        ASSERT_TRUE(problems.empty());
        // The look and hint functions take no book as an argument, so the book has to be installed
        // for the window before they are called. The built-in list is passed explicitly to keep
        // the national holidays beside the own days.
        UseWindowHolidays(HolidayBook({BuiltInHolidayList()}, std::move(own)));
    }
    // The installed book outlives the fixture object. Putting a default one back keeps these own
    // days out of later tests in the same process, such as the hint test that expects nothing on 7
    // May 2024.
    void TearDown() override { UseWindowHolidays(HolidayBook()); }
};

TEST_F(WindowHolidaysFixture, OwnDaysArePaintedAndNamedLikeHolidays) {
    struct Row {
        const char* why;
        CalendarDay day;
        CellColour textColour;
        const char* hint;
        const char* speech;
    };
    // Colour, hint and speech are checked for the same day because they must agree. 14 August
    // matches the range 08-13..08-16 though that names no year. Own days are spoken as 休日 and
    // national ones as 祝日, and 3 May stays red and named although the book says it is worked. The
    // built-in list ends with 2027, so the March 2028 holiday is marked as estimated and the March
    // 2027 one is not.
    const Row rows[] = {
        {"an own day on a Tuesday", DayOf(2024, 5, 7), CellColour::Red, "創立記念日（独自）",
         "2024年5月7日 火曜日 休日 創立記念日（独自）"},
        {"a yearly own day", DayOf(2024, 8, 14), CellColour::Red, "夏季休業（独自）",
         "2024年8月14日 水曜日 休日 夏季休業（独自）"},
        {"a worked holiday is still the holiday it is", DayOf(2024, 5, 3), CellColour::Red,
         "憲法記念日", "2024年5月3日 金曜日 祝日 憲法記念日"},
        {"a projected holiday says so", DayOf(2028, 3, 20), CellColour::Red, "春分の日（推定）",
         "2028年3月20日 月曜日 祝日 春分の日（推定）"},
        {"an official one does not", DayOf(2027, 3, 21), CellColour::Red, "春分の日",
         "2027年3月21日 日曜日 祝日 春分の日"},
        {"an ordinary day", DayOf(2024, 5, 8), CellColour::WindowText, "", "2024年5月8日 水曜日"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CalendarDayLook(row.day, false, kNow, true).textColour, row.textColour)
            << row.why;
        EXPECT_EQ(CalendarDayHint(row.day, true), row.hint) << row.why;
        // The speech function is given its holiday lookup as a callback, and WindowHolidaySpeech
        // supplies the names from the book installed in SetUp.
        EXPECT_EQ(CalendarCellSpeech(row.day, WindowHolidaySpeech), row.speech) << row.why;
    }
    // One switch governs national holidays and own days together, for the colour as well as the
    // hint.
    EXPECT_EQ(CalendarDayLook(DayOf(2024, 5, 7), false, kNow, false).textColour,
              CellColour::WindowText)
        << "holidays off: an own day is plain too";
    EXPECT_EQ(CalendarDayHint(DayOf(2024, 5, 7), false), "");
}

TEST(OfficialHolidaysLine, NamesTheListsLastYear) {
    EXPECT_EQ(OfficialHolidaysLine(HolidayBook()),
              "祝日は2027年まで内閣府の発表で確定、以降は推定");
    HolidayListProblem problem;
    // The first line is a heading and the second the sole holiday. That one entry is enough to
    // move the announced year from 2027 to 2028 once the list is added to the built-in one.
    const std::optional<HolidayList> newer = ReadHolidayList("h,h\n2028/1/1,元日\n", problem);
    ASSERT_TRUE(newer);
    EXPECT_EQ(OfficialHolidaysLine(HolidayBook({BuiltInHolidayList(), *newer}, OwnDays())),
              "祝日は2028年まで内閣府の発表で確定、以降は推定");
}

TEST(CalendarDayHint, AHolidaysNameWhileHolidaysAreShown) {
    EXPECT_EQ(CalendarDayHint(DayOf(2024, 5, 3), true), "憲法記念日");
    EXPECT_EQ(CalendarDayHint(DayOf(2024, 5, 6), true), "振替休日");
    // The hint ignores the grey of a neighbouring day: 29 April shown beside May has no red to
    // explain it, but its name is still offered.
    EXPECT_EQ(CalendarDayHint(DayOf(2024, 4, 29, true), true), "昭和の日")
        << "a grey neighbouring day is still a holiday";
    EXPECT_EQ(CalendarDayHint(DayOf(2024, 5, 7), true), "");
    EXPECT_EQ(CalendarDayHint(DayOf(2024, 5, 3), false), "");
}

TEST(MonthCellLook, TheCurrentMonthIsBoldAndOnlyTheSelectedRowSkyBlue) {
    struct Row {
        const char* why;
        int row;
        bool selected;
        CellLook expected;
    };
    // Rows count from 0 and months from 1, so row 4 is May and row 11 is December. The number is
    // padded to two places, which keeps the names aligned.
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
        // Compared with a fixed colour on purpose of the rule itself: neither selection nor being
        // the current month changes the text colour.
        EXPECT_EQ(look.textColour, CellColour::WindowText);
        EXPECT_EQ(look.bold, row.expected.bold);
    }
}

// The era years as the window compiles them, from the pinned Japanese tables.
class YearCellLookTest : public testing::JapaneseLocaleTest {
  protected:
    // Each test gets its own patterns, and the pointer handed to YearCellLook refers into this
    // object, so it must live as long as the calls that use it.
    DateTextPatterns patterns;
};

TEST_F(YearCellLookTest, WesternYearsFromTopLeftToBottomRight) {
    // Arguments are column, then row, in a grid five columns wide. The year is 1980 + 5 * row +
    // column: column 4 in row 11 gives 1980 + 55 + 4 = 2039. A null pattern pointer selects
    // Western years.
    EXPECT_EQ(YearCellLook(0, 0, false, nullptr, kNow).text, "1980");
    EXPECT_EQ(YearCellLook(4, 11, false, nullptr, kNow).text, "2039");
    const CellLook current = YearCellLook(4, 8, true, nullptr, kNow);  // 2024
    EXPECT_EQ(current.text, "2024");
    EXPECT_TRUE(current.bold);
    EXPECT_EQ(current.background, CellColour::SkyBlue);
    EXPECT_EQ(current.textColour, CellColour::WindowText);
    // The cell to the left is 2023, so bold must not spread beyond the clock's own year.
    EXPECT_FALSE(YearCellLook(3, 8, false, nullptr, kNow).bold);
    EXPECT_EQ(YearCellLook(3, 8, false, nullptr, kNow).background, CellColour::Window);
}

TEST_F(YearCellLookTest, EraYearsNameTheEraInForceOnJanuaryFirst) {
    struct Row {
        const char* why;
        int column;
        int row;
        const char* text;
    };
    // A cell stands for a whole year but can name one era only, and 1 January decides. Column 4 in
    // row 7 is 1980 + 35 + 4 = 2019, still Heisei 31 on that day; the next cell, 2020, is already
    // Reiwa 2. No cell therefore shows the first year of Heisei or Reiwa.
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
        EXPECT_EQ(YearCellLook(row.column, row.row, false, &patterns.EraYearCell(), kNow).text,
                  row.text);
    }
    EXPECT_TRUE(YearCellLook(4, 8, false, &patterns.EraYearCell(), kNow).bold)
        << "the current year stays bold";
}

TEST(DayText, FormatsLikePercentTwoD) {
    // The step from 9 to 10 is where the leading blank ends; both kinds of text are two characters
    // wide.
    EXPECT_EQ(DayText(1), " 1");
    EXPECT_EQ(DayText(9), " 9");
    EXPECT_EQ(DayText(10), "10");
    EXPECT_EQ(DayText(31), "31");
}

}  // namespace
}  // namespace youbi
