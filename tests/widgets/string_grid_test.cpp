/*
 * Drives a StringGrid with simulated mouse, key and wheel input and checks which cell becomes
 * current, which signals follow and in what order, and what gets painted. The calendar fixture
 * writes the grid's signals into one log, so that a test can compare the whole sequence, an empty
 * one included. Parameterised fixtures build on it for presses, keys and the wheel. The painting
 * fixture adds a cell handler that records its calls. Tests of shape and cell texts use a bare
 * grid without a window.
 */
#include "widgets/string_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace youbi {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives the log a readable name for the button of a release.
std::string ButtonName(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return "left";
        case Qt::RightButton:
            return "right";
        case Qt::MiddleButton:
            return "middle";
        default:
            return "other";
    }
}

// One call of the draw handler, kept with its arguments so that order, place and state can be
// checked after the paint.
struct DrawCall {
    int column;
    int row;
    QRect rect;
    DrawCellState state;
};

// The calendar grid of the main window (7 × 7 cells of 31 × 18, a header row) at its window
// size, beside a line edit that can take the focus away. Every clicked() and mouseUp() is
// logged in order, clicked() with the current cell it sees.
class CalendarGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(300, 220);
        grid = new StringGrid(&window);
        grid->setObjectName("GridCalendar");
        grid->SetColCount(7);
        grid->SetRowCount(7);
        grid->SetFixedRows(1);
        grid->SetDefaultColWidth(31);
        grid->SetDefaultRowHeight(18);
        // Seven cells and their lines take 7 × 32 = 224 pixels across and 7 × 19 = 133 down. With
        // a border of 1 on both sides that leaves a strip one pixel wide at the right (x = 225)
        // and at the bottom (y = 134), which some tests press or sample.
        grid->setGeometry(0, 0, 227, 136);
        neighbour = new QLineEdit(&window);
        neighbour->setGeometry(0, 150, 100, 24);
        // Connected before a test can add its own handler. Qt calls slots in the order of
        // connection, so the log notes the cell before such a handler moves it.
        QObject::connect(grid, &StringGrid::Clicked,
                         [this] { log.push_back("clicked " + Current()); });
        QObject::connect(grid, &StringGrid::MouseUp,
                         [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint&) {
                             log.push_back("mouseUp " + ButtonName(button));
                         });
        window.show();
        window.activateWindow();
        // A widget has the keyboard focus only in an active window, so the focus checks below
        // would fail without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
        ASSERT_TRUE(grid->hasFocus());
    }

    std::string Current() const {
        return std::to_string(grid->Col()) + "," + std::to_string(grid->Row());
    }
    QPoint centre(int column, int row) const { return grid->CellRect(column, row).center(); }
    // Puts the current cell somewhere without leaving a trace in the log.
    void PlaceAt(int column, int row) {
        // Each setter that changes the cell raises Clicked, hence the clear() at the end. The row
        // must be a body row, as the header row is refused.
        grid->SetCol(column);
        grid->SetRow(row);
        log.clear();
    }
    // Finds the timer by its object name. It has to exist even while no drag is going on, because
    // tests ask an idle grid whether it is active.
    QTimer* DragTimer() const { return grid->findChild<QTimer*>("dragTimer"); }
    // Fires the timer by hand. The direct connection runs the step before Tick returns, so a test
    // can count steps without waiting for the clock.
    void Tick() const { QMetaObject::invokeMethod(DragTimer(), "timeout", Qt::DirectConnection); }

    QWidget window;
    StringGrid* grid = nullptr;
    QLineEdit* neighbour = nullptr;
    std::vector<std::string> log;
};

// The current cell skips the fixed rows: once row 0 is made fixed, the grid's cell goes from row 0
// to row 1 by itself.
TEST(StringGridStartTest, FirstNonFixedCellIsCurrent) {
    StringGrid year;
    year.SetColCount(5);
    year.SetRowCount(12);
    EXPECT_EQ(std::pair(year.Col(), year.Row()), std::pair(0, 0));

    StringGrid calendar;
    calendar.SetColCount(7);
    calendar.SetRowCount(7);
    calendar.SetFixedRows(1);
    EXPECT_EQ(std::pair(calendar.Col(), calendar.Row()), std::pair(0, 1));
}

TEST_F(CalendarGridTest, LeftPressSelectsAtOnceAndReleaseClicksThenMouseUp) {
    // The focus starts elsewhere so that the press has to fetch it.
    neighbour->setFocus();
    QTest::mousePress(grid, Qt::LeftButton, {}, centre(3, 2));
    EXPECT_EQ(Current(), "3,2");
    EXPECT_TRUE(grid->hasFocus());
    // The cell has already moved, but Clicked is held back until the release.
    EXPECT_THAT(log, IsEmpty());
    QTest::mouseRelease(grid, Qt::LeftButton, {}, centre(3, 2));
    EXPECT_THAT(log, ElementsAre("clicked 3,2", "mouseUp left"));
}

// For the mouse, Clicked reports the click and not a change of cell, unlike the keys, which stay
// silent when nothing moves.
TEST_F(CalendarGridTest, ClickOnTheCurrentCellStillClicks) {
    PlaceAt(2, 4);
    QTest::mouseClick(grid, Qt::LeftButton, {}, centre(2, 4));
    EXPECT_THAT(log, ElementsAre("clicked 2,4", "mouseUp left"));
}

// A right click raises no Clicked, but its MouseUp must bring the button, the modifier and the
// point in the grid's own coordinates.
TEST_F(CalendarGridTest, MouseUpCarriesButtonModifiersAndPosition) {
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;
    QPoint position;
    QObject::connect(grid, &StringGrid::MouseUp,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers m, const QPoint& p) {
                         button = b;
                         modifiers = m;
                         position = p;
                     });
    QTest::mouseClick(grid, Qt::RightButton, Qt::ShiftModifier, QPoint(40, 50));
    EXPECT_EQ(button, Qt::RightButton);
    EXPECT_EQ(modifiers, Qt::ShiftModifier);
    EXPECT_EQ(position, QPoint(40, 50));
}

// Presses that must leave the current cell alone and never raise clicked(); their release is
// still reported.
struct QuietPressCase {
    std::string name;
    Qt::MouseButton button;
    QPoint point;

    // GoogleTest prints a parameter through this function, so a failure shows the name of the case
    // and not the raw bytes of the struct.
    friend void PrintTo(const QuietPressCase& c, std::ostream* os) { *os << c.name; }
};

class QuietPressTest : public CalendarGridTest,
                       public ::testing::WithParamInterface<QuietPressCase> {};

// The press still takes the focus, whatever it hits. After that the release is the one entry in
// the log, and no drag may have begun.
TEST_P(QuietPressTest, MovesNothingAndOnlyReportsTheRelease) {
    const QuietPressCase& c = GetParam();
    PlaceAt(4, 3);
    neighbour->setFocus();
    QTest::mousePress(grid, c.button, {}, c.point);
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(Current(), "4,3");
    QTest::mouseRelease(grid, c.button, {}, c.point);
    EXPECT_EQ(Current(), "4,3");
    EXPECT_THAT(log, ElementsAre("mouseUp " + ButtonName(c.button)));
    EXPECT_FALSE(DragTimer()->isActive());
}

// Columns start every 32 pixels and rows every 19, one pixel in from the border. So 2 * 32 + 15 =
// 79 lies in column 2, which covers 65 to 95, and 5 * 19 + 9 = 104 in row 5, which covers 96 to
// 113.
INSTANTIATE_TEST_SUITE_P(
    Presses, QuietPressTest,
    ::testing::Values(QuietPressCase{"LeftOnHeaderCell", Qt::LeftButton, {2 * 32 + 15, 9}},
                      QuietPressCase{"LeftOnStripRightOfCells", Qt::LeftButton, {225, 60}},
                      QuietPressCase{"LeftOnStripBelowCells", Qt::LeftButton, {60, 134}},
                      QuietPressCase{"LeftOnBorder", Qt::LeftButton, {0, 60}},
                      QuietPressCase{"RightOnBodyCell", Qt::RightButton, {1 * 32 + 15, 5 * 19 + 9}},
                      QuietPressCase{
                          "MiddleOnBodyCell", Qt::MiddleButton, {1 * 32 + 15, 5 * 19 + 9}},
                      QuietPressCase{"RightOnHeaderCell", Qt::RightButton, {15, 9}}),
    [](const auto& info) { return info.param.name; });

// The second press of a double click arrives as an event of its own kind. It must neither move the
// cell nor start a drag, so its release adds a mouseUp but no second click, even over another
// cell.
TEST_F(CalendarGridTest, SecondPressOfDoubleClickSelectsNothing) {
    QTest::mousePress(grid, Qt::LeftButton, {}, centre(1, 2));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, centre(1, 2));
    QTest::mouseDClick(grid, Qt::LeftButton, {}, centre(4, 5));
    EXPECT_EQ(Current(), "1,2");
    QTest::mouseRelease(grid, Qt::LeftButton, {}, centre(4, 5));
    EXPECT_EQ(Current(), "1,2");
    EXPECT_THAT(log, ElementsAre("clicked 1,2", "mouseUp left", "mouseUp left"));
}

TEST_F(CalendarGridTest, RightDoubleClickReportsBothReleases) {
    QTest::mouseClick(grid, Qt::RightButton, {}, centre(1, 2));
    QTest::mouseDClick(grid, Qt::RightButton, {}, centre(1, 2));
    // This release accounts for the second entry in the log; the first comes from the full click
    // before it.
    QTest::mouseRelease(grid, Qt::RightButton, {}, centre(1, 2));
    EXPECT_THAT(log, ElementsAre("mouseUp right", "mouseUp right"));
}

// While the pointer is over body cells the current cell follows it directly and the timer stays
// off. However many cells it crosses, there is one click, for the cell where it ends.
TEST_F(CalendarGridTest, DragFollowsThePointerAndClicksOnceAtRelease) {
    QTest::mousePress(grid, Qt::LeftButton, {}, centre(0, 1));
    QTest::mouseMove(grid, centre(2, 3));
    EXPECT_EQ(Current(), "2,3");
    QTest::mouseMove(grid, centre(5, 4));
    EXPECT_EQ(Current(), "5,4");
    EXPECT_FALSE(DragTimer()->isActive());
    EXPECT_THAT(log, IsEmpty());
    QTest::mouseRelease(grid, Qt::LeftButton, {}, centre(5, 4));
    EXPECT_THAT(log, ElementsAre("clicked 5,4", "mouseUp left"));
}

// Over the header there is no cell to follow, so the timer takes over and moves one row per tick
// towards the pointer, from 3 to 2 to 1.
TEST_F(CalendarGridTest, HoldingOverTheHeaderWalksUpOneRowPerTick) {
    EXPECT_FALSE(DragTimer()->isActive()) << "no timer may run while idle";
    QTest::mousePress(grid, Qt::LeftButton, {}, centre(3, 3));
    QTest::mouseMove(grid, centre(3, 0));
    EXPECT_EQ(Current(), "3,3") << "the first step waits for the timer";
    ASSERT_TRUE(DragTimer()->isActive());
    EXPECT_EQ(DragTimer()->interval(), 60);
    Tick();
    EXPECT_EQ(Current(), "3,2");
    Tick();
    EXPECT_EQ(Current(), "3,1");
    // A further tick at the first body row must change nothing, although the pointer is still held
    // over the header.
    Tick();
    EXPECT_EQ(Current(), "3,1") << "the header row is never current";
    EXPECT_THAT(log, IsEmpty());
    QTest::mouseRelease(grid, Qt::LeftButton, {}, centre(3, 0));
    // The release has to stop the timer, or the cell would go on moving with no button held.
    EXPECT_FALSE(DragTimer()->isActive());
    EXPECT_THAT(log, ElementsAre("clicked 3,1", "mouseUp left"));
}

TEST_F(CalendarGridTest, HoldingBeyondACornerWalksDiagonallyToTheEdge) {
    QTest::mousePress(grid, Qt::LeftButton, {}, centre(1, 2));
    // The point lies beyond both the right and the bottom edge of the 227 × 136 grid, so each tick
    // steps the column and the row together.
    QTest::mouseMove(grid, QPoint(400, 300));
    std::vector<std::string> path;
    for (int i = 0; i < 6; ++i) {
        Tick();
        path.push_back(Current());
    }
    // From 1,2 the row reaches its end at 6 on the fourth tick. The column goes on alone to 6 on
    // the fifth, and the sixth tick changes nothing.
    EXPECT_THAT(path, ElementsAre("2,3", "3,4", "4,5", "5,6", "6,6", "6,6"));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_THAT(log, ElementsAre("clicked 6,6", "mouseUp left"));
}

// Once the pointer is back over a cell, the cell under it is taken at once and the stepping ends.
// Otherwise the two ways of moving would work against each other.
TEST_F(CalendarGridTest, ReturningOverTheCellsStopsTheTimer) {
    QTest::mousePress(grid, Qt::LeftButton, {}, centre(3, 3));
    QTest::mouseMove(grid, QPoint(-20, centre(3, 3).y()));
    ASSERT_TRUE(DragTimer()->isActive());
    QTest::mouseMove(grid, centre(5, 5));
    EXPECT_FALSE(DragTimer()->isActive());
    EXPECT_EQ(Current(), "5,5");
    QTest::mouseRelease(grid, Qt::LeftButton, {}, centre(5, 5));
}

// Lets the real timer run in place of Tick. From row 6 to row 1 takes five steps of 60 ms, about
// 300 ms.
TEST_F(CalendarGridTest, TimerStepsOnItsOwnWhileTheButtonIsHeld) {
    QTest::mousePress(grid, Qt::LeftButton, {}, centre(2, 6));
    QTest::mouseMove(grid, centre(2, 0));
    QElapsedTimer deadline;
    deadline.start();
    // The time limit turns a timer that never steps into a failed check instead of an endless
    // loop.
    while (grid->Row() != 1 && deadline.elapsed() < 5000) {
        QTest::qWait(10);
    }
    EXPECT_EQ(Current(), "2,1");
    // Longer than two intervals, time enough for a step onto the header to show if one were made.
    QTest::qWait(150);
    EXPECT_EQ(Current(), "2,1");
    EXPECT_THAT(log, IsEmpty());
    QTest::mouseRelease(grid, Qt::LeftButton, {}, centre(2, 0));
    EXPECT_THAT(log, ElementsAre("clicked 2,1", "mouseUp left"));
}

// Losing the focus drops the drag, so the later release counts as a plain one: it reports mouseUp
// but no click.
TEST_F(CalendarGridTest, LosingTheFocusEndsADragWithoutSelection) {
    QTest::mousePress(grid, Qt::LeftButton, {}, centre(3, 3));
    QTest::mouseMove(grid, centre(3, 0));
    neighbour->setFocus();
    EXPECT_FALSE(DragTimer()->isActive());
    QTest::mouseRelease(grid, Qt::LeftButton, {}, centre(3, 0));
    EXPECT_THAT(log, ElementsAre("mouseUp left"));
}

// Without a release the drag is still open when the next press comes. That press must end it
// first; else the timer would run on and the release over the header would click the old cell.
TEST_F(CalendarGridTest, PressAfterALostReleaseStartsAfresh) {
    QTest::mousePress(grid, Qt::LeftButton, {}, centre(3, 3));
    QTest::mouseMove(grid, centre(3, 0));
    ASSERT_TRUE(DragTimer()->isActive());
    // The release went to another window; the next press lands on the header.
    QTest::mousePress(grid, Qt::LeftButton, {}, centre(5, 0));
    EXPECT_FALSE(DragTimer()->isActive());
    QTest::mouseRelease(grid, Qt::LeftButton, {}, centre(5, 0));
    EXPECT_THAT(log, ElementsAre("mouseUp left"));
}

struct KeyCase {
    std::string name;
    GridCell start;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    GridCell expected;

    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class KeyNavigationTest : public CalendarGridTest, public ::testing::WithParamInterface<KeyCase> {};

// The expected cell also decides the expected log: a key that leads to the cell it started from
// must raise no click, any other exactly one, after the move.
TEST_P(KeyNavigationTest, MovesAndClicksOnlyWhenTheCellChanges) {
    const KeyCase& c = GetParam();
    PlaceAt(c.start.column, c.start.row);
    QTest::keyClick(grid, c.key, c.modifiers);
    const std::string expected =
        std::to_string(c.expected.column) + "," + std::to_string(c.expected.row);
    EXPECT_EQ(Current(), expected);
    if (c.expected == c.start) {
        EXPECT_THAT(log, IsEmpty());
    } else {
        EXPECT_THAT(log, ElementsAre("clicked " + expected));
    }
}

// Body cells run from 0,1 to 6,6, so the upward keys stop at row 1 and Ctrl+Home goes to 0,1. Home
// and End alone stay in their row, and the page keys stay in their column. Shift and the keypad
// flag change nothing about an arrow.
INSTANTIATE_TEST_SUITE_P(
    Calendar, KeyNavigationTest,
    ::testing::Values(
        KeyCase{"LeftMovesOne", {3, 3}, Qt::Key_Left, {}, {2, 3}},
        KeyCase{"LeftStopsAtFirstColumn", {0, 3}, Qt::Key_Left, {}, {0, 3}},
        KeyCase{"RightMovesOne", {3, 3}, Qt::Key_Right, {}, {4, 3}},
        KeyCase{"RightStopsAtLastColumn", {6, 3}, Qt::Key_Right, {}, {6, 3}},
        KeyCase{"UpMovesOne", {3, 3}, Qt::Key_Up, {}, {3, 2}},
        KeyCase{"UpNeverReachesTheHeader", {3, 1}, Qt::Key_Up, {}, {3, 1}},
        KeyCase{"DownMovesOne", {3, 3}, Qt::Key_Down, {}, {3, 4}},
        KeyCase{"DownStopsAtLastRow", {3, 6}, Qt::Key_Down, {}, {3, 6}},
        KeyCase{"HomeGoesToFirstColumnOfTheRow", {4, 5}, Qt::Key_Home, {}, {0, 5}},
        KeyCase{"EndGoesToLastColumnOfTheRow", {2, 5}, Qt::Key_End, {}, {6, 5}},
        KeyCase{"HomeInFirstColumnStays", {0, 5}, Qt::Key_Home, {}, {0, 5}},
        KeyCase{"CtrlHomeGoesToFirstBodyCell", {4, 5}, Qt::Key_Home, Qt::ControlModifier, {0, 1}},
        KeyCase{"CtrlEndGoesToLastCell", {2, 2}, Qt::Key_End, Qt::ControlModifier, {6, 6}},
        KeyCase{"PageUpGoesToFirstBodyRow", {4, 5}, Qt::Key_PageUp, {}, {4, 1}},
        KeyCase{"PageDownGoesToLastRow", {4, 2}, Qt::Key_PageDown, {}, {4, 6}},
        KeyCase{"ShiftArrowMovesLikeAnArrow", {3, 3}, Qt::Key_Down, Qt::ShiftModifier, {3, 4}},
        KeyCase{"KeypadArrowMovesLikeAnArrow", {3, 3}, Qt::Key_Left, Qt::KeypadModifier, {2, 3}},
        KeyCase{"OtherKeysMoveNothing", {3, 3}, Qt::Key_Space, {}, {3, 3}},
        KeyCase{"ReturnMovesNothing", {3, 3}, Qt::Key_Return, {}, {3, 3}}),
    [](const auto& info) { return info.param.name; });

// Tab has to pass through to Qt's focus handling, which makes the line edit the next stop.
TEST_F(CalendarGridTest, TabMovesTheFocusOnWithoutAMove) {
    PlaceAt(3, 3);
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_TRUE(neighbour->hasFocus());
    EXPECT_EQ(Current(), "3,3");
    EXPECT_THAT(log, IsEmpty());
}

// Builds a wheel event by hand and delivers it straight to the widget, before returning. In Qt one
// notch of a common wheel is 120, and a negative value means turning towards the user.
void SendWheel(QWidget* widget, int angleDelta) {
    const QPointF position(40, 40);
    QWheelEvent event(position, widget->mapToGlobal(position), QPoint(), QPoint(0, angleDelta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// `deltas` are sent as separate events one after another, so that a notch made of several pieces
// can be tried.
struct WheelCase {
    std::string name;
    int startRow;
    std::vector<int> deltas;
    int expectedRow;
    int expectedClicks;

    friend void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.name; }
};

class WheelTest : public CalendarGridTest, public ::testing::WithParamInterface<WheelCase> {};

// Each row passed raises its own click, so the number of log entries is the number of rows moved,
// and the column must stay as it was.
TEST_P(WheelTest, MovesOneRowPerNotch) {
    const WheelCase& c = GetParam();
    PlaceAt(2, c.startRow);
    for (const int delta : c.deltas) {
        SendWheel(grid, delta);
    }
    EXPECT_EQ(grid->Row(), c.expectedRow);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(static_cast<int>(log.size()), c.expectedClicks);
    for (const std::string& entry : log) {
        EXPECT_THAT(entry, ::testing::StartsWith("clicked "));
    }
}

// An event of -240 is two notches and gives two clicks. Of the ten notches in -1200, four get from
// row 2 to row 6 and the rest have no effect. Three pieces of -40 add up to one notch across
// events, while -60 alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Calendar, WheelTest,
    ::testing::Values(WheelCase{"TowardsTheUserMovesDown", 3, {-120}, 4, 1},
                      WheelCase{"AwayFromTheUserMovesUp", 3, {120}, 2, 1},
                      WheelCase{"NotPastTheLastRow", 6, {-120}, 6, 0},
                      WheelCase{"NotOntoTheHeader", 1, {120}, 1, 0},
                      WheelCase{"TwoNotchesInOneEventMoveTwice", 2, {-240}, 4, 2},
                      WheelCase{"ManyNotchesStopAtTheEdge", 2, {-1200}, 6, 4},
                      WheelCase{"HighResolutionPiecesMakeOneNotch", 3, {-40, -40, -40}, 4, 1},
                      WheelCase{"PartOfANotchMovesNothing", 3, {-60}, 3, 0}),
    [](const auto& info) { return info.param.name; });

// The event goes to the grid itself although the line edit has the focus, so it is the grid that
// must turn it down.
TEST_F(CalendarGridTest, WheelWithoutFocusMovesNothing) {
    PlaceAt(2, 3);
    neighbour->setFocus();
    SendWheel(grid, -120);
    EXPECT_EQ(Current(), "2,3");
    EXPECT_THAT(log, IsEmpty());
}

// Setting a cell from code clicks like a user's move, and the log already holds the entry when the
// setter returns. The grid starts at 0,1, so the first click reports row 1.
TEST_F(CalendarGridTest, SettingAnotherCellClicksBeforeReturning) {
    grid->SetCol(4);
    EXPECT_THAT(log, ElementsAre("clicked 4,1"));
    grid->SetRow(5);
    EXPECT_THAT(log, ElementsAre("clicked 4,1", "clicked 4,5"));
}

// Row 0 is the header, and 7 is one past the last index in both directions. Such values are
// ignored and not clamped to the nearest cell.
TEST_F(CalendarGridTest, SettingThePresentOrAnImpossibleValueDoesNothing) {
    PlaceAt(4, 5);
    grid->SetCol(4);
    grid->SetRow(5);
    grid->SetRow(0);
    grid->SetRow(7);
    grid->SetCol(-1);
    grid->SetCol(7);
    EXPECT_EQ(Current(), "4,5");
    EXPECT_THAT(log, IsEmpty());
}

// The handler calls SetRow while Clicked for row 2 is still being raised. The inner move must take
// effect and raise its own click, and the outer one must not put row 2 back on its return.
TEST_F(CalendarGridTest, ClickHandlerMayMoveTheCellAgain) {
    QObject::connect(grid, &StringGrid::Clicked, [this] {
        if (grid->Row() == 2) {
            grid->SetRow(6);
        }
    });
    grid->SetRow(2);
    EXPECT_EQ(Current(), "0,6");
    EXPECT_THAT(log, ElementsAre("clicked 0,2", "clicked 0,6"));
}

// The handler hides the grid between the two signals of one release, and MouseUp must still
// follow.
TEST_F(CalendarGridTest, ReleaseHandlerMayHideTheGrid) {
    QObject::connect(grid, &StringGrid::Clicked, [this] { grid->hide(); });
    QTest::mouseClick(grid, Qt::LeftButton, {}, centre(3, 3));
    EXPECT_THAT(log, ElementsAre("clicked 3,3", "mouseUp left"));
}

// Shrinking pulls the current cell from 6,6 to the last cell left, 2,3. Code changed the shape and
// nobody chose a cell, so no click is raised.
TEST(StringGridShapeTest, ShrinkingKeepsTheCurrentCellOnABodyCellWithoutClicking) {
    StringGrid grid;
    grid.SetColCount(7);
    grid.SetRowCount(7);
    grid.SetFixedRows(1);
    grid.SetCol(6);
    grid.SetRow(6);
    int clicks = 0;
    // Connected after the cell was placed, so that the moves to 6,6 are not counted.
    QObject::connect(&grid, &StringGrid::Clicked, [&] { ++clicks; });
    grid.SetColCount(3);
    grid.SetRowCount(4);
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(2, 3));
    // A single row with one fixed row would leave no body cell for the current cell, so the fixed
    // row is given up.
    grid.SetRowCount(1);
    EXPECT_EQ(grid.FixedRows(), 0) << "one row must stay selectable";
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(clicks, 0);
}

// Seven fixed rows out of seven would leave no body row, and a grid needs at least one column and
// one row. Each bad call leaves the earlier value in place, here 0 fixed rows and the width of 64
// from the start.
TEST(StringGridShapeTest, ImpossibleShapesAreIgnored) {
    StringGrid grid;
    grid.SetColCount(7);
    grid.SetRowCount(7);
    grid.SetFixedRows(7);
    grid.SetFixedRows(-1);
    grid.SetColCount(0);
    grid.SetRowCount(-3);
    grid.SetDefaultColWidth(-1);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.ColCount(), 7);
    EXPECT_EQ(grid.RowCount(), 7);
    EXPECT_EQ(grid.DefaultColWidth(), 64);
}

// Guards the link between a text and its cell. With texts kept row after row, cell 1,1 is number 3
// in a grid two wide but number 8 in one seven wide, so growing must not simply keep the numbers.
TEST(StringGridCellTest, TextsStayInPlaceWhenTheGridGrows) {
    StringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetCell(1, 1, "曜日");
    grid.SetCell(0, 1, "-29220");
    grid.SetColCount(7);
    grid.SetRowCount(7);
    EXPECT_EQ(grid.Cell(1, 1), "曜日");
    EXPECT_EQ(grid.Cell(0, 1), "-29220");
    EXPECT_EQ(grid.Cell(6, 6), "");
}

// Column and row need a check each: counted row after row in two columns, 2,0 would have the same
// number as the real cell 0,1.
TEST(StringGridCellTest, CellsOutsideTheGridHoldNothing) {
    StringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetCell(2, 0, "x");
    grid.SetCell(0, -1, "x");
    EXPECT_EQ(grid.Cell(2, 0), "");
    EXPECT_EQ(grid.Cell(0, -1), "");
    EXPECT_EQ(grid.Cell(-1, 0), "");
}

// Four distinct colours, one each for cells, background, fixed lines with border, and body lines,
// so that a pixel gives away what was drawn there.
constexpr QRgb cellColour = qRgb(10, 200, 10);
constexpr QRgb baseColour = qRgb(250, 245, 200);
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb silver = qRgb(192, 192, 192);

// Painting: the handler fills each cell with one colour, so that every pixel of a grab tells
// who drew it.
class CalendarPaintTest : public CalendarGridTest {
  protected:
    // Runs the base set-up first, because the palette and the handler go onto the grid that it
    // creates.
    void SetUp() override {
        CalendarGridTest::SetUp();
        QPalette palette = grid->palette();
        palette.setColor(QPalette::Base, QColor(baseColour));
        grid->setPalette(palette);
        grid->SetDrawCellHandler(
            [this](QPainter& painter, int column, int row, const QRect& rect, DrawCellState state) {
                calls.push_back({column, row, rect, state});
                painter.fillRect(rect, QColor(cellColour));
            });
    }

    // Paints the grid into an image at once. The calls are cleared first, so afterwards they hold
    // what this one paint drew.
    QImage Grab() {
        calls.clear();
        return grid->grab().toImage();
    }

    // Lets every pending repaint happen: returns once a spell passes without one.
    void Settle() {
        QElapsedTimer deadline;
        deadline.start();
        std::size_t seen = 0;
        // Waits in spells of 30 ms and goes on while a spell brings new draw calls; the limit of 3
        // seconds ends it if painting never stops.
        do {
            seen = calls.size();
            QTest::qWait(30);
        } while (calls.size() != seen && deadline.elapsed() < 3000);
    }
    // Waits up to 3 seconds for the expected calls, then lets things settle, so that surplus
    // repaints are caught as well.
    void WaitForCalls(std::size_t count) {
        QElapsedTimer deadline;
        deadline.start();
        while (calls.size() < count && deadline.elapsed() < 3000) {
            QTest::qWait(5);
        }
        Settle();
    }

    std::vector<DrawCall> calls;
};

// The running number gives the expected cell: call 17 must be row 17 / 7 = 2 and column 17 % 7 =
// 3, which is the current cell here.
TEST_F(CalendarPaintTest, FullPaintDrawsEveryCellOnceHeaderFirstRowByRow) {
    PlaceAt(3, 2);
    Grab();
    ASSERT_EQ(calls.size(), 49u);
    for (int i = 0; i < 49; ++i) {
        const DrawCall& call = calls[i];
        SCOPED_TRACE(std::to_string(call.column) + "," + std::to_string(call.row));
        EXPECT_EQ(call.row, i / 7);
        EXPECT_EQ(call.column, i % 7);
        // Cells are 31 × 18, and the steps of 32 and 19 leave one pixel for the line after each;
        // the leading 1 is the border.
        EXPECT_EQ(call.rect, QRect(1 + call.column * 32, 1 + call.row * 19, 31, 18));
        EXPECT_EQ(call.state.fixed, call.row == 0);
        const bool isCurrent = call.column == 3 && call.row == 2;
        EXPECT_EQ(call.state.selected, isCurrent);
        EXPECT_EQ(call.state.focused, isCurrent);
    }
}

TEST_F(CalendarPaintTest, CurrentCellStaysSelectedWithoutFocus) {
    neighbour->setFocus();
    Grab();
    ASSERT_EQ(calls.size(), 49u);
    // The first seven calls are the header, so number 7 is cell 0,1, where the current cell
    // starts.
    const DrawCall& first = calls[7];
    EXPECT_EQ(std::pair(first.column, first.row), std::pair(0, 1));
    EXPECT_TRUE(first.state.selected);
    EXPECT_FALSE(first.state.focused);
}

struct PixelCase {
    std::string name;
    QPoint point;
    QRgb colour;

    friend void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }
};

class CalendarPixelTest : public CalendarPaintTest,
                          public ::testing::WithParamInterface<PixelCase> {};

TEST_P(CalendarPixelTest, PixelHasItsColour) {
    const QImage image = Grab();
    ASSERT_EQ(image.size(), QSize(227, 136));
    // The mask drops the alpha byte, so that just red, green and blue are compared.
    EXPECT_EQ(image.pixel(GetParam().point) & 0xffffff, GetParam().colour & 0xffffff);
}

// The points follow from the cell size. The line after column 0 is at x = 1 + 31 = 32, the line
// below the header at y = 1 + 18 = 19 and the next one at 38. The last cell ends at 223,132,
// followed by its lines at 224 and 133, the strips at 225 and 134, and the border at 226 and 135.
// Lines beside and below the header are black, those between body cells silver.
INSTANTIATE_TEST_SUITE_P(Calendar, CalendarPixelTest,
                         ::testing::Values(PixelCase{"BorderLeft", {0, 60}, black},
                                           PixelCase{"BorderRight", {226, 60}, black},
                                           PixelCase{"BorderTop", {60, 0}, black},
                                           PixelCase{"BorderBottom", {60, 135}, black},
                                           PixelCase{"InsideHeaderCell", {10, 10}, cellColour},
                                           PixelCase{"LineBetweenHeaderCells", {32, 10}, black},
                                           PixelCase{"LineBelowHeader", {10, 19}, black},
                                           PixelCase{"LinesCrossBelowHeader", {32, 19}, black},
                                           PixelCase{"LineRightOfLastHeaderCell", {224, 10}, black},
                                           PixelCase{"LineBetweenBodyCells", {32, 30}, silver},
                                           PixelCase{"LineBetweenBodyRows", {10, 38}, silver},
                                           PixelCase{"LineRightOfLastColumn", {224, 60}, silver},
                                           PixelCase{"LineBelowLastRow", {60, 133}, silver},
                                           PixelCase{"InsideBodyCell", {40, 40}, cellColour},
                                           PixelCase{"LastPixelOfLastCell", {223, 132}, cellColour},
                                           PixelCase{"StripRightOfCells", {225, 60}, baseColour},
                                           PixelCase{"StripBelowCells", {60, 134}, baseColour},
                                           PixelCase{"StripCorner", {225, 134}, baseColour}),
                         [](const auto& info) { return info.param.name; });

// A grid without a handler must still paint: its cells take the palette's base colour, and the
// lines are drawn as before.
TEST_F(CalendarPaintTest, WithoutAHandlerCellsShowTheGridColour) {
    grid->SetDrawCellHandler(nullptr);
    const QImage image = Grab();
    EXPECT_EQ(image.pixel(40, 40), baseColour);
    EXPECT_EQ(image.pixel(32, 30), silver);
}

TEST_F(CalendarPaintTest, LineColoursCanBeChanged) {
    grid->SetFixedLineColor(QColor(255, 0, 0));
    grid->SetGridLineColor(QColor(0, 0, 255));
    grid->SetBorderColor(QColor(0, 255, 255));
    const QImage image = Grab();
    // The three points lie on a line between header cells, on one between body cells and on the
    // left border, so each setter is checked by itself.
    EXPECT_EQ(image.pixel(32, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(32, 30), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(0, 60), qRgb(0, 255, 255));
}

// For one cell the handler fills the whole grid with red. Red may show inside that cell, but the
// lines around it must keep their colour.
TEST_F(CalendarPaintTest, HandlerCannotPaintOverTheLines) {
    grid->SetDrawCellHandler(
        [](QPainter& painter, int column, int row, const QRect& rect, DrawCellState) {
            painter.fillRect(rect, QColor(cellColour));
            if (column == 3 && row == 3) {
                painter.fillRect(QRect(0, 0, 227, 136), Qt::red);
            }
        });
    const QImage image = Grab();
    const QRect cell = grid->CellRect(3, 3);
    EXPECT_EQ(image.pixel(cell.center()), qRgb(255, 0, 0));
    // QRect::right() and bottom() are the last pixels inside the cell, so the line is one further
    // on.
    EXPECT_EQ(image.pixel(cell.right() + 1, cell.center().y()), silver);
    EXPECT_EQ(image.pixel(cell.center().x(), cell.bottom() + 1), silver);
    EXPECT_EQ(image.pixel(cell.left() - 1, cell.center().y()), silver);
}

TEST_F(CalendarPaintTest, MoveRepaintsOnlyTheOldAndTheNewCell) {
    PlaceAt(1, 1);
    // Repaints from showing the window and placing the cell must be over before the calls are
    // cleared, or they would be taken for the effect of the move.
    Settle();
    calls.clear();
    grid->SetCol(5);
    WaitForCalls(2);
    // A set, because it matters which cells were painted and not how often: the old one loses its
    // mark and the new one gains it.
    std::set<std::pair<int, int>> painted;
    for (const DrawCall& call : calls) {
        painted.insert({call.column, call.row});
    }
    EXPECT_EQ(painted, (std::set<std::pair<int, int>>{{1, 1}, {5, 1}}));
}

TEST_F(CalendarPaintTest, WritingATextRepaintsThatCell) {
    Settle();
    calls.clear();
    grid->SetCell(4, 3, "45000");
    WaitForCalls(1);
    // Exactly one call: new text in one cell must not redraw its neighbours.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::pair(calls[0].column, calls[0].row), std::pair(4, 3));
}

// The canvas font is shared by the cells of a paint, while the pen starts anew in each. The first
// cell sets both, and the second shows which of the two lasts.
TEST_F(CalendarPaintTest, PainterCarriesTheCanvasFontAndAFreshPenIntoEachCell) {
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    grid->SetCanvasFont(font);
    std::vector<std::pair<bool, QColor>> seen;  // bold flag and pen colour per cell
    grid->SetDrawCellHandler(
        [&](QPainter& painter, int column, int row, const QRect&, DrawCellState) {
            EXPECT_EQ(painter.font().pixelSize(), 13);
            EXPECT_EQ(painter.font().family(), "Liberation Sans");
            EXPECT_TRUE(painter.hasClipping());
            // Noted before the change below, so the entry of cell 0,0 still shows the plain font.
            seen.push_back({painter.font().bold(), painter.pen().color()});
            if (column == 0 && row == 0) {
                // CanvasFont() gives access to the grid's own font, so this change outlives the
                // call; the red pen set on the painter must not.
                grid->CanvasFont().setBold(true);
                painter.setFont(grid->CanvasFont());
                painter.setPen(Qt::red);
            }
        });
    Grab();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_FALSE(seen[0].first);
    EXPECT_TRUE(seen[1].first) << "bold set on the canvas font carries over";
    EXPECT_EQ(seen[1].second, grid->palette().color(QPalette::Text));
}

}  // namespace
}  // namespace youbi
