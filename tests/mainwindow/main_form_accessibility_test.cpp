// The main window as a screen reader sees it through Qt's accessibility: the window's title,
// the grids as tables whose cells say their dates, years and months in words, the date labels
// with their "copy" action and the check boxes with their state.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>

#include "support/form_harness.h"
#include "widgets/accel_label_accessible.h"

namespace youbi {
namespace {

// The interface belongs to Qt's accessibility cache, so callers must not delete it. It is null
// where the object has none.
QAccessibleInterface* Of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Null both for an object without an interface and for one that is not a table, so a test needs a
// single check before it uses the result.
QAccessibleTableInterface* TableOf(QObject* grid) {
    QAccessibleInterface* iface = Of(grid);
    return iface == nullptr ? nullptr : iface->tableInterface();
}

// A missing interface gives a text that no expected name equals, so the comparison fails with a
// readable message instead of a crash.
QString NameOf(QAccessibleInterface* iface) {
    return iface == nullptr ? QStringLiteral("(no interface)") : iface->text(QAccessible::Name);
}

// May 2024 runs from Sunday 28 April (column 0, row 1) to Saturday 8 June (column 6, row 6).
class Accessibility : public testing::ShownFormTest {
  protected:
    // The window has to be active, not just visible: a widget has the keyboard focus only within
    // the active window, and the focus tests rely on it.
    void ShowForm() override { harness->ShowActive(); }
};

TEST_F(Accessibility, TheWindowSaysItsTitle) {
    EXPECT_EQ(NameOf(Of(harness->form.get())), "曜日確認ツール");
}

TEST_F(Accessibility, TheCalendarIsATableOfSpokenDates) {
    StringGrid* calendar = harness->Calendar();
    QAccessibleInterface* grid = Of(calendar);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(NameOf(grid), "カレンダー");
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 7);
    EXPECT_EQ(table->rowCount(), 7);
    // The header row and six weeks of seven days: 7 * 7 = 49 children, headers included.
    EXPECT_EQ(grid->childCount(), 49);

    struct Row {
        const char* why;
        int row;
        int column;
        QAccessible::Role role;
        const char* name;
    };
    const Row rows[] = {
        {"header Sunday", 0, 0, QAccessible::ColumnHeader, "日曜日"},
        {"header Wednesday", 0, 3, QAccessible::ColumnHeader, "水曜日"},
        {"a neighbouring month's day", 1, 0, QAccessible::Cell, "2024年4月28日 日曜日"},
        {"the first of the month", 1, 3, QAccessible::Cell, "2024年5月1日 水曜日"},
        {"today", 3, 3, QAccessible::Cell, "2024年5月15日 水曜日"},
        {"the last cell", 6, 6, QAccessible::Cell, "2024年6月8日 土曜日"},
    };
    for (const Row& row : rows) {
        QAccessibleInterface* cell = table->cellAt(row.row, row.column);
        ASSERT_NE(cell, nullptr) << row.why;
        EXPECT_EQ(cell->role(), row.role) << row.why;
        EXPECT_EQ(NameOf(cell), row.name) << row.why;
        EXPECT_EQ(cell->parent(), grid) << row.why;
        // Children count row by row, so today at row 3, column 3 is child 3 * 7 + 3 = 24 and the
        // last cell is child 48.
        const int index = grid->indexOfChild(cell);
        EXPECT_EQ(index, row.row * 7 + row.column) << row.why;
        EXPECT_EQ(grid->child(index), cell) << row.why << ": one interface per cell";
        // rect() and childAt() both work in screen coordinates, so the centre of a cell has to
        // lead back to that cell.
        EXPECT_EQ(grid->childAt(cell->rect().center().x(), cell->rect().center().y()), cell)
            << row.why;
    }
    QAccessibleTableCellInterface* today = table->cellAt(3, 3)->tableCellInterface();
    ASSERT_NE(today, nullptr);
    EXPECT_EQ(today->rowIndex(), 3);
    EXPECT_EQ(today->columnIndex(), 3);
    // A day has one header, the weekday at the top of its column: column 3 is Wednesday.
    const auto headers = today->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(NameOf(headers.front()), "水曜日");
}

TEST_F(Accessibility, TheCurrentCellIsTheSelectedAndWithTheFocusTheFocusedOne) {
    StringGrid* calendar = harness->Calendar();
    QAccessibleTableInterface* table = TableOf(calendar);
    ASSERT_NE(table, nullptr);
    // Exactly one cell is selected from the start, which also makes front() below valid.
    ASSERT_EQ(table->selectedCellCount(), 1);
    EXPECT_EQ(NameOf(table->selectedCells().front()), "2024年4月28日 日曜日");
    EXPECT_TRUE(table->cellAt(1, 0)->state().selected);

    harness->ClickCell(calendar, 3, 3);
    EXPECT_EQ(NameOf(table->selectedCells().front()), "2024年5月15日 水曜日");
    EXPECT_TRUE(table->cellAt(3, 3)->state().selected);
    EXPECT_FALSE(table->cellAt(1, 0)->state().selected);
    EXPECT_FALSE(table->cellAt(0, 3)->state().selectable) << "a header cell";

    calendar->setFocus();
    ASSERT_TRUE(calendar->hasFocus());
    // Asked for again after each move, because the focused child is whichever cell is current at
    // the time.
    QAccessibleInterface* focused = Of(calendar)->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(NameOf(focused), "2024年5月15日 水曜日");
    EXPECT_TRUE(focused->state().focused);
    // Down moves one row, which is one week: 15 + 7 = 22 May.
    QTest::keyClick(calendar, Qt::Key_Down);
    EXPECT_EQ(NameOf(Of(calendar)->focusChild()), "2024年5月22日 水曜日");
}

TEST_F(Accessibility, AHolidaySaysItsNameWhileHolidaysAreShown) {
    QAccessibleTableInterface* table = TableOf(harness->Calendar());
    ASSERT_NE(table, nullptr);
    // Friday 3 May 2024 (column 5, row 1) and Monday 6 May, the substitute for 5 May.
    EXPECT_EQ(NameOf(table->cellAt(1, 5)), "2024年5月3日 金曜日 祝日 憲法記念日");
    EXPECT_EQ(NameOf(table->cellAt(2, 1)), "2024年5月6日 月曜日 祝日 振替休日");
    EXPECT_EQ(NameOf(table->cellAt(1, 1)), "2024年4月29日 月曜日 祝日 昭和の日")
        << "a neighbouring month's holiday";
    harness->OpenPage(2);
    QCheckBox* holidays = harness->Check("ChkShowHoliday");
    // The click toggles, so the box must start checked for it to turn the holidays off.
    ASSERT_TRUE(holidays->isChecked());
    holidays->click();
    EXPECT_EQ(NameOf(table->cellAt(1, 5)), "2024年5月3日 金曜日")
        << "without holidays the calendar is the plain one";
}

// An interface stands for a position in the grid, not for a date: the one fetched in May is kept
// across the change of month and must say June's day. June 2024 starts on a Saturday, so row 1
// begins with 26 May, row 3 with 9 June, and column 3 is the 12th.
TEST_F(Accessibility, CellsSayTheMonthShownAfterARebuild) {
    QAccessibleTableInterface* table = TableOf(harness->Calendar());
    ASSERT_NE(table, nullptr);
    QAccessibleInterface* cell = table->cellAt(3, 3);
    harness->OpenPage(0);
    // ClickCell takes the column before the row, the reverse of cellAt: this is row 5, the sixth
    // month.
    harness->ClickCell(harness->Month(), 0, 5);  // June
    EXPECT_EQ(NameOf(cell), "2024年6月12日 水曜日");
}

TEST_F(Accessibility, YearCellsSayTheYearAndInEraModeTheEraYear) {
    StringGrid* year = harness->Year();
    QAccessibleTableInterface* table = TableOf(year);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(NameOf(Of(year)), "年の一覧");
    EXPECT_EQ(table->columnCount(), 5);
    EXPECT_EQ(table->rowCount(), 12);
    EXPECT_EQ(NameOf(table->cellAt(0, 0)), "1980年");
    // Years run along the rows, five to a row from 1980: 1980 + 8 * 5 + 4 = 2024.
    EXPECT_EQ(NameOf(table->cellAt(8, 4)), "2024年");
    EXPECT_TRUE(table->cellAt(8, 4)->state().selected) << "the clock's year";
    EXPECT_EQ(table->cellAt(0, 0)->role(), QAccessible::Cell) << "the year grid has no header";

    harness->OpenPage(0);
    // A right click switches the whole grid to era years, and the second one below switches back.
    // 1980 is 昭和 55 (1980 - 1926 + 1) and 2024 is 令和 6 (2024 - 2019 + 1).
    harness->ClickCell(year, 0, 0, Qt::RightButton);
    EXPECT_EQ(NameOf(table->cellAt(0, 0)), "昭和55年");
    EXPECT_EQ(NameOf(table->cellAt(8, 4)), "令和6年");
    harness->ClickCell(year, 0, 0, Qt::RightButton);
    EXPECT_EQ(NameOf(table->cellAt(0, 0)), "1980年");
}

TEST_F(Accessibility, MonthCellsSayTheirMonth) {
    QAccessibleTableInterface* table = TableOf(harness->Month());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(NameOf(Of(harness->Month())), "月の一覧");
    EXPECT_EQ(NameOf(table->cellAt(0, 0)), "1月");
    EXPECT_EQ(NameOf(table->cellAt(11, 0)), "12月");
    // Rows count from 0, so row 4 is May.
    EXPECT_TRUE(table->cellAt(4, 0)->state().selected) << "the clock's month";
}

TEST_F(Accessibility, LabelsSayTheirTextAndCopyItThroughTheirAction) {
    // An ampersand is drawn as a mnemonic prefix but said and copied as it is.
    harness->Edit(3)->setText(QStringLiteral("'R&D 'yyyy"));
    // The third label already shows the ampersand here, so the loop also checks that its name and
    // its copied text equal the caption without a change.
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE("Label" + std::to_string(n));
        AccelLabel* label = harness->Label(n);
        QAccessibleInterface* iface = Of(label);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::StaticText);
        EXPECT_EQ(NameOf(iface), label->Caption());
        EXPECT_TRUE(iface->state().focusable);
        QAccessibleActionInterface* actions = iface->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_FALSE(actions->actionNames().isEmpty());
        EXPECT_EQ(actions->actionNames().front(), "copy");
        // Actions are looked up by the fixed name "copy"; the Japanese texts are for display and
        // are not what doAction takes.
        EXPECT_EQ(actions->localizedActionName(QStringLiteral("copy")), "コピー");
        EXPECT_EQ(actions->localizedActionDescription(QStringLiteral("copy")),
                  "クリップボードに文字列をコピー");
        actions->doAction(QStringLiteral("copy"));
        // The copy goes to the harness's own clipboard, so the test leaves the system's alone.
        EXPECT_EQ(harness->clipboard->Current(), label->Caption());
    }
    EXPECT_EQ(NameOf(Of(harness->Label(3))), "R&D 2024");
}

TEST_F(Accessibility, TheNameFollowsANewCaption) {
    // Fetched before the click and read after it: the name has to come from the present caption,
    // not from a copy made when the interface was created.
    QAccessibleInterface* iface = Of(harness->Label(1));
    ASSERT_NE(iface, nullptr);
    harness->ClickCell(harness->Calendar(), 3, 3);
    EXPECT_EQ(NameOf(iface), "2024/05/15(Wed)");
}

TEST_F(Accessibility, CheckBoxesSayTheirCaptionAndState) {
    harness->OpenPage(2);
    QCheckBox* hint = harness->Check("ChkShowHint");
    QCheckBox* english = harness->Check("ChkShowAAA");
    EXPECT_EQ(NameOf(Of(hint)), "ヒントを表示する");
    EXPECT_EQ(Of(hint)->role(), QAccessible::CheckBox);
    EXPECT_TRUE(Of(hint)->state().checkable);
    // The two boxes start in opposite states, so an interface that reported one fixed state would
    // fail on one of them.
    EXPECT_FALSE(Of(hint)->state().checked);
    EXPECT_TRUE(Of(english)->state().checked);
    english->setFocus();
    // Toggles by key, as someone without a mouse would, and the state read next must already
    // reflect it.
    QTest::keyClick(english, Qt::Key_Space);
    EXPECT_FALSE(Of(english)->state().checked);
}

TEST_F(Accessibility, EditsAreNamedAfterTheirPattern) {
    for (int n = 1; n <= 5; ++n) {
        // The name is a fixed caption with the edit's number, such as 日付の書式3, and not the pattern
        // typed into it.
        EXPECT_EQ(NameOf(Of(harness->Edit(n))), "日付の書式" + QString::number(n));
    }
}

}  // namespace
}  // namespace youbi
