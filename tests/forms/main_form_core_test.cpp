// The main window's behaviour without a window: start-up, the grids' clicks and where they
// leave the pages, the calendar and the selected date; the five texts, the options, the
// clipboard, typed and pasted dates, and when the values are kept.
#include "forms/main_form_core.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calendar/month_grid.h"
#include "forms/support/japanese_locale.h"
#include "forms/support/recording_view.h"
#include "forms/year_cells.h"
#include "text/integer_text.h"

namespace youbi {
namespace {

using testing::At;
using testing::MemoryStore;
using testing::RecordingView;

// The sign is dropped so that the number can be compared with a date whether or not the cell
// belongs to the month shown. Text that is no integer gives 0.
DateTime Serial(const std::string& cellText) {
    return static_cast<DateTime>(std::abs(ParseIntegerOr(cellText, 0)));
}

// A created window on a pinned clock.
struct Window {
    // The core reads the time through the shared pointer, so a test moves the clock by assigning
    // to *clock, without any call on the core. FormCreate runs here, which means a store has to be
    // filled before the Window is built.
    explicit Window(DateTime now, std::shared_ptr<MemoryStore> kept = nullptr)
        : clock(std::make_shared<DateTime>(now)),
          store(std::move(kept)),
          core(
              view, [reading = clock] { return *reading; }, store) {
        core.FormCreate();
    }

    const MainFormState& State() const { return core.State(); }
    std::string Selected() const { return State().texts[0]; }
    // The month the calendar shows: the one whose first day is a positive serial in row 1.
    DateTime ShownFirst() const {
        // Row 1 is enough: it runs from Sunday to Saturday and always contains the first of the
        // month, so the first cell that is inside the month is day 1.
        for (int column = 0; column < 7; ++column) {
            const CalendarDay day = core.CalendarModel().DayAt(column, 1);
            if (day.inShownMonth) {
                return day.serial;
            }
        }
        return 0;
    }
    void ClickDay(int column, int row) { core.GridClick(FormGrid::Calendar, {column, row}); }
    // This follows the user's path: the YEAR/MONTH page, then a click in the month grid, whose
    // single column counts rows from 0, so May is row 4. The click is expected to lead back to
    // DAY.
    void ChooseMonth(int month) {
        core.PageChosen(FormPage::YearMonth);
        core.GridClick(FormGrid::Month, {0, month - 1});
    }
    // ASSERT_TRUE returns from this helper alone. For a year without a cell the failure is
    // recorded, nothing is clicked, and the calling test goes on.
    void ChooseYear(int year) {
        std::int32_t column = 0;
        std::int32_t row = 0;
        ASSERT_TRUE(YearToCell(year, column, row));
        core.PageChosen(FormPage::YearMonth);
        core.GridClick(FormGrid::Year, {column, row});
    }

    // The order of these members matters. The core is built last, from the clock, the view and the
    // store, and is destroyed first, so the write it makes while being destroyed still finds the
    // view and the store alive.
    std::shared_ptr<DateTime> clock;
    RecordingView view;
    std::shared_ptr<MemoryStore> store;
    TMainFormCore core;
};

struct StartRow {
    const char* why;
    DateTime clock;
    // Column first, then row. The grid has five years to a row from 1980 on: 2024 is 44 years
    // later, and 44 = 8 * 5 + 4 gives column 4, row 8.
    GridCell yearCell;
    // Counted from 0, so September is 8.
    int monthRow;
    DateTime firstCell;     // the day in the calendar's column 0, row 1
    DateTime firstOfShown;  // the first of the month the calendar shows
    const char* label1;     // the selected date through "yyyy'/'mm'/'dd'('aaa')'"
};

// The leading :: is needed, since inside youbi the plain name testing means youbi::testing and not
// GoogleTest's namespace.
class StartUp : public testing::JapaneseLocaleTest,
                public ::testing::WithParamInterface<StartRow> {};

TEST_P(StartUp, SelectsTheCalendarsFirstDayCell) {
    const StartRow& row = GetParam();
    Window window(row.clock);
    const MainFormState& state = window.State();

    EXPECT_EQ(state.page, FormPage::Day);
    EXPECT_EQ(state.yearCell, row.yearCell);
    EXPECT_EQ(state.monthRow, row.monthRow);
    EXPECT_EQ(state.calendarCell, (GridCell{0, 1}));
    EXPECT_FALSE(state.eraYears);
    EXPECT_EQ(state.selectedDate, row.firstCell);
    EXPECT_EQ(window.ShownFirst(), row.firstOfShown);
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(window.core.CalendarCellText(column, 0), HeaderDayNames[column]);
    }
    EXPECT_EQ(window.Selected(), row.label1);
    EXPECT_EQ(window.view.texts, state.texts) << "the view shows what the core holds";
    // The grids' current cells on screen are those of the state, whether they moved or not.
    const GridCell year = window.view.current[0].value_or(GridCell{0, 0});
    // The view has a current cell only for a grid that the core has moved. For January 1980
    // nothing moves, so a missing value is read as {0, 0}, the cell a grid starts on.
    EXPECT_EQ(year, row.yearCell);
    EXPECT_EQ(window.view.current[1].value_or(GridCell{0, 0}).row, row.monthRow);
}

// Years outside 1980 to 2039 have no cell, so the year grid stays on {0, 0}. June 2045 still moves
// the month grid to row 5, which lays out June of the year in that cell, 1980. January 2041 moves
// neither grid, so nothing replaces the calendar of the clock's own month, and it begins on 30
// December 2040.
INSTANTIATE_TEST_SUITE_P(
    Clocks, StartUp,
    ::testing::Values(StartRow{"MonthBeginningOnSunday",
                               At(2024, 9, 15, 0.4),
                               {4, 8},
                               8,
                               At(2024, 9, 1),
                               At(2024, 9, 1),
                               "2024/09/01(Sun)"},
                      StartRow{"OrdinaryMonthSelectsPreviousMonthsLastSunday",
                               At(2024, 5, 26, 0.9),
                               {4, 8},
                               4,
                               At(2024, 4, 28),
                               At(2024, 5, 1),
                               "2024/04/28(Sun)"},
                      StartRow{"PassesThroughIntermediateMonthsAndEndsOnTheClocksMonth",
                               At(2017, 8, 10),
                               {2, 7},
                               7,
                               At(2017, 7, 30),
                               At(2017, 8, 1),
                               "2017/07/30(Sun)"},
                      StartRow{"January1980MovesNothing",
                               At(1980, 1, 15, 0.5),
                               {0, 0},
                               0,
                               At(1979, 12, 30),
                               At(1980, 1, 1),
                               "1979/12/30(Sun)"},
                      StartRow{"AfterTheGridShowsThatMonthOf1980",
                               At(2045, 6, 10),
                               {0, 0},
                               5,
                               At(1980, 6, 1),
                               At(1980, 6, 1),
                               "1980/06/01(Sun)"},
                      StartRow{"BeforeTheGridShowsThatMonthOf1980",
                               At(1975, 3, 5),
                               {0, 0},
                               2,
                               At(1980, 2, 24),
                               At(1980, 3, 1),
                               "1980/02/24(Sun)"},
                      StartRow{"AfterTheGridInJanuaryKeepsTheClocksMonth",
                               At(2041, 1, 20),
                               {0, 0},
                               0,
                               At(2040, 12, 30),
                               At(2041, 1, 1),
                               "2040/12/30(Sun)"},
                      StartRow{"LastYearOfTheGrid",
                               At(2039, 12, 31, 0.99),
                               {4, 11},
                               11,
                               At(2039, 11, 27),
                               At(2039, 12, 1),
                               "2039/11/27(Sun)"}),
    [](const ::testing::TestParamInfo<StartRow>& info) { return std::string(info.param.why); });

// May 2024 starts on a Wednesday: the calendar runs from Sunday 28 April (column 0, row 1)
// to Saturday 8 June (column 6, row 6). Start-up selects 28 April.
class Navigation : public testing::JapaneseLocaleTest {
  protected:
    void SetUp() override {
        testing::JapaneseLocaleTest::SetUp();
        // A skip in the base SetUp returns from that function only, so this one would go on. The
        // window is built only when the Japanese locale is really in place, because its texts
        // depend on it.
        if (!IsSkipped()) {
            window = std::make_unique<Window>(At(2024, 5, 15, 0.5));
        }
    }
    std::unique_ptr<Window> window;
};

// The cell in column 3, row 3 lies 2 * 7 + 3 = 17 days after 28 April, which is 15 May. Choosing
// May again must keep that selection, and the unchanged count of cell writes shows that the
// calendar was not laid out a second time.
TEST_F(Navigation, ChoosingTheMonthAlreadyShownRewritesNothingButReturnsToDay) {
    window->ClickDay(3, 3);
    ASSERT_EQ(window->Selected(), "2024/05/15(Wed)");
    const int writes = window->view.calendarCellWrites;
    window->ChooseMonth(5);
    EXPECT_EQ(window->State().page, FormPage::Day);
    EXPECT_EQ(window->view.page, FormPage::Day);
    EXPECT_EQ(window->Selected(), "2024/05/15(Wed)");
    EXPECT_EQ(window->view.calendarCellWrites, writes);
}

// Clicking a grey day moves the month grid to that day's month but does not lay out the calendar.
// April then counts as chosen already, so choosing it changes nothing. Going to June and back
// makes it a real change, and only then is April laid out.
TEST_F(Navigation, AGreyDayMakesItsMonthAlreadyChosenUntilAnotherMonthIsPicked) {
    window->ClickDay(0, 1);  // 28 April, grey
    window->ChooseMonth(4);
    EXPECT_EQ(window->ShownFirst(), At(2024, 5, 1)) << "the calendar stays on May";
    EXPECT_EQ(window->State().monthRow, 3) << "while the month grid names April";
    EXPECT_EQ(window->Selected(), "2024/04/28(Sun)");

    window->ChooseMonth(6);
    window->ChooseMonth(4);
    EXPECT_EQ(window->ShownFirst(), At(2024, 4, 1));
}

// What is kept is the cell and not the day number. Column 4, row 3 is 18 days after the first
// cell: with July 2024 starting at 30 June, that is 18 July. With column 0, row 1 the same rule
// ends outside the chosen month.
TEST_F(Navigation, AnotherMonthKeepsThePositionWhichMayNameAGreyDay) {
    window->ClickDay(4, 3);  // Thursday 16 May
    window->ChooseMonth(7);
    EXPECT_EQ(window->State().calendarCell, (GridCell{4, 3}));
    EXPECT_EQ(window->Selected(), "2024/07/18(Thu)");
    window->ClickDay(0, 1);
    window->ChooseMonth(3);  // March 2024 begins on a Friday: column 0 of row 1 is 25 February
    EXPECT_EQ(window->Selected(), "2024/02/25(Sun)");
}

// May 2017 begins on a Monday, so its first cell is 30 April, and the kept cell, 17 days on, is 17
// May. Unlike a month, a year leaves the page alone, so that a month can be chosen next.
TEST_F(Navigation, AYearRewritesTheCalendarAndStaysOnYearMonth) {
    window->ClickDay(3, 3);
    window->ChooseYear(2017);
    EXPECT_EQ(window->State().page, FormPage::YearMonth);
    EXPECT_EQ(window->ShownFirst(), At(2017, 5, 1));
    EXPECT_EQ(window->Selected(), "2017/05/17(Wed)");
    EXPECT_TRUE(window->view.pages.size() == 1) << "no page was shown after start-up";
}

// The page change on a right click hangs on the release of the button and not on the cell under
// it. A header click that selects nothing must therefore not stop the release that follows it.
TEST_F(Navigation, TheHeaderRowSelectsNothingButItsRightClickStillLeadsToYearMonth) {
    window->ClickDay(3, 3);
    window->core.GridClick(FormGrid::Calendar, {2, 0});
    EXPECT_EQ(window->Selected(), "2024/05/15(Wed)");
    EXPECT_EQ(window->State().calendarCell, (GridCell{3, 3}));
    window->core.GridMouseUp(FormGrid::Calendar, FormMouseButton::Right);
    EXPECT_EQ(window->view.page, FormPage::YearMonth);
}

TEST_F(Navigation, RightAndOtherButtonsAndTheMenuKeyOnEachGrid) {
    struct Row {
        const char* why;
        FormGrid grid;
        FormMouseButton button;
        // When this is true the row goes through GridContextKey and its button is not used.
        bool contextKey;
        FormPage page;  // after it, from DAY
        bool eraYears;
    };
    for (const Row& row : {
             Row{"a right click on the calendar leads to YEAR/MONTH", FormGrid::Calendar,
                 FormMouseButton::Right, false, FormPage::YearMonth, false},
             Row{"the menu key on the calendar does the same", FormGrid::Calendar,
                 FormMouseButton::Right, true, FormPage::YearMonth, false},
             Row{"a middle click on the calendar does nothing", FormGrid::Calendar,
                 FormMouseButton::Middle, false, FormPage::Day, false},
             Row{"a left release alone does nothing", FormGrid::Calendar, FormMouseButton::Left,
                 false, FormPage::Day, false},
             Row{"a right click on the month grid does nothing", FormGrid::Month,
                 FormMouseButton::Right, false, FormPage::Day, false},
             Row{"nor does the menu key there", FormGrid::Month, FormMouseButton::Right, true,
                 FormPage::Day, false},
             Row{"a right click on the year grid switches to era years", FormGrid::Year,
                 FormMouseButton::Right, false, FormPage::Day, true},
             Row{"the menu key on the year grid does the same", FormGrid::Year,
                 FormMouseButton::Right, true, FormPage::Day, true},
             Row{"a middle click on the year grid does not", FormGrid::Year,
                 FormMouseButton::Middle, false, FormPage::Day, false},
         }) {
        SCOPED_TRACE(row.why);
        // Each row needs a window of its own, because the page and the era switch would carry over
        // to the next row.
        Window fresh(At(2024, 5, 15, 0.5));
        const DateTime selected = fresh.State().selectedDate;
        if (row.contextKey) {
            fresh.core.GridContextKey(row.grid);
        } else {
            fresh.core.GridMouseUp(row.grid, row.button);
        }
        EXPECT_EQ(fresh.State().page, row.page);
        EXPECT_EQ(fresh.State().eraYears, row.eraYears);
        EXPECT_EQ(fresh.State().selectedDate, selected) << "no button selects anything";
    }
}

// Two releases bring the years back to where they were, but each must repaint by itself, and at
// once, or the first change would not be seen. The year cell stays on 2024 throughout, as the
// switch changes how years are written and not which one is chosen.
TEST_F(Navigation, EachRightClickOnTheYearGridTogglesAndRepaintsAtOnce) {
    window->core.GridMouseUp(FormGrid::Year, FormMouseButton::Right);
    window->core.GridMouseUp(FormGrid::Year, FormMouseButton::Right);
    EXPECT_FALSE(window->State().eraYears) << "a right double click toggles twice";
    ASSERT_EQ(window->view.repaints.size(), 2u);
    EXPECT_EQ(window->view.repaints[0].grid, FormGrid::Year);
    EXPECT_TRUE(window->view.repaints[0].now);
    EXPECT_EQ(window->State().yearCell, (GridCell{4, 8}));
}

// Shōwa 1 is 1926, so 1980 is Shōwa 55. The cell shows the short form, while the speech spells out
// the era. The bold mark depends on the clock's year and not on the text, so it is the same in
// both modes.
TEST_F(Navigation, EraModeChangesTheYearCellsTextAndSpeech) {
    EXPECT_EQ(window->core.Look(FormGrid::Year, 0, 0, false).text, "1980");
    window->core.GridMouseUp(FormGrid::Year, FormMouseButton::Right);
    EXPECT_EQ(window->core.Look(FormGrid::Year, 0, 0, false).text, "昭55");
    EXPECT_EQ(window->core.Speech(FormGrid::Year, 0, 0), "昭和55年");
    EXPECT_TRUE(window->core.Look(FormGrid::Year, 4, 8, false).bold) << "2024, the clock's";
}

// A page the user chooses is only noted in the state. The one entry in the view's list comes from
// start-up; a second one would mean that the core answers the user's own page change by showing a
// page again.
TEST_F(Navigation, ThePageButtonsReachEveryPageWithoutTheCoreShowingOne) {
    for (FormPage page : {FormPage::Config, FormPage::YearMonth, FormPage::Day}) {
        window->core.PageChosen(page);
        EXPECT_EQ(window->State().page, page);
    }
    EXPECT_EQ(window->view.pages.size(), 1u);
}

// What each cell looks like on 15 May 2024: May's calendar with 28 April selected.
class CellLooks : public Navigation {
  protected:
    // Whether the cell is selected is passed in and not taken from the state, so a test can ask
    // for both looks of one cell without clicking.
    CellLook Day(int column, int row, bool selected = false) const {
        return window->core.Look(FormGrid::Calendar, column, row, selected);
    }
};

// The rows also settle which rule wins. 28 April is a Sunday but grey, so belonging to another
// month goes before the weekday's colour. Friday 3 May is red for the holiday alone. Selection
// changes the background and leaves the text colour. Days below 10 are padded to two characters,
// as in " 1".
TEST_F(CellLooks, TheCalendarsColoursAndWeights) {
    struct Row {
        const char* why;
        int column, row;
        bool selected;
        CellColour background, text;
        bool bold;
        const char* shown;
    };
    for (const Row& row : {
             Row{"the header is grey with the window's text", 0, 0, false, CellColour::Gray,
                 CellColour::WindowText, false, "SUN"},
             Row{"a neighbouring month's Sunday is grey text", 0, 1, false, CellColour::Window,
                 CellColour::GrayText, false, "28"},
             Row{"selected, it keeps its colour on sky blue", 0, 1, true, CellColour::SkyBlue,
                 CellColour::GrayText, false, "28"},
             Row{"a Wednesday", 3, 1, false, CellColour::Window, CellColour::WindowText, false,
                 " 1"},
             Row{"a holiday in the week is red", 5, 1, false, CellColour::Window, CellColour::Red,
                 false, " 3"},
             Row{"a Saturday is blue", 6, 2, false, CellColour::Window, CellColour::Blue, false,
                 "11"},
             Row{"today is bold", 3, 3, false, CellColour::Window, CellColour::WindowText, true,
                 "15"},
         }) {
        SCOPED_TRACE(row.why);
        const CellLook look = Day(row.column, row.row, row.selected);
        EXPECT_EQ(look.background, row.background);
        EXPECT_EQ(look.textColour, row.text);
        EXPECT_EQ(look.bold, row.bold);
        EXPECT_EQ(look.text, row.shown);
    }
}

// Nothing tells the core that the day has changed: the clock is read when a cell is looked at. The
// mark moves from column 3 to column 4 of row 3, that is, from 15 to 16 May.
TEST_F(CellLooks, TodaysMarkFollowsTheClockAtTheNextLook) {
    *window->clock = At(2024, 5, 16, 0.1);
    EXPECT_FALSE(Day(3, 3).bold);
    EXPECT_TRUE(Day(4, 3).bold);
    EXPECT_TRUE(window->core.Look(FormGrid::Month, 0, 4, false).bold) << "May, any year";
    EXPECT_TRUE(window->core.Look(FormGrid::Year, 4, 8, false).bold) << "2024";
    // Column 3, row 8 is 43 years after 1980, so 2023.
    EXPECT_FALSE(window->core.Look(FormGrid::Year, 3, 8, false).bold);
}

// A day cell says its full date and weekday, and after them the word for a holiday and its name if
// there is one. 28 April is grey in this calendar and still says its own month. Header cells say
// the weekday, and month rows count from 0, so row 11 is December.
TEST_F(CellLooks, CellsSayTheirDateWeekdayAndHoliday) {
    EXPECT_EQ(window->core.Speech(FormGrid::Calendar, 5, 1), "2024年5月3日 金曜日 祝日 憲法記念日");
    EXPECT_EQ(window->core.Speech(FormGrid::Calendar, 0, 1), "2024年4月28日 日曜日");
    EXPECT_EQ(window->core.Speech(FormGrid::Calendar, 0, 0), "日曜日");
    EXPECT_EQ(window->core.Speech(FormGrid::Month, 0, 11), "12月");
    EXPECT_EQ(window->core.Speech(FormGrid::Year, 0, 0), "1980年");
    window->core.CheckToggled(FormCheck::ShowHolidays, false);
    EXPECT_EQ(window->core.Speech(FormGrid::Calendar, 5, 1), "2024年5月3日 金曜日")
        << "without holidays the calendar knows none";
}

class DateTexts : public Navigation {};

// The quoted part of the pattern is literal, so a&&b reaches the clipboard with both ampersands,
// although a caption could treat them as one. When the clipboard is locked the earlier content
// stays, and the user is told once.
TEST_F(DateTexts, AClickCopiesTheTextExactlyAndALockedClipboardIsReported) {
    window->core.PatternChanged(1, "'a&&b'yyyy");
    window->core.DateTextClicked(1);
    EXPECT_EQ(window->view.clipboard, "a&&b2024") << "the text as the pattern language made it";
    EXPECT_TRUE(window->view.messages.empty());

    window->view.clipboardLocked = true;
    window->core.DateTextClicked(0);
    EXPECT_EQ(window->view.clipboard, "a&&b2024");
    ASSERT_EQ(window->view.messages.size(), 1u);
    EXPECT_EQ(window->view.messages[0], "クリップボードを開くことができません");
}

TEST_F(DateTexts, TypingInOneEditRendersEveryText) {
    window->core.PatternChanged(2, "yyyy");
    EXPECT_EQ(window->view.texts[2], "2024");
    EXPECT_EQ(window->view.texts[0], "2024/04/28(Sun)");
    // The short date is read from the window and not written out here, so the check holds whatever
    // short date format the locale has. An empty pattern must give the same text as ddddd.
    window->core.PatternChanged(2, "ddddd");
    const std::string shortDate = window->view.texts[2];
    window->core.PatternChanged(2, "");
    EXPECT_EQ(window->view.texts[2], shortDate) << "the short date, without a time";
}

// Only the names change, not the patterns: the same aaa gives Sun or 日 for 28 April, depending on
// the option.
TEST_F(DateTexts, TheEnglishOptionSwitchesToTheNamesOfStartUp) {
    window->core.CheckToggled(FormCheck::EnglishDayNames, false);
    EXPECT_EQ(window->Selected(), "2024/04/28(日)");
    window->core.CheckToggled(FormCheck::EnglishDayNames, true);
    EXPECT_EQ(window->Selected(), "2024/04/28(Sun)");
}

TEST_F(DateTexts, TheHintOptionSwitchesEveryHint) {
    EXPECT_FALSE(window->view.hints) << "off at start";
    window->core.CheckToggled(FormCheck::ShowHint, true);
    EXPECT_TRUE(window->view.hints);
}

// Switching holidays off works at three places at once: the calendar is repainted, the hint
// becomes empty, and 3 May loses its red. As a Friday it then has the plain text colour.
TEST_F(DateTexts, TheHolidayOptionRepaintsTheCalendarAndDropsHolidayHints) {
    window->ChooseMonth(5);
    // 3 May 2024, Friday: column 5, row 1.
    EXPECT_EQ(window->core.CalendarHint(5, 1), "憲法記念日");
    EXPECT_EQ(window->core.Look(FormGrid::Calendar, 5, 1, false).textColour, CellColour::Red);
    window->core.CheckToggled(FormCheck::ShowHolidays, false);
    EXPECT_EQ(window->view.repaints.back().grid, FormGrid::Calendar);
    EXPECT_EQ(window->core.CalendarHint(5, 1), "");
    EXPECT_EQ(window->core.Look(FormGrid::Calendar, 5, 1, false).textColour,
              CellColour::WindowText);
}

// The reload overwrites the short names that the English option had put in place, so the two drift
// apart until an option is toggled. Changing the second pattern renders all five texts, which is
// why the first one turns Japanese here. Toggling the hint option applies the English names again,
// although that option itself did not change.
TEST_F(DateTexts, ALocaleReloadShowsAtTheNextRenderingAndEnglishComesBackAtTheNextOption) {
    DateLocale() = LoadDateLocaleFor("ja_JP");  // the reload: the locale's own short names
    window->core.LocaleChanged();
    EXPECT_EQ(window->Selected(), "2024/04/28(Sun)") << "the reload renders nothing";
    window->core.PatternChanged(1, "aaa");
    EXPECT_EQ(window->Selected(), "2024/04/28(日)") << "the next rendering shows the locale's";
    window->core.CheckToggled(FormCheck::ShowHint, true);
    EXPECT_EQ(window->Selected(), "2024/04/28(Sun)") << "either option applies both";
}

// The core keeps the names it found at start-up and puts those back. A name changed in the locale
// afterwards is lost when the option is unchecked, so 日 appears and not X.
TEST_F(DateTexts, UncheckingRestoresTheNamesOfStartUpNotTheLocalesOfNow) {
    DateLocale().ShortWeekdayNames[1] = "X";
    window->core.LocaleChanged();
    window->core.CheckToggled(FormCheck::EnglishDayNames, false);
    EXPECT_EQ(window->Selected(), "2024/04/28(日)");
}

TEST_F(DateTexts, TheVersionButtonOpensTheInformationWindow) {
    window->core.VersionClicked();
    EXPECT_EQ(window->view.infoWindows, 1);
}

class DateInput : public Navigation {
  protected:
    // The shortcut counts as handled whether or not the text is a date, so the rejection tests use
    // this helper too. The false says that no pattern edit has the focus.
    void Paste(const std::string& text) {
        window->view.clipboard = text;
        EXPECT_TRUE(window->core.ShortcutPressed(FormShortcut::PasteDate, false));
    }
    // Checks that the grids, the selected date, the page and the view agree on one day. It is a
    // helper with an ASSERT, so a year without a cell ends the helper but not the test.
    void ExpectShown(int year, int month, int day) {
        std::int32_t column = 0;
        std::int32_t row = 0;
        ASSERT_TRUE(YearToCell(year, column, row));
        const MainFormState& state = window->State();
        EXPECT_EQ(state.yearCell, (GridCell{column, row}));
        EXPECT_EQ(state.monthRow, month - 1);
        EXPECT_EQ(state.selectedDate, At(year, month, day));
        EXPECT_TRUE(window->core.CalendarModel()
                        .DayAt(state.calendarCell.column, state.calendarCell.row)
                        .inShownMonth)
            << "a day of the month shown, not a grey one";
        EXPECT_EQ(state.page, FormPage::Day);
        EXPECT_EQ(window->view.page, FormPage::Day);
        EXPECT_EQ(window->view.current[2], state.calendarCell) << "the view's cell moved too";
    }
};

// The rows cover era names and initials, full-width digits, surrounding spaces and line ends, and
// both ends of the range, 1980/1/1 and 2039/12/31. 令和元年 is the first year of Reiwa, 2019, and
// H1.1.8 is 8 January 1989. A weekday in brackets is accepted when it fits the date, as 土 does for
// the last day of 2039.
TEST_F(DateInput, APastedDateInEveryFormSelectsItsDay) {
    struct Row {
        const char* text;
        int year, month, day;
        const char* text1;
    };
    for (const Row& row : {Row{"2024-05-06", 2024, 5, 6, "2024/05/06(Mon)"},
                           Row{"令和元年5月1日", 2019, 5, 1, "2019/05/01(Wed)"},
                           Row{"H1.1.8", 1989, 1, 8, "1989/01/08(Sun)"},
                           Row{"  ２０３９年１２月３１日（土）\n", 2039, 12, 31, "2039/12/31(Sat)"},
                           Row{"　2024/5/6　", 2024, 5, 6, "2024/05/06(Mon)"},
                           Row{"1980/1/1", 1980, 1, 1, "1980/01/01(Tue)"}}) {
        SCOPED_TRACE(row.text);
        // Leaving DAY before each paste makes the return to it part of what is checked.
        window->core.PageChosen(FormPage::YearMonth);
        Paste(row.text);
        ExpectShown(row.year, row.month, row.day);
        EXPECT_EQ(window->Selected(), row.text1);
    }
    EXPECT_TRUE(window->view.messages.empty());
}

// The click has already moved the month grid to June while the calendar still shows May, so
// choosing June as a month would change nothing. The paste must lay out June all the same. June
// 2024 begins on a Saturday, so its first day stands in column 6, row 1.
TEST_F(DateInput, ADayShownGreyIsShownInItsOwnMonth) {
    window->ClickDay(6, 6);  // Saturday 8 June, grey in May
    Paste("2024/6/3");
    ExpectShown(2024, 6, 3);
    EXPECT_EQ(Serial(window->core.CalendarCellText(6, 1)), At(2024, 6, 1)) << "June is laid out";
}

TEST_F(DateInput, AnythingElseSaysWhyAndChangesNothing) {
    // The rows hold bare pointers, so the long string must outlive the loop. It begins with a
    // valid date, which shows that the length alone is enough to refuse it.
    static const std::string kDocument = "2024/5/6 " + std::string(4'000'000, 'x');
    struct Row {
        const char* text;
        const char* message;
    };
    // Selecting 15 May first makes the state differ from that of start-up, so a refusal that reset
    // the window would be noticed.
    window->ClickDay(3, 3);
    // This is a copy, although State returns a reference, so later changes in the core do not
    // reach it.
    const MainFormState before = window->State();
    for (const Row& row :
         {Row{"2024/5/7(月)", "2024/5/7 は火曜日です"},
          Row{"2040/1/1",
              "2040年1月1日は選べません（1980年から2039年までの日付を指定してください）"},
          Row{" \n", "クリップボードに日付の文字列がありません"},
          Row{kDocument.c_str(), "日付としては長すぎます"}}) {
        SCOPED_TRACE(row.text);
        window->view.messages.clear();
        Paste(row.text);
        ASSERT_EQ(window->view.messages.size(), 1u);
        EXPECT_EQ(window->view.messages[0], row.message);
        EXPECT_EQ(window->State().selectedDate, before.selectedDate);
        EXPECT_EQ(window->State().yearCell, before.yearCell);
        EXPECT_EQ(window->State().monthRow, before.monthRow);
        EXPECT_EQ(window->State().calendarCell, before.calendarCell);
        EXPECT_EQ(window->State().texts, before.texts);
    }
}

// What the user pasted comes back in the message with its controls written out, so that a
// bidirectional override cannot turn the message round nor a line break split it.
TEST_F(DateInput, OutsideTextInAMessageHasItsControlsWrittenOut) {
    struct Row {
        const char* pasted;
        const char* message;
    };
    for (const Row& row : {
             Row{"2024/5/6(\u202E月)", "「\\u{202e}月」は曜日として読めません"},
             Row{"2024/5/6(月\u2028)", "「月\\u{2028}」は曜日として読めません"},
             Row{"2024年\r5月6日(火)", "2024年\\r5月6日 は月曜日です"},
         }) {
        SCOPED_TRACE(row.pasted);
        window->view.messages.clear();
        Paste(row.pasted);
        ASSERT_EQ(window->view.messages.size(), 1u);
        EXPECT_EQ(window->view.messages[0], row.message);
    }
}

// False means not handled, so the edit can do its own paste. The clipboard holds a valid date
// here, which shows that the focus decides and not the text.
TEST_F(DateInput, CtrlVInAPatternEditIsTheEditsOwn) {
    window->view.clipboard = "2024/6/3";
    EXPECT_FALSE(window->core.ShortcutPressed(FormShortcut::PasteDate, true));
    EXPECT_EQ(window->Selected(), "2024/04/28(Sun)");
}

// Entering a date works with the focus in a pattern edit too, unlike pasting one. The view notes
// the text each prompt opens with: an empty one first, then the refused 2024年2月30日. R6.2.29 is
// Reiwa 6, 2024, a leap year, so it is accepted and no third prompt follows.
TEST_F(DateInput, ATypedDateSelectsItsDayAndABadOneComesBackForCorrection) {
    EXPECT_TRUE(window->core.ShortcutPressed(FormShortcut::EnterDate, true));
    ASSERT_EQ(window->view.entries, (std::vector<std::string>{""}));
    window->core.DateEntered("2024年2月30日");
    ASSERT_EQ(window->view.messages.size(), 1u);
    EXPECT_EQ(window->view.messages[0],
              "2024年2月30日 という日はありません（2024年2月は29日までです）");
    EXPECT_EQ(window->view.entries.back(), "2024年2月30日") << "the typed text comes back";
    window->core.DateEntered("R6.2.29");
    ExpectShown(2024, 2, 29);
    EXPECT_EQ(window->view.entries.size(), 2u);
}

class KeptValues : public testing::JapaneseLocaleTest {};

// Both a change and the close come without a store here, so neither may rely on having one.
TEST_F(KeptValues, WithoutAStoreNothingIsKeptAndNoTimerRuns) {
    Window window(At(2024, 5, 15));
    window.core.PatternChanged(0, "yyyy");
    window.core.FormClose();
    EXPECT_EQ(window.view.timerStarts, 0);
}

TEST_F(KeptValues, TheKeptValuesStartTheWindowAndReachItsControls) {
    auto store = std::make_shared<MemoryStore>();
    FormValues kept = DefaultFormValues();
    kept.patterns[0] = "yyyy";
    kept.englishDayNames = false;
    // The values have to be in the store before the Window is built, because its constructor
    // already runs FormCreate.
    store->held = kept;
    Window window(At(2024, 5, 15), store);
    EXPECT_EQ(window.view.edits[0], "yyyy");
    EXPECT_FALSE(window.view.checks.at(FormCheck::EnglishDayNames));
    EXPECT_TRUE(window.view.checks.at(FormCheck::ShowHolidays));
    EXPECT_EQ(window.Selected(), "2024");
    // The last text still has its default pattern, so it shows that the kept option reaches more
    // than the first edit: the weekday is 日, and 2024 is Reiwa 6.
    EXPECT_EQ(window.State().texts[4], "令6.4.28(日)");
    EXPECT_TRUE(store->writes.empty()) << "starting writes nothing";
}

// The view only records timers, so the test fires them itself. Three changes start the wait three
// times but touch two values, since y and yy are the same edit and the later text wins. A write
// names just the changed values, and once it succeeds nothing is left to write, so the first close
// adds none. The second close writes at once and stops the timer.
TEST_F(KeptValues, ABurstIsOneWriteWhenTheTimerFiresAndTheCloseWritesWhatWaits) {
    auto store = std::make_shared<MemoryStore>();
    Window window(At(2024, 5, 15), store);
    window.core.PatternChanged(0, "y");
    window.core.PatternChanged(0, "yy");
    window.core.CheckToggled(FormCheck::ShowHint, true);
    EXPECT_EQ(window.view.timers.at(FormTimer::SettingsWrite), kSettingsWriteDelayMs);
    EXPECT_EQ(window.view.timerStarts, 3) << "each change starts the wait again";
    EXPECT_TRUE(store->writes.empty());
    window.core.TimerFired(FormTimer::SettingsWrite);
    ASSERT_EQ(store->writes.size(), 1u);
    FormValueSet changed;
    Mark(changed, FormValue::Edit1);
    Mark(changed, FormValue::ShowHint);
    EXPECT_EQ(store->writes[0].changed, changed) << "only what the user changed";
    EXPECT_EQ(store->writes[0].values.patterns[0], "yy");

    window.core.FormClose();
    EXPECT_EQ(store->writes.size(), 1u) << "nothing waits";
    window.core.PatternChanged(4, "d");
    window.core.FormClose();
    ASSERT_EQ(store->writes.size(), 2u);
    EXPECT_FALSE(window.view.TimerRunning(FormTimer::SettingsWrite));
}

// A failed write does not clear what has changed: the second write carries Edit1 and Edit2
// together. The message comes with the first failure only, or a full disk would bring one after
// every change.
TEST_F(KeptValues, AStoreThatFailsIsReportedOnceAndTriedAgainAtTheNextChange) {
    auto store = std::make_shared<MemoryStore>();
    store->failure = "Permission denied";
    Window window(At(2024, 5, 15), store);
    window.core.PatternChanged(0, "y");
    window.core.TimerFired(FormTimer::SettingsWrite);
    window.core.PatternChanged(1, "m");
    window.core.TimerFired(FormTimer::SettingsWrite);
    ASSERT_EQ(window.view.messages.size(), 1u);
    EXPECT_EQ(window.view.messages[0],
              "設定を保存できません。変更はこのウィンドウを閉じるまで有効です。\n\n"
              "Permission denied");
    ASSERT_EQ(store->writes.size(), 2u);
    EXPECT_EQ(store->writes[1].changed.count(), 2u) << "the first change still waits";
    EXPECT_EQ(window.State().values.patterns[0], "y") << "the window keeps the values";
}

// A busy store is treated as a delay and not as a failure: the change stays marked, the timer
// starts again with the retry delay, and no message appears. Closing tries once and stays silent
// as well. When the store is free, the third write carries Edit1 from before the close together
// with the hint option set after it.
TEST_F(KeptValues, WhileAnotherWindowWritesTheWriteIsTriedAgainFromTheTimer) {
    auto store = std::make_shared<MemoryStore>();
    store->busy = true;
    Window window(At(2024, 5, 15), store);
    window.core.PatternChanged(0, "y");
    window.core.TimerFired(FormTimer::SettingsWrite);
    ASSERT_EQ(store->writes.size(), 1u);
    EXPECT_EQ(store->writes[0].lockWait, kSettingsLockWait) << "the window's thread waits briefly";
    EXPECT_EQ(window.view.timers.at(FormTimer::SettingsWrite), kSettingsRetryDelayMs)
        << "no second try";
    EXPECT_TRUE(window.view.messages.empty()) << "a busy file is no failure";

    window.core.FormClose();
    EXPECT_EQ(store->writes.size(), 2u) << "the close tries once more";
    EXPECT_TRUE(window.view.messages.empty());
    window.core.CheckToggled(FormCheck::ShowHint, true);
    store->busy = false;
    window.core.TimerFired(FormTimer::SettingsWrite);
    ASSERT_EQ(store->writes.size(), 3u);
    EXPECT_EQ(store->writes[2].changed.count(), 2u) << "both changes, with the latest values";
    ASSERT_TRUE(store->held.has_value());
    EXPECT_EQ(store->held->patterns[0], "y");
    EXPECT_TRUE(store->held->showHint);
}

TEST_F(KeptValues, TheLastWriteAfterTheWindowHasGoneMayWaitLonger) {
    auto store = std::make_shared<MemoryStore>();
    {
        // FormClose is not called, so the waiting change is written when the core is destroyed at
        // the end of this block. The test holds the store as well, so it can still be examined
        // afterwards. This last write uses the final lock wait and not the short one used from the
        // timer.
        Window window(At(2024, 5, 15), store);
        window.core.PatternChanged(2, "d");
    }
    ASSERT_EQ(store->writes.size(), 1u);
    EXPECT_EQ(store->writes[0].lockWait, kSettingsFinalLockWait);
}

}  // namespace
}  // namespace youbi
