// The real program on a Wayland compositor: weston runs as a window of the test's own X
// server (its X11 backend gives it a seat, so pointer input and the clipboard work), youbi
// runs on weston through Qt's Wayland platform with no X display at all, the pointer acts
// through weston's window, and the copied text is read back with wl-paste.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/calendar_layout.h"
#include "support/child_process.h"
#include "support/desktop.h"
#include "support/runtime_folder.h"
#include "support/screen_colours.h"
#include "support/x_client.h"
#include "support/youbi_program.h"

namespace youbi::e2e {
namespace {

using namespace std::chrono_literals;

const std::string kWestonTitle = "Weston Compositor - screen0";
const std::string kSocket = "youbi-wayland";
// Thursday; the calendar of March 2024 starts on Sunday 25 February.
const std::string kFixedClock = "2024-03-14 10:00:00";
// weston's output inside the 1024 × 768 X screen; the strip right of and below it is X's.
constexpr int kOutputWidth = 800;
constexpr int kOutputHeight = 600;

// The bottom line of youbi's own title bar, and the bar's height.
constexpr Rgb kBarLine{184, 184, 184};
constexpr int kTitleBarHeight = 24;

// The longest horizontal run of pixels of exactly this colour, as a box one pixel high.
Box LongestRun(const Image& image, Rgb colour) {
    Box best;
    for (int y = 0; y < image.Height(); ++y) {
        int start = -1;
        for (int x = 0; x <= image.Width(); ++x) {
            const bool same = x < image.Width() && image.At(x, y) == colour;
            if (same && start < 0) {
                start = x;
            } else if (!same && start >= 0) {
                if (x - start > best.width) {
                    best = {start, y, x - start, 1};
                }
                start = -1;
            }
        }
    }
    return best;
}

class YoubiOnWeston : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = TestArtifactFolder(YOUBI_E2E_ARTIFACTS);
        ASSERT_FALSE(runtime_.path().empty()) << "cannot make a folder in /tmp";
        ASSERT_TRUE(desktop_.Start(folder_)) << desktop_.Error();

        Environment westonEnvironment = desktop_.ProgramEnvironment();
        westonEnvironment.set.push_back("XDG_RUNTIME_DIR=" + runtime_.path());
        // No idle lock: it would cover the window in the middle of a test.
        ASSERT_TRUE(compositor_.Start(
            {"weston", "--backend=x11-backend.so", "--socket=" + kSocket,
             "--width=" + std::to_string(kOutputWidth), "--height=" + std::to_string(kOutputHeight),
             "--idle-time=0", "--no-config"},
            westonEnvironment, folder_ + "/weston.log"))
            << compositor_.Error();
        ASSERT_TRUE(Desktop::WaitFor(
            [&] {
                const auto windows = desktop_.X().WindowsNamed(kWestonTitle);
                weston_ = windows.empty() ? None : windows.front();
                return (weston_ != None &&
                        std::filesystem::exists(runtime_.path() + "/" + kSocket)) ||
                       !compositor_.Running();
            },
            30s))
            << "weston did not come up (see " << folder_ << "/weston.log)";
        ASSERT_TRUE(compositor_.Running()) << "weston ended (see " << folder_ << "/weston.log)";
        // weston's X11 backend follows the pointer by its moves and takes its place only when
        // it enters the window; so the pointer starts outside and enters with the first click.
        ASSERT_TRUE(Pointer({"mousemove", "--sync", std::to_string(kOutputWidth + 100),
                             std::to_string(kOutputHeight + 100)}));

        Environment environment;
        environment.set = {"WAYLAND_DISPLAY=" + kSocket, "XDG_RUNTIME_DIR=" + runtime_.path(),
                           "QT_QPA_PLATFORM=wayland", "LANG=ja_JP.UTF-8", "TZ=UTC"};
        // No X display: whatever works here works through Wayland alone.
        environment.unset = {"DISPLAY",
                             "XAUTHORITY",
                             "LC_ALL",
                             "LC_TIME",
                             "LANGUAGE",
                             "QT_SCALE_FACTOR",
                             "QT_STYLE_OVERRIDE",
                             "QT_QPA_PLATFORMTHEME",
                             "QT_WAYLAND_DISABLE_WINDOWDECORATION",
                             "QT_WAYLAND_DECORATION"};
        ASSERT_TRUE(PinClock(environment, kFixedClock)) << "libfaketime is not installed";
        clientEnvironment_ = environment;
        log_ = folder_ + "/youbi.log";
        ASSERT_TRUE(program_.Start({ProgramPath()}, environment, log_)) << program_.Error();

        // The window is found by the start-up selection, the one sky-blue cell, 31 × 18.
        Box selection;
        ASSERT_TRUE(Desktop::WaitFor(
            [&] {
                selection = Grab().BoundsOf(kSkyBlue);
                return (selection.width == 31 && selection.height == 18) || !program_.Running();
            },
            30s))
            << "the calendar's selected cell did not appear on weston" << Where("no-window");
        ASSERT_TRUE(program_.Running()) << "youbi ended" << Where("ended");
        layout_ = {selection.x, selection.y};
    }

    void TearDown() override {
        program_.Stop();
        compositor_.Stop();
        desktop_.Stop();
    }

    Image Grab() { return desktop_.X().Grab(weston_); }

    std::string Where(const std::string& shot) {
        return "\n  screenshot: " + desktop_.Screenshot(shot) + "\n  program log: " + log_ +
               "\n  weston log: " + folder_ + "/weston.log";
    }

    bool Pointer(const std::vector<std::string>& arguments) {
        std::vector<std::string> argv = {"xdotool"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        const CommandResult result = RunCommand(argv, desktop_.ProgramEnvironment());
        return result.started && !result.timedOut && result.exitCode == 0;
    }

    bool Click(int x, int y) { return desktop_.Click(weston_, x, y); }

    // The window's own corner: the page stands 4 pixels in and below the tabs, the title bar
    // above them (measured once from the window; the layout is fixed in pixels).
    int WindowLeft() const { return layout_.left - 5; }
    int WindowTop() const { return layout_.top - 71; }

    bool IsSelected(const Box& cell) {
        const Image image = Grab();
        return image.At(cell.x, cell.y) == kSkyBlue &&
               image.At(cell.x + cell.width - 1, cell.y + cell.height - 1) == kSkyBlue;
    }

    std::string Pasted() {
        const CommandResult result =
            RunCommand({"wl-paste", "--no-newline"}, clientEnvironment_, 5s);
        return result.exitCode == 0 ? result.output : "(wl-paste: " + result.errors + ")";
    }

    std::string folder_;
    std::string log_;
    RuntimeFolder runtime_;
    Desktop desktop_;
    ChildProcess compositor_;
    ChildProcess program_;
    Environment clientEnvironment_;
    Window weston_ = None;
    CalendarLayout layout_;
};

TEST_F(YoubiOnWeston, AClickedDayAndLabelReachTheWaylandClipboard) {
    const Box thursday = layout_.Cell(4, 3);
    ASSERT_TRUE(Click(CentreX(thursday), CentreY(thursday))) << desktop_.Error();
    ASSERT_TRUE(Desktop::WaitFor([&] { return IsSelected(thursday); }, 5s))
        << "clicking Thursday 14 through weston did not select it" << Where("select");

    struct Case {
        int label;
        std::string expected;
    };
    const std::vector<Case> cases = {{1, "2024/03/14(Thu)"}, {4, "令和06年3月14日(木曜日)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("Label" + std::to_string(c.label));
        ASSERT_TRUE(Click(layout_.LabelX(), layout_.LabelY(c.label))) << desktop_.Error();
        std::string seen;
        EXPECT_TRUE(Desktop::WaitFor(
            [&] {
                seen = Pasted();
                return seen == c.expected;
            },
            5s, 100ms))
            << "wl-paste gives \"" << seen << "\"" << Where("paste");
    }
}

TEST_F(YoubiOnWeston, TheFixedWindowsTitleBarOffersMinimiseAndCloseButNoMaximise) {
    const Image image = Grab();
    const int left = WindowLeft();
    const int top = WindowTop();
    ASSERT_NE(ToString(image.At(left - 1, top + 8)), ToString(image.At(left, top + 8)))
        << "the window's left edge is not where expected" << Where("bar");
    ASSERT_NE(ToString(image.At(left + 8, top - 1)), ToString(image.At(left + 8, top + 8)))
        << "the window's top edge is not where expected" << Where("bar");

    // Right of the centred title only the buttons are drawn: count the runs of columns that
    // hold ink in the bar's button band.
    const Rgb bar = image.At(left + 160, top + 2);
    int runs = 0;
    bool inRun = false;
    for (int x = left + 160; x < left + 235; ++x) {
        bool ink = false;
        for (int y = top + 4; y < top + 20; ++y) {
            ink = ink || !(image.At(x, y) == bar);
        }
        runs += ink && !inRun ? 1 : 0;
        inRun = ink;
    }
    EXPECT_EQ(runs, 2) << "the title bar shows " << runs
                       << " buttons; minimise and close, and no maximise, were expected"
                       << Where("bar");

    // A click where a maximise button would stand leaves the window as it is.
    ASSERT_TRUE(Click(left + 180, top + 12)) << desktop_.Error();
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(IsSelected(layout_.Cell(0, 1)))
        << "the window moved or changed its size" << Where("max");
    EXPECT_TRUE(Grab().BoundsOf(kSkyBlue).width == 31) << Where("max");
}

TEST_F(YoubiOnWeston, TheInformationWindowHasTheSameBarAndTheMainWindowStaysPut) {
    // The tabs: YEAR/MONTH, DAY, CONFIG, left-aligned above the page; "Version" is 75 × 25
    // at the CONFIG page's (144, 200).
    const int tabsY = layout_.PageTop() - 12;
    ASSERT_TRUE(Click(WindowLeft() + 190, tabsY)) << desktop_.Error();
    ASSERT_TRUE(Desktop::WaitFor([&] { return Grab().BoundsOf(kSkyBlue).Empty(); }, 5s))
        << "the CONFIG tab did not open" << Where("config");
    ASSERT_TRUE(Click(layout_.PageLeft() + 144 + 37, layout_.PageTop() + 200 + 12))
        << desktop_.Error();
    // The pointer is drawn by weston into the picture; it goes where no window opens.
    ASSERT_TRUE(Pointer({"mousemove", "--sync", "--window", std::to_string(weston_),
                         std::to_string(kOutputWidth - 3), std::to_string(kOutputHeight - 3)}));

    // The information window is wider than the main window: its bar's bottom line (the
    // palette's Mid colour, as the main window's) is the longest such run on the screen.
    Box line;
    ASSERT_TRUE(Desktop::WaitFor(
        [&] {
            line = LongestRun(Grab(), kBarLine);
            return line.width > 260;
        },
        10s))
        << "no information window with its own bar" << Where("info");
    const Image image = Grab();
    const int barTop = line.y - (kTitleBarHeight - 1);
    const int right = line.x + line.width;
    const Rgb bar = image.At(right - 80, barTop + 2);
    int runs = 0;
    bool inRun = false;
    for (int x = right - 60; x < right; ++x) {
        bool ink = false;
        for (int y = barTop + 4; y < barTop + 20; ++y) {
            ink = ink || !(image.At(x, y) == bar);
        }
        runs += ink && !inRun ? 1 : 0;
        inRun = ink;
    }
    EXPECT_EQ(runs, 2) << "the information window's bar shows " << runs << " buttons"
                       << Where("info-bar");

    // Its own close button closes it; the main window is where it was, not placed anew.
    ASSERT_TRUE(Click(right - 12, barTop + 12)) << desktop_.Error();
    ASSERT_TRUE(Desktop::WaitFor([&] { return LongestRun(Grab(), kBarLine).width < 260; }, 5s))
        << "the information window is still open" << Where("info-open");
    ASSERT_TRUE(Click(WindowLeft() + 130, tabsY)) << desktop_.Error();
    EXPECT_TRUE(Desktop::WaitFor([&] { return IsSelected(layout_.Cell(0, 1)); }, 5s))
        << "the main window moved while the information window was open" << Where("moved");
}

TEST_F(YoubiOnWeston, TheCloseButtonEndsTheProgram) {
    ASSERT_TRUE(Click(WindowLeft() + 223, WindowTop() + 12)) << desktop_.Error();
    EXPECT_TRUE(Desktop::WaitFor([&] { return !program_.Running(); }, 10s))
        << "youbi still runs after its close button was clicked" << Where("close");
}

}  // namespace
}  // namespace youbi::e2e
