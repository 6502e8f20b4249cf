// A date pasted into the real program in a real X server: another program owns the
// clipboard with a wareki date, Ctrl+V goes to the window, and the calendar on the screen
// and the texts the window copies name that day.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/child_process.h"
#include "support/desktop.h"
#include "support/x_client.h"

namespace youbi::e2e {
namespace {

using namespace std::chrono_literals;

const std::string kMainTitle = "曜日確認ツール";
// Thursday; the calendar of March 2024 starts on Sunday 25 February.
const std::string kFixedClock = "2024-03-14 10:00:00";

constexpr Rgb kSkyBlue{166, 202, 240};

std::string ProgramPath() {
    if (const char* path = std::getenv("YOUBI_E2E_PROGRAM"); path != nullptr && *path != '\0') {
        return path;
    }
    return YOUBI_E2E_PROGRAM;
}

class DatePaste : public testing::Test {
  protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        folder_ =
            std::string(YOUBI_E2E_ARTIFACTS) + "/" + info->test_suite_name() + "." + info->name();
        std::filesystem::create_directories(folder_);
        ASSERT_TRUE(desktop_.Start(folder_)) << desktop_.Error();

        Environment environment = desktop_.ProgramEnvironment();
        environment.set.insert(environment.set.end(),
                               {"LANG=ja_JP.UTF-8", "TZ=UTC", "QT_QPA_PLATFORM=xcb"});
        environment.unset.insert(environment.unset.end(),
                                 {"LC_ALL", "LC_TIME", "LC_MESSAGES", "LANGUAGE", "QT_SCALE_FACTOR",
                                  "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_STYLE_OVERRIDE",
                                  "QT_QPA_PLATFORMTHEME"});
        const std::string libfaketime = YOUBI_LIBFAKETIME;
        ASSERT_FALSE(libfaketime.empty()) << "libfaketime is not installed";
        environment.set.insert(environment.set.end(),
                               {"LD_PRELOAD=" + libfaketime, "FAKETIME=@" + kFixedClock});
        // Settings of an earlier run must not change what the window starts with.
        environment.set.push_back("XDG_CONFIG_HOME=" + folder_ + "/config");
        log_ = folder_ + "/youbi.log";
        ASSERT_TRUE(program_.Start({ProgramPath()}, environment, log_)) << program_.Error();

        ASSERT_TRUE(Desktop::WaitFor(
            [&] {
                const auto windows = desktop_.X().WindowsNamed(kMainTitle);
                if (windows.empty()) {
                    return !program_.Running();
                }
                main_ = windows.front();
                return true;
            },
            30s))
            << "no window titled " << kMainTitle << " appeared" << Where("no-main-window");
        ASSERT_NE(main_, None) << "the program ended before it showed its window"
                               << Where("program-ended");
        // Right after start-up the selection is the calendar's cell (0, 1).
        ASSERT_TRUE(Desktop::WaitFor([&] {
            firstCell_ = Grab().BoundsOf(kSkyBlue);
            return firstCell_.width == 31 && firstCell_.height == 18;
        })) << "the first frame"
            << Where("first-frame");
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

    // Cells are 31 × 18 with one-pixel lines between them.
    Box Cell(int column, int row) const {
        return {firstCell_.x + 32 * column, firstCell_.y + 19 * (row - 1), 31, 18};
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
        return Desktop::WaitFor([&] { return desktop_.Clipboard() == text; }, 5s, 50ms);
    }

    // Label1 … Label5 stand on the DAY page's panel at (8, 8 + 16 × (n − 1)) below the
    // calendar, whose cell (0, 1) is 21 pixels below the page's top and 1 right of its left.
    std::string CopiedLabel(int label, const std::string& expected) {
        const int x = firstCell_.x - 1 + 8 + 6;
        const int y = firstCell_.y - 20 + 136 + 8 + 16 * (label - 1) + 6;
        if (!desktop_.Click(main_, x, y)) {
            return "(click failed: " + desktop_.Error() + ")";
        }
        std::string seen;
        Desktop::WaitFor(
            [&] {
                seen = desktop_.Clipboard();
                return seen == expected;
            },
            5s, 50ms);
        return seen;
    }

    Desktop desktop_;
    ChildProcess program_;
    ChildProcess clipboardOwner_;
    Window main_ = None;
    Box firstCell_;
    std::string folder_;
    std::string log_;
};

TEST_F(DatePaste, APastedWarekiDateSelectsItsDay) {
    // 30 April 2019, the last day of Heisei: April 2019 starts on a Monday, so the calendar
    // runs from Sunday 31 March and the day is in column 2, row 5.
    ASSERT_TRUE(OfferOnClipboard("平成31年4月30日（火）\n")) << Where("no-clipboard");
    ASSERT_TRUE(desktop_.PressKey(main_, "ctrl+v")) << desktop_.Error();
    const Box day = Cell(2, 5);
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
    EXPECT_TRUE(Desktop::WaitFor([&] { return IsSelected(Cell(0, 1)); }, 5s))
        << "the selection stays" << Where("after-box");
    clipboardOwner_.Stop();
    EXPECT_EQ(CopiedLabel(1, "2024/02/25(Sun)"), "2024/02/25(Sun)") << Where("label-1");
}

}  // namespace
}  // namespace youbi::e2e
