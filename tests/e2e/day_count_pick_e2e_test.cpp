// Own days off, the day count and pick mode in the real program on a real X server: an own
// day off is red on the screen and skipped by Ctrl+D's business days, a value of the day count
// is copied by a key, and `youbi --pick` hands its request to the running window, which
// closes once a date text is copied.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/calendar_layout.h"
#include "support/child_process.h"
#include "support/desktop.h"
#include "support/screen_colours.h"
#include "support/x_client.h"
#include "support/youbi_program.h"

// After GoogleTest: Xlib's macros (None, Bool, Status) would break its templates.
#include <X11/Xlib.h>

namespace youbi::e2e {
namespace {

using namespace std::chrono_literals;

// Wednesday 28 April 2027; the calendar of April 2027 starts on Sunday 28 March, so Thursday
// 29 April (昭和の日) is in column 4 of row 5 and Friday 30 April in column 5.
const std::string kFixedClock = "2027-04-28 10:00:00";

class DayCountAndPick : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = TestArtifactFolder(YOUBI_E2E_ARTIFACTS);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ + "/config/youbi");
        // 30 April is the company's own day off.
        std::ofstream(folder_ + "/config/youbi/holidays.txt") << "2027-04-30 創立記念日\n";
        ASSERT_TRUE(desktop_.Start(folder_)) << desktop_.Error();
    }

    void TearDown() override {
        program_.Stop();
        desktop_.Stop();
    }

    Environment ProgramEnvironment() {
        Environment environment = JapaneseDesktopEnvironment(desktop_);
        environment.set.push_back("XDG_DATA_HOME=" + folder_ + "/data");
        EXPECT_TRUE(PinClock(environment, kFixedClock)) << "libfaketime is not installed";
        return environment;
    }

    void Start(const std::vector<std::string>& arguments = {}) {
        std::string error;
        main_ = StartYoubi(desktop_, program_, ProgramEnvironment(), folder_ + "/youbi.log", error,
                           30s, arguments);
        ASSERT_NE(main_, None) << error << Where("no-main-window");
        const Box selection = WaitForFirstFrame(desktop_, main_);
        ASSERT_FALSE(selection.Empty()) << Where("first-frame");
        layout_ = {selection.x, selection.y};
    }

    std::string Where(const std::string& shot) {
        return "\n  screenshot: " + desktop_.Screenshot(shot) + "\n  artifacts: " + folder_;
    }

    int RedIn(const Box& cell) { return desktop_.X().Grab(main_).Count(cell, Reddish); }

    // A click on Label1 copies it and the window goes at once; the text stays on the
    // clipboard (this desktop has no clipboard manager) until another program takes it, and
    // then the program ends.
    void ExpectCopyClosesTheWindow() {
        ASSERT_TRUE(desktop_.Click(main_, layout_.LabelX(), layout_.LabelY(1))) << desktop_.Error();
        EXPECT_TRUE(Desktop::WaitFor([&] { return !desktop_.X().Viewable(main_); }, 10s))
            << "the window did not close after the copy" << Where("not-closed");
        EXPECT_EQ(desktop_.ClipboardOnceItIs("2027/03/28(Sun)"), "2027/03/28(Sun)");
        const CommandResult taken =
            RunCommand({"sh", "-c", "printf other | xclip -i -selection clipboard"},
                       desktop_.ProgramEnvironment(), 10s);
        EXPECT_EQ(taken.exitCode, 0) << taken.errors;
        EXPECT_TRUE(Desktop::WaitFor([&] { return !program_.Running(); }, 15s))
            << "the program did not end once the clipboard was taken";
    }

    Desktop desktop_;
    ChildProcess program_;
    Window main_ = None;
    CalendarLayout layout_;
    std::string folder_;
};

TEST_F(DayCountAndPick, AnOwnDayIsPaintedAndSkippedByTheBusinessDays) {
    Start();
    EXPECT_GT(RedIn(layout_.Cell(5, 5)), 0) << "30 April, an own day, is not red" << Where("own");
    EXPECT_EQ(RedIn(layout_.Cell(3, 5)), 0) << "28 April is red" << Where("own");

    // Ctrl+D from the selected day, Sunday 28 March: ten business days, and Enter.
    ASSERT_TRUE(desktop_.PressKey(main_, "ctrl+d")) << desktop_.Error();
    const Window dialog = WaitForWindow(desktop_, program_, "日数計算", 10s);
    ASSERT_NE(dialog, None) << Where("no-day-count");
    ASSERT_TRUE(desktop_.PressKey(dialog, "ctrl+a")) << desktop_.Error();
    ASSERT_TRUE(desktop_.Type("24営業日後")) << desktop_.Error();
    // The first value, the date reached, is the button after the entry and the age switch;
    // Space on it copies it. 29 April and the own 30 April are skipped.
    ASSERT_TRUE(desktop_.PressKey(dialog, "Tab")) << desktop_.Error();
    ASSERT_TRUE(desktop_.PressKey(dialog, "Tab")) << desktop_.Error();
    ASSERT_TRUE(desktop_.PressKey(dialog, "space")) << desktop_.Error();
    EXPECT_EQ(desktop_.ClipboardOnceItIs("2027年5月6日（木）"), "2027年5月6日（木）")
        << Where("day-count-copy");

    ASSERT_TRUE(desktop_.PressKey(dialog, "shift+Tab")) << desktop_.Error();
    ASSERT_TRUE(desktop_.PressKey(dialog, "shift+Tab")) << desktop_.Error();
    ASSERT_TRUE(desktop_.PressKey(dialog, "Return")) << desktop_.Error();
    // The calendar moved there: Label1 shows it, and a click copies it.
    ASSERT_TRUE(desktop_.Click(main_, layout_.LabelX(), layout_.LabelY(1))) << desktop_.Error();
    EXPECT_EQ(desktop_.ClipboardOnceItIs("2027/05/06(Thu)"), "2027/05/06(Thu)") << Where("moved");
}

TEST_F(DayCountAndPick, TheCalendarFollowsHolidaysTxtWhenItIsSaved) {
    Start();
    const Box tuesday = layout_.Cell(2, 5);  // Tuesday 27 April
    ASSERT_EQ(RedIn(tuesday), 0) << Where("before");
    // Saved as editors save: a new file renamed over the old one.
    const std::string file = folder_ + "/config/youbi/holidays.txt";
    std::ofstream(file + ".new") << "2027-04-30 創立記念日\n2027-04-27 棚卸し\n";
    std::filesystem::rename(file + ".new", file);
    EXPECT_TRUE(Desktop::WaitFor([&] { return RedIn(tuesday) > 0; }, 10s))
        << "27 April did not turn red" << Where("after-save");
    // And once more, written in place: the file is still watched after the rename.
    std::ofstream(file, std::ios::trunc) << "2027-04-30 創立記念日\n";
    EXPECT_TRUE(Desktop::WaitFor([&] { return RedIn(tuesday) == 0; }, 10s))
        << "27 April stayed red" << Where("after-second-save");
}

TEST_F(DayCountAndPick, PickHandsOverToTheRunningWindowWhichClosesAfterACopy) {
    Start();
    // A second youbi --pick finds the window and ends at once, showing none of its own.
    const CommandResult second = RunCommand({ProgramPath(), "--pick"}, ProgramEnvironment(), 15s);
    EXPECT_FALSE(second.timedOut) << "the second program did not end" << Where("second");
    EXPECT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_TRUE(program_.Running()) << "the running window went away before a copy";

    ExpectCopyClosesTheWindow();
}

TEST_F(DayCountAndPick, WithoutPickACopyKeepsTheWindow) {
    Start();
    ASSERT_TRUE(desktop_.Click(main_, layout_.LabelX(), layout_.LabelY(1))) << desktop_.Error();
    EXPECT_EQ(desktop_.ClipboardOnceItIs("2027/03/28(Sun)"), "2027/03/28(Sun)");
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(program_.Running());
}

TEST_F(DayCountAndPick, APickedWindowClosesAfterACopy) {
    Start({"--pick"});
    ExpectCopyClosesTheWindow();
}

}  // namespace
}  // namespace youbi::e2e
