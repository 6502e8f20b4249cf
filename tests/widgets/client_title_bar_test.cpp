// The title bar a fixed-size window draws for itself under Wayland: when it is used, where
// its parts are, and what attaching it and pressing its buttons do.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "widgets/client_title_bar.h"
#include "widgets/title_bar_rules.h"

namespace youbi {
namespace {

// The second argument says that decorations are turned off, and it wins over the platform. Names
// that go on after "wayland", such as "wayland-egl", count as Wayland too.
TEST(WantsOwnTitleBar, OnlyOnWaylandAndNotWhenDecorationsAreTurnedOff) {
    EXPECT_TRUE(WantsOwnTitleBar("wayland", false));
    EXPECT_TRUE(WantsOwnTitleBar("wayland-egl", false));
    EXPECT_FALSE(WantsOwnTitleBar("wayland", true));
    EXPECT_FALSE(WantsOwnTitleBar("xcb", false));
    EXPECT_FALSE(WantsOwnTitleBar("offscreen", false));
    EXPECT_FALSE(WantsOwnTitleBar("windows", false));
}

// The parts are laid out from both ends with gaps of 4. The close button ends at 215 + 16 = 231, 4
// short of 235; the minimise button ends at 211, 4 before it. The title starts at 4 + 16 + 4 = 24
// and ends at 195 - 4 = 191.
TEST(LayOutTitleBar, IconLeftCloseOutermostMinimiseBesideItNoMaximise) {
    const TitleBarLayout bar = LayOutTitleBar(235, kTitleBarHeight);
    EXPECT_EQ(bar.close, (BarRect{215, 4, 16, 16}));
    EXPECT_EQ(bar.minimise, (BarRect{195, 4, 16, 16}));
    EXPECT_EQ(bar.icon, (BarRect{4, 4, 16, 16}));
    EXPECT_EQ(bar.title.x, 24);
    EXPECT_EQ(bar.title.x + bar.title.width, 191) << "the title stops before the buttons";

    struct Row {
        const char* why;
        int x;
        int y;
        TitleBarPart part;
    };
    // x = 213 falls into the gap from 211 to 215 between the buttons, which belongs to no part. x
    // = 180 lies within the title's 24 to 191.
    const Row rows[] = {
        {"the close button's centre", 223, 12, TitleBarPart::Close},
        {"the minimise button's centre", 203, 12, TitleBarPart::Minimise},
        {"between the buttons drags nothing open", 213, 12, TitleBarPart::Nothing},
        {"where a maximise button would stand is title", 180, 12, TitleBarPart::Title},
        {"the icon", 10, 10, TitleBarPart::Icon},
        {"the middle of the title", 110, 12, TitleBarPart::Title},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TitleBarPartAt(bar, row.x, row.y), row.part) << row.why;
    }
}

// By the same spacing the title would have to end at 40 - 44 = -4, left of its start at 24, so its
// width needs a lower bound of zero.
TEST(LayOutTitleBar, ANarrowBarKeepsItsButtonsAndGivesTheTitleNoNegativeWidth) {
    const TitleBarLayout bar = LayOutTitleBar(40, kTitleBarHeight);
    EXPECT_GE(bar.title.width, 0);
    EXPECT_EQ(bar.close.x + bar.close.width, 36);
}

// A window of 235 × 262 with one child that fills it, to which the bar is then attached.
class AttachedTitleBar : public ::testing::Test {
  protected:
    void SetUp() override {
        window.setWindowTitle(QStringLiteral("曜日確認ツール"));
        child = new QLabel(QStringLiteral("content"), &window);
        child->setGeometry(0, 0, 235, 262);
        window.setFixedSize(235, 262);
        // Attaching comes after the child and the fixed size are set, because it is expected to
        // move the one and enlarge the other.
        AttachOwnTitleBar(&window);
        bar = window.findChild<ClientTitleBar*>(QStringLiteral("ClientTitleBar"));
        // A fatal failure in SetUp keeps the test body from running, so the tests may use `bar`
        // without checking it.
        ASSERT_NE(bar, nullptr);
    }

    // Takes coordinates of the bar, the same ones LayOutTitleBar gives for a width of 235.
    void Click(int x, int y) { QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, y)); }

    QWidget window;
    QLabel* child = nullptr;
    ClientTitleBar* bar = nullptr;
};

// Minimum and maximum grow together, so the window is still of fixed size afterwards.
TEST_F(AttachedTitleBar, TheWindowGrowsByTheBarAndTheClientAreaMovesBelowIt) {
    EXPECT_EQ(window.minimumSize(), QSize(235, 262 + kTitleBarHeight));
    EXPECT_EQ(window.maximumSize(), QSize(235, 262 + kTitleBarHeight));
    EXPECT_EQ(child->geometry(), QRect(0, kTitleBarHeight, 235, 262));
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 235, kTitleBarHeight));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint)
        << "the toolkit's decoration, with its maximise button, is not drawn";
}

TEST_F(AttachedTitleBar, TheCloseButtonClosesTheWindow) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The centre of the close button: 215 + 8 and 4 + 8.
    Click(223, 12);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(AttachedTitleBar, TheMinimiseButtonMinimisesTheWindow) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Click(203, 12);
    EXPECT_TRUE(window.windowState() & Qt::WindowMinimized);
}

// The press lands on the minimise button and the release on the close button. Neither may act, so
// a user can still back out of a press by moving away.
TEST_F(AttachedTitleBar, PressingOneButtonAndReleasingOnTheOtherDoesNothing) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(203, 12));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(223, 12));
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
}

TEST_F(AttachedTitleBar, TheBarShowsTheWindowsTitleAndFollowsItsChanges) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // grab() paints the bar at once, so no wait for a repaint is needed before the two pictures
    // are compared.
    const QImage before = bar->grab().toImage();
    window.setWindowTitle(QStringLiteral("別の題"));
    EXPECT_NE(bar->grab().toImage(), before);
}

// The dialog brings its own set of window hints. Attaching must add the frameless flag to them and
// still leave the window a dialog.
TEST(AttachOwnTitleBar, ADialogWithItsOwnChoiceOfButtonsBecomesFramelessToo) {
    QDialog dialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(200, 100);
    AttachOwnTitleBar(&dialog);
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    EXPECT_EQ(dialog.maximumSize(), QSize(200, 100 + kTitleBarHeight));
}

}  // namespace
}  // namespace youbi
