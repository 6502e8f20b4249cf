/*
 * Checks a scoped object that turns a top-level window into a tool window while it lives and
 * restores the window's type when it is destroyed. The inner blocks in the tests mark that
 * lifetime: effects are checked inside, the restored state after the closing brace. Visibility and
 * geometry are compared as well, because Qt hides a window when its flags change.
 */
#include "infowindow/desktop_taskbar.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <optional>

namespace youbi {
namespace {

TEST(HiddenTaskbarEntry, MakesAShownWindowAToolWindowInPlaceAndPutsItBack) {
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    window.setGeometry(40, 50, 200, 100);
    window.show();
    // Waits until the window is really on the screen, so the flags and geometry compared later are
    // those of a shown window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const Qt::WindowFlags flags = window.windowFlags();
    {
        const HiddenTaskbarEntry hidden(&window);
        EXPECT_EQ(window.windowType(), Qt::Tool);
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            << "only the window type changes";
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.geometry(), QRect(40, 50, 200, 100));
    }
    EXPECT_EQ(window.windowFlags(), flags);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), QRect(40, 50, 200, 100));
}

TEST(HiddenTaskbarEntry, AHiddenWindowStaysHidden) {
    QWidget window;
    window.setGeometry(40, 50, 200, 100);
    {
        const HiddenTaskbarEntry hidden(&window);
        EXPECT_FALSE(window.isVisible());
    }
    // A widget with no parent has the type Qt::Window, although no flags were set here.
    EXPECT_EQ(window.windowType(), Qt::Window);
    EXPECT_FALSE(window.isVisible());
}

TEST(HiddenTaskbarEntry, LeavesToolWindowsChildrenAndNothingAlone) {
    QWidget tool(nullptr, Qt::Tool);
    QWidget parent;
    QWidget child(&parent);
    {
        const HiddenTaskbarEntry hiddenTool(&tool);
        const HiddenTaskbarEntry hiddenChild(&child);
        const HiddenTaskbarEntry hiddenNothing(nullptr);
        // Checked while the objects live: a child has no task-bar entry, and making it a tool
        // window would take it out of its parent.
        EXPECT_EQ(child.windowType(), Qt::Widget);
    }
    EXPECT_EQ(tool.windowType(), Qt::Tool) << "a tool window had no entry to give back";
    EXPECT_EQ(child.windowType(), Qt::Widget);
}

TEST(HiddenTaskbarEntry, SurvivesTheWindowGoingFirst) {
    // Both objects are optionals so that the test can choose the order of destruction; as plain
    // locals the window would go last.
    std::optional<QWidget> window;
    window.emplace();
    window->show();
    std::optional<HiddenTaskbarEntry> hidden;
    hidden.emplace(&*window);
    window.reset();
    // The destructor runs with its window already gone and must not reach for it.
    hidden.reset();
    SUCCEED();
}

}  // namespace
}  // namespace youbi
