// A click anywhere in a check box's control area toggles it, the blank stretch right of the
// caption included.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include "support/form_harness.h"

namespace youbi {
namespace {

class CheckBoxArea : public testing::ShownFormTest {};

TEST_F(CheckBoxArea, EveryPointOfTheControlToggles) {
    // The page has to be opened before the loop, which stops the test if a box is not visible.
    harness->OpenPage(2);
    for (const char* name : {"ChkShowHint", "ChkShowAAA", "ChkShowHoliday"}) {
        QCheckBox* box = harness->Check(name);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible()) << name;
        // The rectangle is in the box's own coordinates, as the clicks need. Its bottomRight is
        // the last pixel inside, not one past the edge.
        const QRect area = box->rect();
        struct Point {
            const char* where;
            QPoint at;
        };
        const Point points[] = {
            {"right end of the control", QPoint(area.right() - 1, area.center().y())},
            {"bottom right corner", area.bottomRight()},
            {"top edge right of the caption", QPoint(area.width() * 3 / 4, area.top())},
            {"on the box", QPoint(area.left() + 6, area.center().y())},
        };
        for (const Point& point : points) {
            // Read afresh for every point, since each click flips the state that the previous one
            // left.
            const bool before = box->isChecked();
            QTest::mouseClick(box, Qt::LeftButton, {}, point.at);
            EXPECT_NE(box->isChecked(), before) << name << ": " << point.where;
        }
        const bool before = box->isChecked();
        QTest::mousePress(box, Qt::LeftButton, {}, area.center());
        // Five pixels beyond the corner both ways is outside the box, so the press in the centre
        // must not count as a click.
        QTest::mouseRelease(box, Qt::LeftButton, {}, area.bottomRight() + QPoint(5, 5));
        EXPECT_EQ(box->isChecked(), before) << name << ": released outside, no click";
    }
}

}  // namespace
}  // namespace youbi
