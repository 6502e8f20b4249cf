// Holidays in the shown window: painted red like Sundays, named in the cell's hint, switched by
// the third check box of the CONFIG page with a real click.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QImage>
#include <QToolTip>

#include "support/form_harness.h"

namespace youbi {
namespace {

// Each channel may be off by up to 39, so (216, 39, 39) still counts as red while (215, 0, 0) does
// not. Solid strokes of text pass; the paler edge pixels, blended with the background, mostly fall
// out.
bool Near(const QColor& pixel, const QColor& colour) {
    return std::abs(pixel.red() - colour.red()) < 40 &&
           std::abs(pixel.green() - colour.green()) < 40 &&
           std::abs(pixel.blue() - colour.blue()) < 40;
}

// QRect's bottom and right are its last row and column, not one past them, hence <= in both loops.
// The cell is in the widget's coordinates and is used directly as image pixels, which holds while
// the grab is one pixel to one unit.
int CountNear(const QImage& image, const QRect& cell, const QColor& colour) {
    int count = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            count += Near(image.pixelColor(x, y), colour) ? 1 : 0;
        }
    }
    return count;
}

// May 2024, 28 April selected. Row 1: 28 April … 4 May; row 2: 5 May … 11 May.
class Holidays : public testing::ShownFormTest {
  protected:
    // Paints the calendar again at each call, so an image taken before a click never shows what
    // the click changed: take a new one after every switch.
    QImage Render() {
        return harness->Calendar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Column and row count from 28 April at (0, 1), so a cell's date is 28 April + 7 * (row - 1) +
    // column: (5, 1) is 3 May and (1, 2) is 6 May.
    int Red(const QImage& image, int column, int row) {
        return CountNear(image, harness->Calendar()->CellRect(column, row), Qt::red);
    }
    int Blue(const QImage& image, int column, int row) {
        return CountNear(image, harness->Calendar()->CellRect(column, row), Qt::blue);
    }
    // The box is on the CONFIG page, so that page has to be open for the click, and DAY has to be
    // back for Render and HintAt to meet the calendar as the user sees it. The point, 6 pixels in
    // and at half height, lies on the check mark.
    void ClickCheck(const char* name) {
        QCheckBox* box = harness->Check(name);
        harness->OpenPage(2);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        harness->OpenPage(1);
    }
    // Sends the tool tip event itself instead of waiting for the pointer to rest. An empty result
    // means that no tip was visible after the event.
    QString HintAt(int column, int row) {
        StringGrid* calendar = harness->Calendar();
        QToolTip::hideText();
        const QPoint inside = calendar->CellRect(column, row).center();
        QHelpEvent event(QEvent::ToolTip, inside, calendar->mapToGlobal(inside));
        QApplication::sendEvent(calendar, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    // The tip belongs to the application and not to the form, so it could outlast the window that
    // raised it and reach the next test.
    void TearDown() override { QToolTip::hideText(); }
};

// On the Version button's row, as wide as its caption with the check mark, and clear of the
// button.
TEST_F(Holidays, TheThirdCheckBoxStandsCheckedBelowTheOthers) {
    QCheckBox* box = harness->Check("ChkShowHoliday");
    const QRect button = harness->Find<QWidget>("BitBtn1")->geometry();
    EXPECT_EQ(box->y(), 204);
    EXPECT_EQ(box->height(), 17);
    EXPECT_LE(box->x(), 8);
    EXPECT_LT(box->geometry().right(), button.left());
    EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->text()) + 13)
        << "the caption and the check mark";
    EXPECT_EQ(box->text().toStdString(), "祝日を赤で表示する");
    EXPECT_TRUE(box->isChecked());
    // Positions are relative to the parent, so the numbers above compare with the other check box
    // only if both share one.
    EXPECT_EQ(box->parentWidget(), harness->Check("ChkShowAAA")->parentWidget());
}

TEST_F(Holidays, HolidaysArePaintedRedAndTheCheckBoxSwitchesThemOff) {
    QImage image = Render();
    EXPECT_GT(Red(image, 5, 1), 0) << "Friday 3 May, 憲法記念日";
    EXPECT_GT(Red(image, 6, 1), 0) << "Saturday 4 May, みどりの日, red";
    // 4 May is both a Saturday and a holiday. The holiday's colour has to replace the Saturday
    // blue, not mix with it.
    EXPECT_EQ(Blue(image, 6, 1), 0) << "Saturday 4 May, みどりの日, not blue";
    EXPECT_GT(Red(image, 1, 2), 0) << "Monday 6 May, 振替休日";
    // Belonging to another month goes before being a holiday: the day stays grey.
    EXPECT_EQ(Red(image, 1, 1), 0) << "Monday 29 April, 昭和の日 of the month before, is grey";
    EXPECT_EQ(Red(image, 2, 2), 0) << "Tuesday 7 May is an ordinary day";

    ClickCheck("ChkShowHoliday");
    // If the click missed, all the colour checks below would fail for the wrong reason, so the
    // test stops here.
    ASSERT_FALSE(harness->Check("ChkShowHoliday")->isChecked());
    image = Render();
    EXPECT_EQ(Red(image, 5, 1), 0) << "3 May plain";
    EXPECT_EQ(Red(image, 6, 1), 0) << "4 May no longer red";
    EXPECT_GT(Blue(image, 6, 1), 0) << "4 May blue like any Saturday";
    EXPECT_EQ(Red(image, 1, 2), 0) << "6 May plain";
    // 5 May is a holiday as well, but its red also comes from the weekday, which the check box
    // does not touch.
    EXPECT_GT(Red(image, 0, 2), 0) << "Sunday 5 May stays red as a Sunday";

    ClickCheck("ChkShowHoliday");
    EXPECT_GT(Red(Render(), 5, 1), 0) << "checked again, 3 May is red again";
}

TEST_F(Holidays, ASelectedHolidayIsRedOnSkyBlue) {
    harness->ClickCell(harness->Calendar(), 5, 1);  // 3 May
    const QImage image = Render();
    const QRect cell = harness->Calendar()->CellRect(5, 1);
    // One pixel in from the corner lies beside the digits, so this reads the cell's background;
    // the count below then looks for the red text on it.
    EXPECT_EQ(image.pixelColor(cell.topLeft() + QPoint(1, 1)), QColor(166, 202, 240));
    EXPECT_GT(CountNear(image, cell, Qt::red), 0);
}

TEST_F(Holidays, WithHintsOnAHolidayCellsHintIsItsName) {
    EXPECT_TRUE(HintAt(5, 1).isEmpty()) << "hints are off at start";
    ClickCheck("ChkShowHint");
    EXPECT_EQ(HintAt(5, 1).toStdString(), "憲法記念日");
    EXPECT_EQ(HintAt(1, 2).toStdString(), "振替休日");
    EXPECT_EQ(HintAt(1, 1).toStdString(), "昭和の日") << "a grey holiday keeps its name";
    EXPECT_EQ(HintAt(2, 2).toStdString(),
              "左クリックで選択/右クリックでページ切替\nCtrl+Vで日付を貼り付け/"
              "Ctrl+Gで日付を入力\nCtrl+Dで日数計算")
        << "an ordinary day keeps the grid's hint";
    EXPECT_EQ(HintAt(0, 0).toStdString(),
              "左クリックで選択/右クリックでページ切替\nCtrl+Vで日付を貼り付け/"
              "Ctrl+Gで日付を入力\nCtrl+Dで日数計算")
        << "the header row keeps the grid's hint";

    // Hints stay on here, so only the source of the text changes: the cell falls back from the
    // holiday's name to the grid's own hint.
    ClickCheck("ChkShowHoliday");
    EXPECT_EQ(HintAt(5, 1).toStdString(),
              "左クリックで選択/右クリックでページ切替\nCtrl+Vで日付を貼り付け/"
              "Ctrl+Gで日付を入力\nCtrl+Dで日数計算")
        << "without holidays the grid's hint comes back";
}

}  // namespace
}  // namespace youbi
