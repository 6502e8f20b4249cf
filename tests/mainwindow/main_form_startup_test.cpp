// What the window holds once it has been created, for clocks inside and outside the grid's
// sixty years.
#include <gtest/gtest.h>

#include "calendar/month_grid.h"
#include "dateformat/date_pattern.h"
#include "support/form_harness.h"

namespace youbi {
namespace {

using testing::At;
using testing::FormHarness;

// One clock reading and what the new window must hold for it. Grid positions and dates are listed
// separately because they can disagree: for January 2041 the year and month grids stay at 0, 0, 0,
// the place of January 1980, while the calendar shows January 2041.
struct StartRow {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* why;
    DateTime clock;
    // Years run along the rows, five to a row from 1980. 2024 is 44 years on, and 44 = 8 * 5 + 4,
    // hence column 4, row 8; 2039 is 59 = 11 * 5 + 4, the last cell.
    int yearColumn, yearRow;  // current cell of GridYear
    // Counted from 0, so September is row 8.
    int monthRow;             // current row of GridMonth
    DateTime firstCell;       // the day in the calendar's column 0, row 1
    DateTime firstOfShown;    // the first of the month the calendar shows
    const char* label1;       // the selected date through "yyyy'/'mm'/'dd'('aaa')'"
};

class StartUp : public testing::JapaneseLocaleTest,
                public ::testing::WithParamInterface<StartRow> {};

TEST_P(StartUp, SelectsTheCalendarsFirstDayCell) {
    const StartRow& row = GetParam();
    // The form is built but not shown, so what follows is settled by the constructor alone.
    FormHarness harness(row.clock);
    StringGrid* calendar = harness.Calendar();

    EXPECT_EQ(harness.Page(), 1) << "opens on DAY";
    EXPECT_EQ(harness.Year()->Col(), row.yearColumn);
    EXPECT_EQ(harness.Year()->Row(), row.yearRow);
    EXPECT_EQ(harness.Month()->Row(), row.monthRow);
    EXPECT_EQ(calendar->Col(), 0);
    EXPECT_EQ(calendar->Row(), 1);
    EXPECT_EQ(harness.Year()->Tag(), 0) << "Western years";

    EXPECT_EQ(harness.DayAt(0, 1).serial, row.firstCell);
    // The shown month is the one whose first day sits in the first week row.
    bool firstFound = false;
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(calendar->Cell(column, 0).toStdString(), HeaderDayNames[column]);
        // The cell's text is read as a signed number, so a day stored with a minus sign does not
        // match. For May 2024 the match comes at column 3, Wednesday the 1st.
        firstFound = firstFound || calendar->Cell(column, 1).toDouble() == row.firstOfShown;
    }
    EXPECT_TRUE(firstFound) << "the first of the shown month is a positive serial in row 1";

    EXPECT_EQ(harness.Selected(), row.label1);
    // Reads the model at the grid's current cell, so position, model and label are shown to mean
    // the same day.
    EXPECT_EQ(harness.CurrentCalendarDay(), row.firstCell);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, StartUp,
    ::testing::Values(StartRow{"MonthBeginningOnSunday", At(2024, 9, 15, 0.4), 4, 8, 8,
                               At(2024, 9, 1), At(2024, 9, 1), "2024/09/01(Sun)"},
                      StartRow{"OrdinaryMonthSelectsPreviousMonthsLastSunday", At(2024, 5, 26, 0.9),
                               4, 8, 4, At(2024, 4, 28), At(2024, 5, 1), "2024/04/28(Sun)"},
                      StartRow{"PassesThroughIntermediateMonthsAndEndsOnTheClocksMonth",
                               At(2017, 8, 10), 2, 7, 7, At(2017, 7, 30), At(2017, 8, 1),
                               "2017/07/30(Sun)"},
                      StartRow{"January1980MovesNothing", At(1980, 1, 15, 0.5), 0, 0, 0,
                               At(1979, 12, 30), At(1980, 1, 1), "1979/12/30(Sun)"},
                      StartRow{"AfterTheGridShowsThatMonthOf1980", At(2045, 6, 10), 0, 0, 5,
                               At(1980, 6, 1), At(1980, 6, 1), "1980/06/01(Sun)"},
                      StartRow{"BeforeTheGridShowsThatMonthOf1980", At(1975, 3, 5), 0, 0, 2,
                               At(1980, 2, 24), At(1980, 3, 1), "1980/02/24(Sun)"},
                      StartRow{"AfterTheGridInJanuaryKeepsTheClocksMonth", At(2041, 1, 20), 0, 0, 0,
                               At(2040, 12, 30), At(2041, 1, 1), "2040/12/30(Sun)"},
                      StartRow{"LastYearOfTheGrid", At(2039, 12, 31, 0.99), 4, 11, 11,
                               At(2039, 11, 27), At(2039, 12, 1), "2039/11/27(Sun)"}),
    [](const ::testing::TestParamInfo<StartRow>& info) { return std::string(info.param.why); });

class StartUpState : public testing::JapaneseLocaleTest {};

TEST_F(StartUpState, HintsOffEnglishDayNamesOnAndTheSavedNamesAreTheLocales) {
    FormHarness harness(At(2024, 5, 26));
    EXPECT_FALSE(harness.Check("ChkShowHint")->isChecked());
    EXPECT_TRUE(harness.Check("ChkShowAAA")->isChecked());
    // The names are used from index 1, Sunday, to 7, Saturday.
    EXPECT_EQ(DateLocale().ShortWeekdayNames[1], "Sun");
    EXPECT_EQ(DateLocale().ShortWeekdayNames[7], "Sat");
    // Unchecking brings back what the locale said before the window existed.
    harness.Check("ChkShowAAA")->setChecked(false);
    EXPECT_EQ(DateLocale().ShortWeekdayNames[1], "日");
    EXPECT_EQ(DateLocale().ShortWeekdayNames[7], "土");
}

TEST_F(StartUpState, LabelsShowTheSelectedDateThroughAllFiveDefaultPatterns) {
    FormHarness harness(At(2024, 6, 3));  // June 2024 begins on a Saturday: first cell 26 May
    EXPECT_EQ(harness.Text(1), "2024/05/26(Sun)");
    EXPECT_EQ(harness.Text(2), "<p id=\"d20240526\">2024/05/26(Sun)<ul>");
    // The third pattern is the locale's own long date layout, so the expected text is computed
    // from the tables rather than spelled out.
    EXPECT_EQ(harness.Text(3),
              FormatDatePattern(DateLocale(), DateLocale().LongDateLayout, At(2024, 5, 26)));
    // 2024 is year 6 of the era, 2024 - 2018. The long weekday name stays Japanese while the
    // English short names are in force.
    EXPECT_EQ(harness.Text(4), "令和06年5月26日(日曜日)");
    EXPECT_EQ(harness.Text(5), "令6.5.26(Sun)");
}

}  // namespace
}  // namespace youbi
