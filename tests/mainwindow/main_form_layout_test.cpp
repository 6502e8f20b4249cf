// The stored layout: where every control stands, what it says, its hint and cursor, the
// window's size, font and place, and the Tab order of the CONFIG page.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "support/form_harness.h"

namespace youbi {
namespace {

using testing::At;
using testing::FormHarness;

// Adds nothing to the base; it only gives these tests their group name.
class Layout : public testing::ShownFormTest {};

TEST_F(Layout, TheClientAreaIsThePageControlAndEachPageIs227By231) {
    EXPECT_EQ(harness->form->objectName(), "MainForm");
    // The page control fills the window, and its frame and tabs take 8 pixels of the width and 31
    // of the height: 235 - 8 = 227 and 262 - 31 = 231.
    EXPECT_EQ(harness->form->size(), QSize(235, 262));
    EXPECT_EQ(harness->Pages()->geometry(), QRect(0, 0, 235, 262));
    for (const char* page : {"TabSheet1", "TabSheet3", "TabSheet2"}) {
        // A tab widget lays out only the page in front, so each page is opened before it is
        // measured. The index is looked up from the page's name, because the names do not follow
        // the order of the tabs.
        harness->OpenPage(harness->Pages()->indexOf(harness->Find<QWidget>(page)));
        EXPECT_EQ(harness->Find<QWidget>(page)->size(), QSize(227, 231)) << page;
    }
}

TEST_F(Layout, ControlsStandWhereTheLayoutPutsThem) {
    struct Row {
        const char* name;
        QRect geometry;  // in the parent's coordinates
    };
    // The numbers fit together: 170 + 3 + 54 fills the page's width of 227, and 136 + 95 its
    // height of 231. ChkShowHoliday ends at 2 + 138 = 140, four pixels before BitBtn1 at 144.
    // Change one entry and its neighbours need a look.
    const Row rows[] = {
        {"GridYear", {0, 0, 170, 231}},
        {"Bevel1", {170, 0, 3, 231}},
        {"GridMonth", {173, 0, 54, 231}},
        {"GridCalendar", {0, 0, 227, 136}},
        {"Panel1", {0, 136, 227, 95}},
        {"Edit1", {0, 0, 225, 21}},
        {"Edit2", {0, 24, 225, 21}},
        {"Edit3", {0, 48, 225, 21}},
        {"Edit4", {0, 72, 225, 21}},
        {"Edit5", {0, 96, 225, 21}},
        {"ChkShowHint", {8, 144, 209, 17}},
        {"ChkShowAAA", {8, 168, 209, 17}},
        // Its caption in IPAGothic with the check mark, moved left to stay clear of Version.
        {"ChkShowHoliday", {2, 204, 138, 17}},
        {"BitBtn1", {144, 200, 75, 25}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(harness->Find<QWidget>(row.name)->geometry(), row.geometry) << row.name;
    }
    // The tops step by 16, at 8, 24, 40, 56 and 72, so the fifth label still starts well inside
    // the 95 pixels of Panel1.
    for (int n = 1; n <= 5; ++n) {
        const QRect label = harness->Label(n)->geometry();
        EXPECT_EQ(label.topLeft(), QPoint(8, 8 + 16 * (n - 1))) << n;
        // One line of the window's font: room for the mnemonic underline below the baseline.
        EXPECT_EQ(label.height(), QFontMetrics(harness->form->font()).height()) << n;
    }
}

TEST_F(Layout, GridShapes) {
    struct Row {
        const char* name;
        int columns, rows, fixedRows, columnWidth;
    };
    // Without the grid lines the calendar's cells take 7 * 31 = 217 by 7 * 18 = 126 pixels of its
    // 227 by 136, and GridYear's take 5 * 32 = 160 by 12 * 18 = 216 of 170 by 231. A wider column
    // or a higher row soon uses up what is left.
    const Row rows[] = {
        {"GridYear", 5, 12, 0, 32}, {"GridMonth", 1, 12, 0, 50}, {"GridCalendar", 7, 7, 1, 31}};
    for (const Row& row : rows) {
        StringGrid* grid = harness->Grid(row.name);
        EXPECT_EQ(grid->ColCount(), row.columns) << row.name;
        EXPECT_EQ(grid->RowCount(), row.rows) << row.name;
        EXPECT_EQ(grid->FixedRows(), row.fixedRows) << row.name;
        EXPECT_EQ(grid->DefaultColWidth(), row.columnWidth) << row.name;
        EXPECT_EQ(grid->DefaultRowHeight(), 18) << row.name;
        // Every cell fits inside the grid, so nothing ever scrolls.
        const QRect last = grid->CellRect(row.columns - 1, row.rows - 1);
        // The last cell is the one furthest right and down, so if all of it is inside, the others
        // are too. A single pixel cut off fails the check.
        EXPECT_TRUE(grid->rect().contains(last)) << row.name;
    }
}

TEST_F(Layout, HintsCursorsAndCaptions) {
    struct Row {
        const char* name;
        const char* hint;
        Qt::CursorShape cursor;
    };
    const char* const labelHint = "クリックでクリップボードに文字列をコピー";
    // An empty hint is a value to check like the others: ChkShowAAA and Panel1 must have no tip of
    // their own and keep the plain arrow.
    const Row rows[] = {
        {"GridYear", "左クリックで選択/右クリックで西暦と年号を切替", Qt::PointingHandCursor},
        {"GridMonth", "左クリックで選択してページ切替", Qt::PointingHandCursor},
        {"GridCalendar",
         "左クリックで選択/右クリックでページ切替\nCtrl+Vで日付を貼り付け/"
         "Ctrl+Gで日付を入力\nCtrl+Dで日数計算",
         Qt::PointingHandCursor},
        {"Label1", labelHint, Qt::PointingHandCursor},
        {"Label2", labelHint, Qt::PointingHandCursor},
        {"Label3", labelHint, Qt::PointingHandCursor},
        {"Label4", labelHint, Qt::PointingHandCursor},
        {"Label5", labelHint, Qt::PointingHandCursor},
        {"ChkShowAAA", "", Qt::ArrowCursor},
        {"Panel1", "", Qt::ArrowCursor},
    };
    for (const Row& row : rows) {
        QWidget* widget = harness->Find<QWidget>(row.name);
        EXPECT_EQ(widget->toolTip().toStdString(), row.hint) << row.name;
        EXPECT_EQ(widget->cursor().shape(), row.cursor) << row.name;
    }
    // The tab bar is a widget of its own inside the page control, so its cursor is checked apart
    // from the named controls.
    EXPECT_EQ(harness->Pages()->tabBar()->cursor().shape(), Qt::PointingHandCursor);

    EXPECT_EQ(harness->form->windowTitle().toStdString(), "曜日確認ツール");
    // The program's icon, whose pictures include the 32-pixel one of the layout.
    EXPECT_TRUE(harness->form->windowIcon().availableSizes().contains(QSize(32, 32)));
    EXPECT_EQ(harness->Pages()->tabText(0), "YEAR/MONTH");
    EXPECT_EQ(harness->Pages()->tabText(1), "DAY");
    EXPECT_EQ(harness->Pages()->tabText(2), "CONFIG");
    EXPECT_EQ(harness->Check("ChkShowHint")->text().toStdString(), "ヒントを表示する");
    EXPECT_EQ(harness->Check("ChkShowAAA")->text().toStdString(), "曜日を短縮英語表記にする");
    EXPECT_EQ(harness->Find<QPushButton>("BitBtn1")->text(), "Version");
    // The button shows its caption alone; an icon would need room beside the text in its 75
    // pixels.
    EXPECT_TRUE(harness->Find<QPushButton>("BitBtn1")->icon().isNull());
}

TEST_F(Layout, EveryControlAndEveryGridCanvasUsesTheWindowsFont) {
    const QFont font = harness->form->font();
    EXPECT_EQ(font.family(), "IPAGothic");
    // A font whose size was set in points reports -1 here, so this also proves that the size was
    // given in pixels and does not follow the screen's resolution.
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_FALSE(font.bold());
    for (const char* name : {"Edit1", "ChkShowHint", "BitBtn1", "Label3", "GridMonth"}) {
        EXPECT_EQ(harness->Find<QWidget>(name)->font(), font) << name;
    }
    // The grids also report a canvas font, apart from the widget font compared above, so the two
    // could drift apart without this second look.
    for (const char* name : {"GridYear", "GridMonth", "GridCalendar"}) {
        EXPECT_EQ(harness->Grid(name)->CanvasFont().family(), "IPAGothic") << name;
        EXPECT_EQ(harness->Grid(name)->CanvasFont().pixelSize(), 13) << name;
    }
}

TEST_F(Layout, TheWindowIsCentredInTheWorkAreaOfItsScreen) {
    const QRect area = harness->form->screen()->availableGeometry();
    // The frame, title bar included, is what gets centred, not the client area. One pixel of
    // difference is allowed because halving an odd size rounds.
    const QRect frame = harness->form->frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
}

TEST_F(Layout, TabWalksTheConfigPageWithEdit5Last) {
    // A widget has the keyboard focus only in the active window, so the form is hidden and shown
    // again as the active one before the walk begins.
    harness->form->hide();
    harness->ShowActive();
    harness->OpenPage(2);
    harness->Edit(1)->setFocus();
    ASSERT_TRUE(harness->Edit(1)->hasFocus());
    std::vector<std::string> order = {"Edit1"};
    // Eight steps from Edit1 name nine controls, the length of the expected list. Each key goes to
    // whatever has the focus at that moment, so one control out of place shifts the names that
    // follow it.
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    const std::vector<std::string> expected = {"Edit1",          "Edit2",       "Edit3",
                                               "Edit4",          "ChkShowHint", "ChkShowAAA",
                                               "ChkShowHoliday", "BitBtn1",     "Edit5"};
    EXPECT_EQ(order, expected);
}

TEST_F(Layout, TheVersionButtonOpensTheInformationWindowModally) {
    QString opened;
    // Queued before the click, because a modal window with its own event loop holds up the click
    // until it is closed. The callback then runs inside that loop, notes the name and closes the
    // window, which lets the click return.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // With no modal window up, the name stays empty and the comparison with InfoForm fails,
        // instead of a call through a null pointer.
        if (modal != nullptr) {
            opened = modal->objectName();
            modal->close();
        }
    });
    harness->OpenPage(2);
    QPushButton* version = harness->Find<QPushButton>("BitBtn1");
    QTest::mouseClick(version, Qt::LeftButton, {}, version->rect().center());
    EXPECT_EQ(opened, "InfoForm");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "freed when closed";
}

TEST_F(Layout, LongPatternsShowTheirBeginning) {
    // Setting the text of a line edit leaves the cursor at its end, which scrolls a pattern wider
    // than the field to its last part. Position 0 brings the beginning into view.
    EXPECT_EQ(harness->Edit(2)->cursorPosition(), 0);
}

}  // namespace
}  // namespace youbi
