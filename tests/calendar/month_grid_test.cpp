/*
 * Checks the month layout that TCalendar writes into a grid: a header row and six rows of seven
 * days, where the text of a day is its serial and a minus marks a neighbouring month. Constructing
 * a TCalendar or calling ShowMonth fills a FakeGrid, whose cells are then read back as text or as
 * numbers. The expected serials and dates come mostly from std::chrono, so a mistake in the
 * calendar's own date arithmetic can't hide itself. Single months are worked through first; the
 * last tests apply the same rules to whole ranges of years.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/date_time.h"
#include "calendar/month_grid.h"
#include "support/fake_grid.h"
#include "text/integer_text.h"

namespace youbi {
namespace {

using testing::FakeGrid;

// Day serial of a civil date, counted by std::chrono rather than by the code under test.
std::int64_t SerialOf(int y, unsigned m, unsigned d) {
    using namespace std::chrono;
    // Day 0 is 1899-12-30, so 1900-01-01 is serial 2 and 2022-01-01 is 44562. Earlier dates give
    // negative serials.
    const sys_days epoch = year{1899} / December / 30;
    return (sys_days{year{y} / month{m} / day{d}} - epoch).count();
}

// The civil date of a day serial by std::chrono; outside 0001-01-01..9999-12-31 the
// calendar's all-zero date.
CivilDate CivilOf(std::int64_t serial) {
    using namespace std::chrono;
    const year_month_day ymd{sys_days{year{1899} / December / 30} + days{serial}};
    // The grids at both ends of the range need this. January of year 1 starts on a Monday, so its
    // first cell is a day of year 0, and December 9999 runs on into the year 10000.
    if (ymd.year() < year{1} || ymd.year() > year{9999}) {
        return CivilDate{0, 0, 0};
    }
    return CivilDate{static_cast<std::uint16_t>(int{ymd.year()}),
                     static_cast<std::uint16_t>(unsigned{ymd.month()}),
                     static_cast<std::uint16_t>(unsigned{ymd.day()})};
}

// The sign is kept, so "-44556" gives -44556 and callers can tell a neighbouring month from the
// shown one. The column comes before the row.
std::int64_t CellValue(const FakeGrid& grid, int column, int row) {
    return std::strtoll(grid.At(column, row).c_str(), nullptr, 10);
}

// Leaves out the header in row 0 and returns the 42 day cells in reading order, so index i stands
// for column i % 7 and row 1 + i / 7.
std::vector<std::int64_t> DayCells(const FakeGrid& grid) {
    std::vector<std::int64_t> values;
    for (int row = 1; row <= 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            values.push_back(CellValue(grid, column, row));
        }
    }
    return values;
}

TEST(MonthGrid, SaturdayStartOf31DayMonthMatchesTheWorkedExample) {
    FakeGrid grid;
    const TCalendar calendar(grid, MakeDate(2022, 1, 1));  // a Saturday
    // The first cell counted as a day of the shown month: 1 January is day 1, 31 December is 0,
    // and 26 December is -5. In serials that is 44562 - 6 = 44556.
    EXPECT_EQ(calendar.FirstCellDay(), -5);
    const std::vector<std::string> row1 = {"-44556", "-44557", "-44558", "-44559",
                                           "-44560", "-44561", "44562"};
    const std::vector<std::string> row6 = {"44591",  "44592",  "-44593", "-44594",
                                           "-44595", "-44596", "-44597"};
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(grid.At(column, 1), row1[column]) << column;
        EXPECT_EQ(grid.At(column, 6), row6[column]) << column;
    }
    EXPECT_EQ(grid.At(0, 2), "44563") << "rows 2-5 hold days 2-29";
    EXPECT_EQ(grid.At(6, 5), "44590");
}

struct LayoutRow {
    const char* name;
    int year;
    unsigned month;
    // Equals 1 - firstColumn: six leading days give -5, and a month that begins in column 0 gives
    // 1.
    std::int32_t firstCellDay;
    int firstColumn;  // column of day 1 in row 1
    unsigned length;
};

TEST(MonthGrid, MonthLayouts) {
    const std::vector<LayoutRow> rows = {
        {"starts_on_sunday_no_leading_days", 2023, 1, 1, 0, 31},
        {"starts_on_saturday_six_leading_days", 2022, 1, -5, 6, 31},
        {"february_of_28_days_on_sunday_fills_four_rows", 2015, 2, 1, 0, 28},
        {"leap_february_on_friday", 2008, 2, -4, 5, 29},
        {"starts_on_monday", 1980, 9, 0, 1, 30},
        {"starts_on_tuesday", 1980, 1, -1, 2, 31},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeGrid grid;
        const TCalendar calendar(grid, MakeDate(row.year, row.month, 1));
        EXPECT_EQ(calendar.FirstCellDay(), row.firstCellDay);
        const std::int64_t first = SerialOf(row.year, row.month, 1);
        const std::vector<std::int64_t> cells = DayCells(grid);
        for (int i = 0; i < 42; ++i) {
            // Day 1 sits in firstColumn, so cell 0 lies that many days before it. For January 2022
            // the cells 0 to 5 are negative, 6 to 36 positive and 37 to 41 negative again.
            const std::int64_t serial = first - row.firstColumn + i;
            const bool inMonth = serial >= first && serial < first + row.length;
            EXPECT_EQ(cells[i], inMonth ? serial : -serial) << "cell " << i;
        }
    }
}

// The shortest case: the 28 days end exactly with row 4, and the grid still has six rows, so row 5
// opens with 1 March and row 6 with 8 March.
TEST(MonthGrid, TwentyEightDayFebruaryOnSundayLeavesTwoRowsOfMarch) {
    FakeGrid grid;
    TCalendar calendar(grid, MakeDate(2015, 2, 1));
    for (int column = 0; column < 7; ++column) {
        EXPECT_GT(CellValue(grid, column, 4), 0);
        EXPECT_EQ(-CellValue(grid, column, 5), SerialOf(2015, 3, 1 + column));
        EXPECT_EQ(-CellValue(grid, column, 6), SerialOf(2015, 3, 8 + column));
    }
}

TEST(MonthGrid, LeapDayIsShownInsideTheMonth) {
    FakeGrid grid;
    TCalendar calendar(grid, MakeDate(2008, 2, 1));
    // Day 1 is a Friday in column 5, so the 29th is cell 5 + 28 = 33, which is column 5 of row 5.
    // The next cell already belongs to March.
    EXPECT_EQ(grid.At(5, 5), IntegerText(SerialOf(2008, 2, 29)));
    EXPECT_EQ(grid.At(6, 5), "-" + IntegerText(SerialOf(2008, 3, 1)));
}

TEST(MonthGrid, YearBoundariesContinueTheSerials) {
    FakeGrid december;
    // The calendar is a temporary; its constructor has filled the grid before it goes, and the
    // cells stay behind to be read.
    TCalendar(december, MakeDate(1999, 12, 1));  // a Wednesday
    EXPECT_EQ(december.At(5, 5), IntegerText(SerialOf(1999, 12, 31)));
    EXPECT_EQ(december.At(6, 5), "-" + IntegerText(SerialOf(2000, 1, 1)));
    EXPECT_EQ(december.At(0, 6), "-" + IntegerText(SerialOf(2000, 1, 2)));
    EXPECT_EQ(december.At(6, 6), "-" + IntegerText(SerialOf(2000, 1, 8)));

    FakeGrid january;
    TCalendar(january, MakeDate(2000, 1, 1));  // a Saturday
    EXPECT_EQ(january.At(0, 1), "-" + IntegerText(SerialOf(1999, 12, 26)));
    EXPECT_EQ(january.At(5, 1), "-" + IntegerText(SerialOf(1999, 12, 31)));
    EXPECT_EQ(january.At(6, 1), IntegerText(SerialOf(2000, 1, 1)));
}

TEST(MonthGrid, AnyDateTimeOfTheMonthGivesTheSameCells) {
    FakeGrid reference;
    TCalendar(reference, MakeDate(2024, 2, 1));
    // The dates carry times of day up to the last millisecond of the leap day, which must still
    // count as February and not be rounded into March.
    const std::vector<DateTime> dates = {MakeDate(2024, 2, 1) + 0.5, MakeDate(2024, 2, 15) + 0.25,
                                         MakeDate(2024, 2, 29) + MakeTime(23, 59, 59, 999),
                                         MakeDate(2024, 2, 29)};
    for (const DateTime date : dates) {
        SCOPED_TRACE(date);
        FakeGrid grid;
        TCalendar(grid, date);
        EXPECT_EQ(grid.cells, reference.cells);
    }
}

TEST(MonthGrid, DaysAndShownMonthFollowEachShowMonth) {
    FakeGrid grid;
    // May 2024 begins on a Wednesday in column 3, so the grid runs from 28 April to 8 June, which
    // is 41 days later.
    TCalendar calendar(grid, MakeDate(2024, 5, 15) + 0.75);
    EXPECT_TRUE(calendar.Shows(2024, 5));
    EXPECT_FALSE(calendar.Shows(2024, 6)) << "June's first days are on view, not June";
    EXPECT_FALSE(calendar.Shows(2023, 5));
    const CalendarDay before = calendar.DayAt(0, 1);  // Sunday 28 April
    EXPECT_EQ(before.date, (CivilDate{2024, 4, 28}));
    EXPECT_EQ(before.serial, SerialOf(2024, 4, 28));
    EXPECT_FALSE(before.inShownMonth);
    const CalendarDay first = calendar.DayAt(3, 1);
    EXPECT_EQ(first.date, (CivilDate{2024, 5, 1}));
    EXPECT_TRUE(first.inShownMonth);
    const CalendarDay after = calendar.DayAt(6, 6);  // Saturday 8 June
    EXPECT_EQ(after.date, (CivilDate{2024, 6, 8}));
    EXPECT_FALSE(after.inShownMonth);

    // The same cell names a day of the new layout once another month is shown.
    calendar.ShowMonth(MakeDate(2024, 6, 1));
    EXPECT_TRUE(calendar.Shows(2024, 6));
    EXPECT_FALSE(calendar.Shows(2024, 5));
    // June begins on a Saturday, so the first cell is 26 May and the last one 6 July. An answer
    // still based on May would be 8 June.
    EXPECT_EQ(calendar.DayAt(6, 6).date, (CivilDate{2024, 7, 6}));
    EXPECT_EQ(calendar.DayAt(6, 1).date, (CivilDate{2024, 6, 1}));
    EXPECT_TRUE(calendar.DayAt(6, 1).inShownMonth);
}

TEST(MonthGrid, HeaderIsFixedEnglish) {
    FakeGrid grid;
    TCalendar(grid, MakeDate(1980, 1, 1));
    const std::vector<std::string> expected = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(grid.At(column, 0), expected[column]);
    }
}

TEST(MonthGrid, ShowMonthRewritesEveryCellOnceInReadingOrder) {
    FakeGrid grid;
    TCalendar calendar(grid, MakeDate(2022, 1, 1));
    // Drops the writes made by the constructor, so the count below covers the one ShowMonth call:
    // 7 header cells and 42 days make 49.
    grid.writes.clear();
    calendar.ShowMonth(MakeDate(2023, 1, 1));
    // Fatal, because the loop below indexes 49 writes.
    ASSERT_EQ(grid.writes.size(), 49u);
    EXPECT_FALSE(grid.outOfGrid);
    for (int i = 0; i < 49; ++i) {
        EXPECT_EQ(grid.writes[i].row, i / 7);
        EXPECT_EQ(grid.writes[i].column, i % 7);
    }
    // Nothing of January 2022 survives in the January 2023 layout.
    FakeGrid fresh;
    TCalendar(fresh, MakeDate(2023, 1, 1));
    EXPECT_EQ(grid.cells, fresh.cells);
}

TEST(MonthGrid, EveryWeekStartRotatesHeaderAndDays) {
    const std::vector<DateTime> months = {MakeDate(2022, 1, 1), MakeDate(2023, 1, 1),
                                          MakeDate(2015, 2, 1), MakeDate(2008, 2, 1),
                                          MakeDate(1980, 1, 1), MakeDate(2039, 12, 1)};
    // 0 starts the week on Sunday and 6 on Saturday. With 1, January 2022 has its first day in
    // column 5 instead of 6, and the first cell becomes 27 December.
    for (std::uint8_t weekStart = 0; weekStart < 7; ++weekStart) {
        for (const DateTime month : months) {
            SCOPED_TRACE(::testing::Message()
                         << "week start " << int{weekStart} << " month " << month);
            FakeGrid grid;
            const TCalendar calendar(grid, month, weekStart);
            EXPECT_EQ(calendar.WeekStart(), weekStart);
            // There are between 0 and 6 leading days whatever the week start, which bounds this
            // value to 1 - 6 = -5 and 1 - 0 = 1.
            EXPECT_GE(calendar.FirstCellDay(), -5);
            EXPECT_LE(calendar.FirstCellDay(), 1);
            for (int column = 0; column < 7; ++column) {
                EXPECT_EQ(grid.At(column, 0), HeaderDayNames[(weekStart + column) % 7]);
                EXPECT_EQ(calendar.HeaderAt(column), grid.At(column, 0));
                // The weekday a column's header names is the weekday of its days.
                EXPECT_EQ(calendar.WeekdayOfColumn(column),
                          WeekdayNumber(static_cast<DateTime>(calendar.DayAt(column, 3).serial)));
            }
            const std::vector<std::int64_t> cells = DayCells(grid);
            const auto first = static_cast<std::int64_t>(month);
            for (int i = 0; i < 42; ++i) {
                // The sign flips where two months meet, so the run of days is followed by
                // magnitude: -44561 is followed by 44562. The months used here all lie after the
                // epoch, where the magnitude is the serial.
                const std::int64_t serial = std::llabs(cells[i]);
                if (i > 0) {
                    ASSERT_EQ(serial, std::llabs(cells[i - 1]) + 1) << "cell " << i;
                }
                // Each column holds the weekday its header names.
                EXPECT_EQ(WeekdayNumber(static_cast<double>(serial)) - 1, (weekStart + i % 7) % 7);
            }
            // The distance from the first cell to day 1 is the column of day 1, as long as it
            // falls in row 1.
            const int firstColumn = static_cast<int>(first - std::llabs(cells[0]));
            EXPECT_GE(firstColumn, 0) << "day 1 is in row 1";
            EXPECT_LT(firstColumn, 7) << "day 1 is in row 1";
            EXPECT_EQ(cells[firstColumn], first);
        }
    }
}

// Lays out each month of the given years and checks it against std::chrono. The checks are fatal,
// so the first broken month ends the run instead of flooding the output.
void CheckLayoutRules(int firstYear, int lastYear) {
    for (int year = firstYear; year <= lastYear; ++year) {
        for (unsigned month = 1; month <= 12; ++month) {
            SCOPED_TRACE(::testing::Message() << year << '-' << month);
            FakeGrid grid;
            // The middle of the month leaves room on both sides. Adding 0.6 to a negative serial
            // moves it towards zero, such as -20 to -19.4, and the value still lies well inside
            // the same month.
            const TCalendar calendar(grid, SerialOf(year, month, 15) + 0.6);
            const std::int64_t first = SerialOf(year, month, 1);
            // The last day is the day before the next month's first, which avoids a table of month
            // lengths. For December 9999 this counts from the year 10000, which std::chrono can
            // represent.
            const std::int64_t last =
                month == 12 ? SerialOf(year + 1, 1, 1) - 1 : SerialOf(year, month + 1, 1) - 1;
            const std::vector<std::int64_t> cells = DayCells(grid);
            // This start rests on the calendar's own answer, so it proves nothing alone. The
            // checks after the loop pin it down: it must be a Sunday at most six days before day
            // 1, and only one day fits that.
            const std::int64_t start = first - (1 - calendar.FirstCellDay());
            for (int i = 0; i < 42; ++i) {
                const std::int64_t serial = start + i;
                // The sign marks the neighbouring months only while serials are positive;
                // before the epoch it is inverted, and readers take the magnitude anyway.
                const bool inMonth = serial >= first && serial <= last;
                // In December 1899 the first cell is 26 November with serial -34 and so reads 34,
                // the 30th is 0, the 31st is 1, and 1 January reads -2.
                ASSERT_EQ(cells[i], inMonth ? serial : -serial) << "cell " << i;
                // The model's day agrees with the text it wrote, whatever the sign says.
                const CalendarDay day = calendar.DayAt(i % 7, 1 + i / 7);
                ASSERT_EQ(day.serial, serial) << "cell " << i;
                ASSERT_EQ(day.inShownMonth, inMonth) << "cell " << i;
                // Outside the supported years the date is all zeros on both sides, while the
                // serial checked above goes on counting.
                ASSERT_EQ(day.date, CivilOf(serial)) << "cell " << i;
            }
            ASSERT_TRUE(calendar.Shows(year, static_cast<int>(month)));
            // The remainder turns December into January of the same year, which is not on view
            // either. Together with the next line this shows that both month and year must match.
            ASSERT_FALSE(calendar.Shows(year, static_cast<int>(month % 12 + 1)));
            ASSERT_FALSE(calendar.Shows(year + 1, static_cast<int>(month)));
            ASSERT_GE(first, start) << "row 1 always holds day 1";
            ASSERT_LE(first, start + 6) << "row 1 always holds day 1";
            // Six leading days and 31 days of the month need 37 cells at most, so 42 always hold
            // the whole month.
            ASSERT_LE(last, start + 41) << "the whole month is shown";
            ASSERT_EQ(WeekdayNumber(static_cast<double>(start)), 1) << "column 0 is Sunday";
        }
    }
}

TEST(MonthGrid, EveryMonthOfTheYearGridKeepsTheLayoutRules) {
    CheckLayoutRules(1980, 2039);
}

// Before the epoch day serials are negative and the month's end carries its time of day
// downward; November 1899 runs its trailing days across serial 0.
TEST(MonthGrid, EveryMonthOfTheSupportedRangeKeepsTheLayoutRules) {
    CheckLayoutRules(1, 9999);
}

}  // namespace
}  // namespace youbi
