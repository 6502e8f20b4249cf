// Choosing years, months and days with the mouse, the keys and the wheel, and where each
// choice leaves the pages, the calendar and the selected date.
#include <gtest/gtest.h>

#include "support/form_harness.h"

namespace youbi {
namespace {

using testing::At;
using testing::FormHarness;

// Indexes of the tabs from the left; CONFIG is 2.
constexpr int kYearMonth = 0;
constexpr int kDay = 1;

// May 2024 starts on a Wednesday: the calendar runs from Sunday 28 April (column 0, row 1)
// to Saturday 8 June (column 6, row 6). Start-up selects 28 April.
class Navigation : public testing::ShownFormTest {
  protected:
    // Several tests here ask which control has the focus, and that needs an active window, not
    // just a visible one.
    void ShowForm() override { harness->ShowActive(); }

    // The first of the month the calendar shows, which always lies in row 1.
    DateTime ShownFirst() const {
        // Walks past the grey days before the first: in May 2024 columns 0 to 2 hold 28 to 30
        // April and column 3 gives 1 May. If no day of row 1 belonged to the shown month the
        // result would be 0, which matches no date expected here.
        for (int column = 0; column < 7; ++column) {
            const CalendarDay day = harness->DayAt(column, 1);
            if (day.inShownMonth) {
                return static_cast<DateTime>(day.serial);
            }
        }
        return 0;
    }

    // The grid has one column with January in row 0, hence month - 1. The helper does not go back
    // to DAY itself, since the tests check that the choice does so.
    void ChooseMonth(int month) {
        harness->OpenPage(kYearMonth);
        harness->ClickCell(harness->Month(), 0, month - 1);
    }
};

TEST_F(Navigation, ChoosingTheMonthAlreadyShownRewritesNothingButReturnsToDay) {
    // Column 3, row 3 is 28 April + 2 * 7 + 3 = 15 May, a day away from the start-up cell, so a
    // rewritten selection would be noticed.
    harness->ClickCell(harness->Calendar(), 3, 3);
    ASSERT_EQ(harness->Selected(), "2024/05/15(Wed)");
    ChooseMonth(5);
    EXPECT_EQ(harness->Page(), kDay);
    EXPECT_EQ(harness->Selected(), "2024/05/15(Wed)");
    EXPECT_EQ(ShownFirst(), At(2024, 5, 1));
}

TEST_F(Navigation, AGreyDayMakesItsMonthAlreadyChosenUntilAnotherMonthIsPicked) {
    // Selecting a grey day moves the month grid to that day's month but leaves the calendar as it
    // is. April then counts as chosen already, and picking it rewrites nothing.
    harness->ClickCell(harness->Calendar(), 0, 1);  // 28 April, grey
    ASSERT_EQ(harness->Selected(), "2024/04/28(Sun)");
    ChooseMonth(4);
    EXPECT_EQ(harness->Page(), kDay);
    EXPECT_EQ(ShownFirst(), At(2024, 5, 1)) << "the calendar stays on May";
    EXPECT_EQ(harness->Month()->Row(), 3) << "while the month grid names April";
    EXPECT_EQ(harness->Selected(), "2024/04/28(Sun)");

    // Going through June makes April a different month again, so this time the calendar is
    // rewritten.
    ChooseMonth(6);
    ChooseMonth(4);
    EXPECT_EQ(ShownFirst(), At(2024, 4, 1));
}

TEST_F(Navigation, AnotherMonthKeepsTheSelectedPosition) {
    harness->ClickCell(harness->Calendar(), 4, 3);
    ASSERT_EQ(harness->Selected(), "2024/05/16(Thu)");
    // What is kept is the cell, not the day number. August 2024 begins on a Thursday, so its
    // calendar starts at 28 July, and the same cell, 18 days on, is 15 August instead of 16.
    ChooseMonth(8);
    EXPECT_EQ(harness->Calendar()->Col(), 4);
    EXPECT_EQ(harness->Calendar()->Row(), 3);
    EXPECT_EQ(harness->Selected(), "2024/08/15(Thu)");
}

TEST_F(Navigation, TheKeptPositionCanNameAGreyDayOfTheNewLayout) {
    harness->ClickCell(harness->Calendar(), 6, 6);
    ASSERT_EQ(harness->Selected(), "2024/06/08(Sat)");
    // February's calendar starts at 28 January 2024, and the last cell is 41 days later: 9 March,
    // past the end of the month shown.
    ChooseMonth(2);
    EXPECT_EQ(ShownFirst(), At(2024, 2, 1));
    EXPECT_EQ(harness->Selected(), "2024/03/09(Sat)");
    // A day outside the shown month is stored in its cell as a negative number.
    EXPECT_LT(harness->Calendar()->Cell(6, 6).toInt(), 0);
}

TEST_F(Navigation, AYearRewritesTheCalendarAndStaysOnYearMonth) {
    harness->OpenPage(kYearMonth);
    // Each row of the year grid holds five years: row 8 runs from 2020 in column 0 to 2024 in
    // column 4.
    harness->ClickCell(harness->Year(), 0, 8);  // 2020
    EXPECT_EQ(harness->Page(), kYearMonth);
    EXPECT_EQ(ShownFirst(), At(2020, 5, 1));
    // The selection keeps its first cell, and May 2020 begins on a Friday, so that cell is now 26
    // April.
    EXPECT_EQ(harness->Selected(), "2020/04/26(Sun)");
}

TEST_F(Navigation, TheCurrentYearAgainWhileAGreyDayIsSelectedChangesNothingVisible) {
    harness->OpenPage(kYearMonth);
    // The selected day lies in April while the calendar shows May. Choosing the same year must not
    // take the month from the selection and turn the calendar to April.
    harness->ClickCell(harness->Year(), 4, 8);  // 2024, already current
    EXPECT_EQ(harness->Page(), kYearMonth);
    EXPECT_EQ(ShownFirst(), At(2024, 5, 1));
    EXPECT_EQ(harness->Selected(), "2024/04/28(Sun)");
}

TEST_F(Navigation, TheHeaderRowSelectsNothingButItsRightClickStillLeadsToYearMonth) {
    harness->ClickCell(harness->Calendar(), 3, 3);
    // The row of weekday names is fixed: a left click there leaves both the cell and the date of
    // the click before.
    harness->ClickCell(harness->Calendar(), 2, 0);
    EXPECT_EQ(harness->Selected(), "2024/05/15(Wed)");
    EXPECT_EQ(harness->Calendar()->Row(), 3);
    EXPECT_EQ(harness->Page(), kDay);

    harness->ClickCell(harness->Calendar(), 2, 0, Qt::RightButton);
    EXPECT_EQ(harness->Page(), kYearMonth);
}

TEST_F(Navigation, ARightClickOnADayLeadsToYearMonthWithoutSelectingIt) {
    // This cell is 31 May; the date checked below is still the one from start-up.
    harness->ClickCell(harness->Calendar(), 5, 5, Qt::RightButton);
    EXPECT_EQ(harness->Page(), kYearMonth);
    EXPECT_EQ(harness->Selected(), "2024/04/28(Sun)");
    EXPECT_TRUE(harness->Year()->hasFocus()) << "the focus follows to the page's first control";
}

TEST_F(Navigation, ARightClickOnTheMonthGridOnlyTakesTheFocus) {
    harness->OpenPage(kYearMonth);
    harness->ClickCell(harness->Month(), 0, 9, Qt::RightButton);
    EXPECT_EQ(harness->Page(), kYearMonth);
    // Row 4 is May: the click on row 9, October, did not move the highlight.
    EXPECT_EQ(harness->Month()->Row(), 4);
    EXPECT_EQ(harness->Selected(), "2024/04/28(Sun)");
    EXPECT_TRUE(harness->Month()->hasFocus());
}

TEST_F(Navigation, ALeftClickOnAMonthMovesTheFocusToTheCalendar) {
    ChooseMonth(7);
    EXPECT_EQ(harness->Page(), kDay);
    EXPECT_TRUE(harness->Calendar()->hasFocus());
}

TEST_F(Navigation, RightClicksOnTheYearGridToggleTheEraDisplayAndChooseNothing) {
    harness->OpenPage(kYearMonth);
    StringGrid* year = harness->Year();
    harness->ClickCell(year, 1, 1, Qt::RightButton);
    // Tag holds the state of the display, 0 or 1, and each right click flips it. The column and
    // row below are still those of 2024, not the cell under the pointer.
    EXPECT_EQ(year->Tag(), 1);
    EXPECT_EQ(year->Col(), 4);
    EXPECT_EQ(year->Row(), 8);
    EXPECT_EQ(harness->Page(), kYearMonth);
    EXPECT_EQ(ShownFirst(), At(2024, 5, 1));
    EXPECT_EQ(harness->Selected(), "2024/04/28(Sun)");

    harness->ClickCell(year, 1, 1, Qt::RightButton);
    EXPECT_EQ(year->Tag(), 0);
}

TEST_F(Navigation, ARightDoubleClickTogglesTwice) {
    harness->OpenPage(kYearMonth);
    StringGrid* year = harness->Year();
    // The two presses of a double click count one by one: Tag goes from 0 to 1 and back to 0.
    QTest::mouseDClick(year, Qt::RightButton, {}, year->CellRect(2, 2).center());
    EXPECT_EQ(year->Tag(), 0);
}

TEST_F(Navigation, OneKeyOrWheelNotchInTheMonthGridChoosesAndReturnsToDay) {
    harness->OpenPage(kYearMonth);
    harness->Month()->setFocus();
    QTest::keyClick(harness->Month(), Qt::Key_Down);
    EXPECT_EQ(harness->Page(), kDay);
    EXPECT_EQ(ShownFirst(), At(2024, 6, 1));

    // The key before has already led back to DAY, so the page and the focus must be set again. One
    // notch then goes from June to July: the month grid still names June, though the kept cell now
    // holds 26 May.
    harness->OpenPage(kYearMonth);
    harness->Month()->setFocus();
    harness->Wheel(harness->Month(), 1);
    EXPECT_EQ(harness->Page(), kDay);
    EXPECT_EQ(ShownFirst(), At(2024, 7, 1));
}

TEST_F(Navigation, YearGridKeysMoveFiveYearsUpOrDownAndOneSideways) {
    harness->OpenPage(kYearMonth);
    StringGrid* year = harness->Year();
    year->setFocus();
    // Up keeps the column, so 2024 becomes 2019, one row of five years earlier. Unlike the month
    // grid, the year grid changes the calendar without leaving its page.
    QTest::keyClick(year, Qt::Key_Up);
    EXPECT_EQ(harness->Page(), kYearMonth);
    EXPECT_EQ(ShownFirst(), At(2019, 5, 1));
    EXPECT_EQ(harness->Selected(), "2019/04/28(Sun)");
    QTest::keyClick(year, Qt::Key_Left);
    EXPECT_EQ(ShownFirst(), At(2018, 5, 1));
    EXPECT_EQ(harness->Selected(), "2018/04/29(Sun)");
    EXPECT_EQ(harness->Page(), kYearMonth);
}

TEST_F(Navigation, CalendarKeysAndWheelNeverReachTheHeaderAndSelectEachNewDay) {
    StringGrid* calendar = harness->Calendar();
    calendar->setFocus();
    // Row 1 is the highest that can be selected, so Up has nowhere to go from there.
    QTest::keyClick(calendar, Qt::Key_Up);
    EXPECT_EQ(calendar->Row(), 1);
    QTest::keyClick(calendar, Qt::Key_Down);
    EXPECT_EQ(harness->Selected(), "2024/05/05(Sun)");
    QTest::keyClick(calendar, Qt::Key_Right);
    EXPECT_EQ(harness->Selected(), "2024/05/06(Mon)");
    harness->Wheel(calendar, 2);
    EXPECT_EQ(harness->Selected(), "2024/05/20(Mon)");
    // Nine notches up from row 4 would end far above the grid; the move stops at row 1 and keeps
    // column 1, which is 29 April.
    harness->Wheel(calendar, -9);
    EXPECT_EQ(calendar->Row(), 1);
    EXPECT_EQ(harness->Selected(), "2024/04/29(Mon)");
}

TEST_F(Navigation, DraggingSelectsOnlyTheCellUnderTheReleaseOnce) {
    StringGrid* calendar = harness->Calendar();
    // Press on 6 May, release on 22 May. The highlight moves with the pointer, but the date is
    // taken at the release, so neither the pressed day nor one on the way is ever written.
    QTest::mousePress(calendar, Qt::LeftButton, {}, calendar->CellRect(1, 2).center());
    QTest::mouseMove(calendar, calendar->CellRect(3, 4).center());
    EXPECT_EQ(calendar->Col(), 3) << "the highlight follows the pointer";
    EXPECT_EQ(calendar->Row(), 4);
    EXPECT_EQ(harness->Selected(), "2024/04/28(Sun)") << "no text before the release";
    QTest::mouseRelease(calendar, Qt::LeftButton, {}, calendar->CellRect(3, 4).center());
    EXPECT_EQ(harness->Selected(), "2024/05/22(Wed)");
}

TEST_F(Navigation, HoldingTheButtonOverTheHeaderWalksUpToTheFirstWeek) {
    StringGrid* calendar = harness->Calendar();
    QTest::mousePress(calendar, Qt::LeftButton, {}, calendar->CellRect(2, 4).center());
    QTest::mouseMove(calendar, calendar->CellRect(2, 0).center());
    // From row 4 to row 1 takes three steps, about 180 ms, so 400 ms leaves room for a slow
    // machine and for further steps that must not enter the header.
    QTest::qWait(400);  // the grid steps one row every 60 ms while the pointer is outside
    EXPECT_EQ(calendar->Row(), 1);
    QTest::mouseRelease(calendar, Qt::LeftButton, {}, calendar->CellRect(2, 0).center());
    EXPECT_EQ(harness->Selected(), "2024/04/30(Tue)");
}

TEST_F(Navigation, ThePageButtonsReachEveryPage) {
    // The window starts on DAY, so with this order every click changes the page and the last one
    // comes back to it.
    for (const int page : {0, 2, 1}) {
        harness->OpenPage(page);
        EXPECT_EQ(harness->Page(), page);
    }
}

}  // namespace
}  // namespace youbi
