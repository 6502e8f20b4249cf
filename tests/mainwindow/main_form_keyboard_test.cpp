// The main window with the keyboard alone: the Tab key reaches the date labels, Enter and
// Space copy them, the menu key does what a right click does on the grids, and Enter presses
// the Version button.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include "support/form_harness.h"

namespace youbi {
namespace {

// Page numbers as OpenPage takes them and Page returns them.
constexpr int kYearMonth = 0;
constexpr int kDay = 1;

class Keyboard : public testing::ShownFormTest {
  protected:
    // Qt gives keyboard focus only within an active window, so each hasFocus() check below depends
    // on the form being activated as it is shown.
    void ShowForm() override { harness->ShowActive(); }

    // Returns a readable placeholder when nothing has the focus, so a lost focus appears as a
    // failed comparison and not as a null dereference.
    std::string FocusName() const {
        QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? "(none)" : focus->objectName().toStdString();
    }
};

// Each key goes to whichever widget has the focus at that moment, so the walk follows the real
// focus chain. The step back from Label5 checks the chain in the other direction.
TEST_F(Keyboard, TabWalksFromTheCalendarThroughTheFiveLabels) {
    harness->Calendar()->setFocus();
    ASSERT_TRUE(harness->Calendar()->hasFocus());
    std::vector<std::string> order;
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(FocusName());
    }
    const std::vector<std::string> expected = {"Label1", "Label2", "Label3", "Label4", "Label5"};
    EXPECT_EQ(order, expected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(FocusName(), "Label4");
}

TEST_F(Keyboard, EnterAndSpaceOnAFocusedLabelCopyItLikeAClick) {
    harness->ClickCell(harness->Calendar(), 3, 3);
    // The keypad's Enter carries KeypadModifier, so the label cannot simply demand that no
    // modifier is set. Control+Return, tried further down, is a chord and must be refused.
    const struct {
        const char* why;
        int label;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } rows[] = {
        {"Return", 1, Qt::Key_Return, Qt::NoModifier},
        {"Enter on the keypad", 2, Qt::Key_Enter, Qt::KeypadModifier},
        {"Space", 4, Qt::Key_Space, Qt::NoModifier},
    };
    for (const auto& row : rows) {
        AccelLabel* label = harness->Label(row.label);
        label->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(label->hasFocus()) << row.why;
        // Comparing with the count just before the key keeps the rows independent of each other
        // and also catches a key that copies twice.
        const int before = harness->clipboard->attempts;
        QTest::keyClick(label, row.key, row.modifiers);
        EXPECT_EQ(harness->clipboard->attempts, before + 1) << row.why;
        EXPECT_EQ(harness->clipboard->Current(), label->Caption()) << row.why;
    }
    // Other keys and chords copy nothing.
    AccelLabel* label = harness->Label(5);
    label->setFocus(Qt::TabFocusReason);
    const int before = harness->clipboard->attempts;
    QTest::keyClick(label, Qt::Key_A);
    QTest::keyClick(label, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(harness->clipboard->attempts, before);
}

// Tab can give a label the focus, but a click must not: the calendar keeps it, so its keys go on
// working after a copy.
TEST_F(Keyboard, AClickOnALabelCopiesWithoutTakingTheFocus) {
    StringGrid* calendar = harness->Calendar();
    calendar->setFocus();
    QTest::mouseClick(harness->Label(2), Qt::LeftButton, {}, QPoint(3, 5));
    EXPECT_EQ(harness->clipboard->Current(), harness->Label(2)->Caption());
    EXPECT_TRUE(calendar->hasFocus());
}

TEST_F(Keyboard, TheFocusedLabelShowsAFocusFrame) {
    AccelLabel* label = harness->Label(1);
    // The first picture has to be taken before setFocus. Focus is the one thing the test changes
    // between the two pictures, so a difference between them is the frame.
    const QImage unfocused = label->grab().toImage();
    label->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(label->hasFocus());
    EXPECT_NE(label->grab().toImage(), unfocused);
}

TEST_F(Keyboard, TheMenuKeyOnTheCalendarLeadsToYearMonthLikeARightClick) {
    // Both routes must end alike. The first pass leaves the window on YEAR/MONTH, so each pass
    // opens the DAY page and focuses the calendar afresh.
    for (const bool shiftF10 : {false, true}) {
        SCOPED_TRACE(shiftF10 ? "Shift+F10" : "the menu key");
        harness->OpenPage(kDay);
        StringGrid* calendar = harness->Calendar();
        calendar->setFocus();
        if (shiftF10) {
            QTest::keyClick(calendar, Qt::Key_F10, Qt::ShiftModifier);
        } else {
            // The menu key reaches a widget as a context menu event whose reason is Keyboard,
            // while Shift+F10 is sent above as an ordinary key press. The grid has to answer both
            // forms.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
            QApplication::sendEvent(calendar, &event);
        }
        EXPECT_EQ(harness->Page(), kYearMonth);
        EXPECT_TRUE(harness->Year()->hasFocus()) << "the focus follows onto the new page";
    }
}

// Tag is 1 while era years are shown and 0 otherwise. Shift+F10 takes it from 0 to 1 and the menu
// key back to 0, so one test covers both keys and both directions, and the page stays where it is.
TEST_F(Keyboard, TheMenuKeyOnTheYearGridSwitchesEraYearsLikeARightClick) {
    harness->OpenPage(kYearMonth);
    StringGrid* year = harness->Year();
    year->setFocus();
    QTest::keyClick(year, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(year->Tag(), 1);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(year, &event);
    EXPECT_EQ(year->Tag(), 0);
    EXPECT_EQ(harness->Page(), kYearMonth);
}

TEST_F(Keyboard, AMouseContextMenuEventDoesNothingOfItsOwn) {
    // The right click acts through its release; the context menu event that follows it must
    // not act a second time.
    harness->OpenPage(kYearMonth);
    StringGrid* year = harness->Year();
    // This differs from the keyboard event of the test before in its reason alone, so the reason
    // is what must keep Tag at 0.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(year, &event);
    EXPECT_EQ(year->Tag(), 0);
}

TEST_F(Keyboard, EnterOnTheVersionButtonOpensTheInformationWindow) {
    QString opened;
    // The timer must be set before the key is sent: the modal window runs its own event loop
    // inside keyClick, which does not return until the window closes. The callback fires in that
    // loop, notes the name and closes the window; without it the test would hang.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            modal->close();
        }
    });
    // A widget on a hidden page cannot take the focus, so the CONFIG page comes first.
    harness->OpenPage(2);
    auto* version = harness->Find<QPushButton>("BitBtn1");
    version->setFocus(Qt::TabFocusReason);
    QTest::keyClick(version, Qt::Key_Return);
    EXPECT_EQ(opened, "InfoForm");
}

}  // namespace
}  // namespace youbi
