// A date pasted into the real program in a real X server: another program owns the
// clipboard with a wareki date, Ctrl+V goes to the window, and the calendar on the screen
// and the texts the window copies name that day.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/calendar_layout.h"
#include "support/child_process.h"
#include "support/desktop.h"
#include "support/screen_colours.h"
#include "support/x_client.h"
#include "support/youbi_program.h"

namespace youbi::e2e {
namespace {

using namespace std::chrono_literals;

// Thursday; the calendar of March 2024 starts on Sunday 25 February.
const std::string kFixedClock = "2024-03-14 10:00:00";

class DatePaste : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = TestArtifactFolder(YOUBI_E2E_ARTIFACTS);
        ASSERT_TRUE(desktop_.Start(folder_)) << desktop_.Error();

        Environment environment = JapaneseDesktopEnvironment(desktop_);
        ASSERT_TRUE(PinClock(environment, kFixedClock)) << "libfaketime is not installed";
        // Settings of an earlier run must not change what the window starts with.
        environment.set.push_back("XDG_CONFIG_HOME=" + folder_ + "/config");
        log_ = folder_ + "/youbi.log";
        std::string error;
        main_ = StartYoubi(desktop_, program_, environment, log_, error);
        ASSERT_NE(main_, None) << error << Where("no-main-window");
        const Box selection = WaitForFirstFrame(desktop_, main_);
        ASSERT_FALSE(selection.Empty()) << "the first frame" << Where("first-frame");
        layout_ = {selection.x, selection.y};
    }

    void TearDown() override {
        clipboardOwner_.Stop();
        program_.Stop();
        desktop_.Stop();
    }

    Image Grab() { return desktop_.X().Grab(main_); }

    std::string Where(const std::string& shot) {
        return "\n  screenshot: " + desktop_.Screenshot(shot) + "\n  program log: " + log_;
    }

    bool IsSelected(const Box& cell) {
        const Image image = Grab();
        return image.At(cell.x, cell.y) == kSkyBlue &&
               image.At(cell.x + cell.width - 1, cell.y + cell.height - 1) == kSkyBlue &&
               image.BoundsOf(kSkyBlue).width == cell.width;
    }

    // Another program takes the clipboard with `text`, as a browser or an editor would.
    bool OfferOnClipboard(const std::string& text) {
        const std::string path = folder_ + "/clipboard.txt";
        std::ofstream(path, std::ios::binary) << text;
        if (!clipboardOwner_.Start({"xclip", "-quiet", "-selection", "clipboard", "-i", path},
                                   desktop_.ProgramEnvironment(), folder_ + "/xclip.log")) {
            return false;
        }
        return desktop_.ClipboardOnceItIs(text) == text;
    }

    std::string CopiedLabel(int label, const std::string& expected) {
        if (!desktop_.Click(main_, layout_.LabelX(), layout_.LabelY(label))) {
            return "(click failed: " + desktop_.Error() + ")";
        }
        return desktop_.ClipboardOnceItIs(expected);
    }

    Desktop desktop_;
    ChildProcess program_;
    ChildProcess clipboardOwner_;
    Window main_ = None;
    CalendarLayout layout_;
    std::string folder_;
    std::string log_;
};

TEST_F(DatePaste, APastedWarekiDateSelectsItsDay) {
    // 30 April 2019, the last day of Heisei: April 2019 starts on a Monday, so the calendar
    // runs from Sunday 31 March and the day is in column 2, row 5.
    ASSERT_TRUE(OfferOnClipboard("平成31年4月30日（火）\n")) << Where("no-clipboard");
    ASSERT_TRUE(desktop_.PressKey(main_, "ctrl+v")) << desktop_.Error();
    const Box day = layout_.Cell(2, 5);
    EXPECT_TRUE(Desktop::WaitFor([&] { return IsSelected(day); }, 5s))
        << "the pasted day is not the selected cell" << Where("after-paste");
    clipboardOwner_.Stop();
    EXPECT_EQ(CopiedLabel(1, "2019/04/30(Tue)"), "2019/04/30(Tue)") << Where("label-1");
    EXPECT_EQ(CopiedLabel(4, "平成31年4月30日(火曜日)"), "平成31年4月30日(火曜日)")
        << Where("label-4");
}

TEST_F(DatePaste, AWrongWeekdayChangesNothingOnTheScreen) {
    ASSERT_TRUE(OfferOnClipboard("令和6年3月20日(木)")) << Where("no-clipboard");
    ASSERT_TRUE(desktop_.PressKey(main_, "ctrl+v")) << desktop_.Error();
    // The message box comes up as a window of its own, titled with the program's name.
    std::vector<Window> boxes;
    ASSERT_TRUE(Desktop::WaitFor([&] {
        boxes = desktop_.X().WindowsNamed("youbi");
        return !boxes.empty();
    })) << "no message box"
        << Where("no-box");
    ASSERT_TRUE(desktop_.PressKey(boxes.front(), "Return")) << desktop_.Error();
    EXPECT_TRUE(Desktop::WaitFor([&] { return desktop_.X().WindowsNamed("youbi").empty(); }, 5s))
        << Where("box-stays");
    // The box may have stood over the calendar; it is repainted once the box is gone.
    EXPECT_TRUE(Desktop::WaitFor([&] { return IsSelected(layout_.Cell(0, 1)); }, 5s))
        << "the selection stays" << Where("after-box");
    clipboardOwner_.Stop();
    EXPECT_EQ(CopiedLabel(1, "2024/02/25(Sun)"), "2024/02/25(Sun)") << Where("label-1");
}

}  // namespace
}  // namespace youbi::e2e
