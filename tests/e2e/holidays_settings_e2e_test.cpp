// Holidays and kept settings in the real program on a real X server: a holiday's day number
// is red on the screen, and a pattern and a check box changed before the window closes are
// there when the program starts again; every caption of the CONFIG page is drawn whole.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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

// Thursday; the calendar of March 2024 starts on Sunday 25 February. Wednesday 20 March is
// 春分の日, in column 3 of row 4.
const std::string kFixedClock = "2024-03-14 10:00:00";

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

class HolidaysAndSettings : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = TestArtifactFolder(YOUBI_E2E_ARTIFACTS);
        // Settings of an earlier run must not be read as this run's.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        ASSERT_TRUE(desktop_.Start(folder_)) << desktop_.Error();
        StartProgram("youbi.log");
    }

    void TearDown() override {
        program_.Stop();
        desktop_.Stop();
    }

    // The program under the fixed clock, with the settings folder of this test, and a limit
    // to the size of the files it writes when one is given (as `prlimit --fsize` starts it).
    void StartProgram(const std::string& logName, rlim_t fileSizeLimit = RLIM_INFINITY) {
        Environment environment = JapaneseDesktopEnvironment(desktop_);
        environment.set.push_back("XDG_CONFIG_HOME=" + ConfigHome());
        ASSERT_TRUE(PinClock(environment, kFixedClock)) << "libfaketime is not installed";
        log_ = folder_ + "/" + logName;
        std::string error;
        if (fileSizeLimit == RLIM_INFINITY) {
            main_ = StartYoubi(desktop_, program_, environment, log_, error);
        } else {
            // The program inherits the limit, which this process holds only while it starts
            // the program.
            rlimit own{};
            ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &own), 0);
            const rlimit limited{std::min(fileSizeLimit, own.rlim_max), own.rlim_max};
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
            const bool started = program_.Start({ProgramPath()}, environment, log_);
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &own), 0);
            ASSERT_TRUE(started) << program_.Error();
            main_ = WaitForWindow(desktop_, program_, kMainTitle, 30s);
            error = program_.Running() ? "no main window" : "the program ended at start";
        }
        ASSERT_NE(main_, None) << error << Where("no-main-window");
        const Box selection = WaitForFirstFrame(desktop_, main_);
        ASSERT_FALSE(selection.Empty()) << "the first frame" << Where("first-frame");
        layout_ = {selection.x, selection.y};
    }

    std::string ConfigHome() const { return folder_ + "/config"; }
    std::string SettingsPath() const { return ConfigHome() + "/youbi/youbi.conf"; }

    Image Grab() { return desktop_.X().Grab(main_); }

    std::string Where(const std::string& shot) {
        return "\n  screenshot: " + desktop_.Screenshot(shot) + "\n  program log: " + log_;
    }

    int RedIn(const Box& cell) { return Grab().Count(cell, Reddish); }

    bool ClickPage(int x, int y) {
        return desktop_.Click(main_, layout_.PageLeft() + x, layout_.PageTop() + y);
    }

    // The tab buttons sit left-aligned above the pages, CONFIG last: walking from the right
    // edge of the tab row, the first click that leaves no sky blue on the screen (DAY and
    // YEAR/MONTH both show one) has hit CONFIG.
    bool OpenConfigPage() {
        const int y = layout_.PageTop() / 2;
        for (int x = Grab().Width() - 3; x > 0; x -= 5) {
            if (!desktop_.Click(main_, x, y)) {
                return false;
            }
            if (Desktop::WaitFor([&] { return Grab().BoundsOf(kSkyBlue).Empty(); }, 300ms)) {
                return true;
            }
        }
        return false;
    }

    // Walking from the left, past YEAR/MONTH: the calendar's grey header row shows DAY.
    bool OpenDayPage() {
        const int y = layout_.PageTop() / 2;
        for (int x = 3; x < Grab().Width(); x += 5) {
            if (!desktop_.Click(main_, x, y)) {
                return false;
            }
            if (Desktop::WaitFor(
                    [&] {
                        const Image image = Grab();
                        return image.At(layout_.left + 2, layout_.top - 10) == kHeaderGray &&
                               image.At(layout_.left + 2, layout_.top + 2) == kSkyBlue;
                    },
                    300ms)) {
                return true;
            }
        }
        return false;
    }

    // What a window manager sends when the user closes the window.
    bool CloseWindow() {
        Display* display = XOpenDisplay(desktop_.DisplayName().c_str());
        if (display == nullptr) {
            return false;
        }
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = main_;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        const Status sent = XSendEvent(display, main_, False, NoEventMask, &event);
        XFlush(display);
        XCloseDisplay(display);
        return sent != 0 && Desktop::WaitFor([&] { return !program_.Running(); }, 15s);
    }

    // A viewable top-level window of the program other than the main window: its message box.
    Window MessageBoxWithin(std::chrono::milliseconds timeout) {
        Window found = None;
        Desktop::WaitFor(
            [&] {
                Display* display = XOpenDisplay(desktop_.DisplayName().c_str());
                if (display == nullptr) {
                    return false;
                }
                Window root = None;
                Window parent = None;
                Window* children = nullptr;
                unsigned count = 0;
                if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children,
                               &count)) {
                    for (unsigned i = 0; i < count && found == None; ++i) {
                        if (children[i] != main_ && desktop_.X().Viewable(children[i]) &&
                            desktop_.X().ProcessOf(children[i]) == program_.Pid()) {
                            found = children[i];
                        }
                    }
                    XFree(children);
                }
                XCloseDisplay(display);
                return found != None || !program_.Running();
            },
            timeout);
        return found;
    }

    std::string CopiedLabel1(const std::string& expected) {
        if (!ClickPage(8 + 6, 136 + 8 + 6)) {
            return "(click failed: " + desktop_.Error() + ")";
        }
        return desktop_.ClipboardOnceItIs(expected);
    }

    Desktop desktop_;
    ChildProcess program_;
    Window main_ = None;
    CalendarLayout layout_;
    std::string folder_;
    std::string log_;
};

TEST_F(HolidaysAndSettings, AHolidayIsRedOnTheScreenUntilTheCheckBoxIsCleared) {
    const Box equinox = layout_.Cell(3, 4);  // Wednesday 20 March, 春分の日
    const Box weekday = layout_.Cell(3, 3);  // Wednesday 13 March
    EXPECT_GT(RedIn(equinox), 0) << "20 March is not red" << Where("holiday");
    EXPECT_EQ(RedIn(weekday), 0) << "13 March is red" << Where("holiday");

    ASSERT_TRUE(OpenConfigPage()) << "no tab button led to the CONFIG page" << Where("tabs");
    // 祝日を赤で表示する: 130 × 17 at the page's (8, 204); the box itself is at its left.
    ASSERT_TRUE(ClickPage(8 + 6, 204 + 8)) << desktop_.Error();
    ASSERT_TRUE(OpenDayPage()) << "no tab button led back to DAY" << Where("tabs");
    EXPECT_TRUE(Desktop::WaitFor([&] { return RedIn(equinox) == 0; }, 5s))
        << "20 March is still red without holidays" << Where("no-holidays");
}

TEST_F(HolidaysAndSettings, APatternAndACheckBoxChangedBeforeClosingAreThereAtTheNextStart) {
    ASSERT_FALSE(std::filesystem::exists(SettingsPath())) << "the first start wrote settings";
    ASSERT_TRUE(OpenConfigPage()) << "no tab button led to the CONFIG page" << Where("tabs");
    ASSERT_TRUE(ClickPage(100, 10)) << desktop_.Error();  // Edit1, 225 × 21 at (0, 0)
    ASSERT_TRUE(desktop_.PressKey(main_, "ctrl+a")) << desktop_.Error();
    // The window has the focus now; the pattern is typed in one go.
    const CommandResult typed = RunCommand(
        {"xdotool", "key", "--clearmodifiers", "y", "y", "y", "y"}, desktop_.ProgramEnvironment());
    ASSERT_EQ(typed.exitCode, 0) << typed.errors;
    ASSERT_TRUE(ClickPage(8 + 6, 204 + 8)) << desktop_.Error();  // holidays off
    // Closed right away: what the window has not written yet, it writes as it closes.
    ASSERT_TRUE(CloseWindow()) << "the program did not end when its window was closed"
                               << Where("close");
    const std::string settings = ReadBytes(SettingsPath());
    EXPECT_NE(settings.find("Edit1=\"yyyy\""), std::string::npos) << settings;
    EXPECT_NE(settings.find("ShowHolidays=false"), std::string::npos) << settings;

    StartProgram("youbi-again.log");
    EXPECT_EQ(CopiedLabel1("2024"), "2024")
        << "Label1 of 25 February through the kept pattern" << Where("again");
    EXPECT_EQ(RedIn(layout_.Cell(3, 4)), 0) << "holidays stay off" << Where("again");
    EXPECT_GT(RedIn(layout_.Cell(0, 3)), 0) << "Sunday 10 March stays red" << Where("again");
}

// The pixels of a caption's end, found by its rightmost dark pixel within a
// row of the CONFIG page (page coordinates): all three check boxes end in "する", so a caption
// drawn whole ends in the same pixels as the others.
struct CaptionEnd {
    int right = -1;  // the rightmost dark column, page coordinates; -1 without any
    std::vector<Rgb> pixels;
};

constexpr int kCheckBoxHeight = 17;
// "る" and the right half of "す" in 13-pixel IPAGothic: no part of the character before them.
constexpr int kEndWidth = 20;

bool Dark(Rgb c) {
    return c.r + c.g + c.b < 3 * 128;
}

int Differences(const CaptionEnd& a, const CaptionEnd& b) {
    if (a.pixels.size() != b.pixels.size()) {
        return -1;
    }
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        count += a.pixels[i] == b.pixels[i] ? 0 : 1;
    }
    return count;
}

TEST_F(HolidaysAndSettings, EveryCaptionOnTheConfigPageIsDrawnWhole) {
    ASSERT_TRUE(OpenConfigPage()) << "no tab button led to the CONFIG page" << Where("tabs");
    const Image image = Grab();
    const int pageLeft = layout_.PageLeft();
    const int pageTop = layout_.PageTop();
    const auto endOf = [&](int top, int fromX, int toX) {
        CaptionEnd end;
        for (int x = toX - 1; x >= fromX && end.right < 0; --x) {
            for (int y = top; y < top + kCheckBoxHeight; ++y) {
                if (Dark(image.At(pageLeft + x, pageTop + y))) {
                    end.right = x;
                    break;
                }
            }
        }
        for (int y = top; y < top + kCheckBoxHeight; ++y) {
            for (int x = end.right - kEndWidth + 1; x <= end.right; ++x) {
                end.pixels.push_back(image.At(pageLeft + x, pageTop + y));
            }
        }
        return end;
    };
    // The caption begins past the check mark; the holiday box shares its row with the
    // Version button at the page's x 144.
    const CaptionEnd hint = endOf(144, 24, 8 + 209);
    const CaptionEnd english = endOf(168, 24, 8 + 209);
    const CaptionEnd holidays = endOf(204, 24, 144);
    // The link "独自の休日を編集…" (8, 122, 209 × 17): its nine characters, well inside.
    const CaptionEnd link = endOf(122, 8, 8 + 209);
    EXPECT_GE(link.right, 8 + 8 * 13) << "the link's caption is cut short" << Where("config");
    EXPECT_LT(link.right, 8 + 209 - 2) << "the link's caption reaches its edge" << Where("config");
    ASSERT_GT(hint.right, 24) << Where("config");
    EXPECT_EQ(Differences(hint, english), 0)
        << "the two full-width boxes end alike" << Where("config");
    EXPECT_EQ(Differences(holidays, hint), 0)
        << "祝日を赤で表示する does not end in a whole する (its last ink at page x "
        << holidays.right << ")" << Where("config");

    // "Version" stands inside its button with room on both sides.
    const Box button{pageLeft + 144 + 3, pageTop + 200 + 3, 75 - 6, 25 - 6};
    int inkLeft = button.x + button.width;
    int inkRight = -1;
    for (int y = button.y; y < button.y + button.height; ++y) {
        for (int x = button.x; x < button.x + button.width; ++x) {
            if (Dark(image.At(x, y))) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
        }
    }
    ASSERT_GE(inkRight, inkLeft) << "no caption on the Version button" << Where("config");
    EXPECT_GE(inkLeft - button.x, 2) << Where("config");
    EXPECT_GE(button.x + button.width - 1 - inkRight, 2) << Where("config");
    EXPECT_LE(std::abs((inkLeft - button.x) - (button.x + button.width - 1 - inkRight)), 2)
        << "the caption is centred" << Where("config");
}

// The settings file would be 236 bytes, beyond a limit of 100: the write fails like a full
// disk, the window says so once and goes on, and nothing is left beside the file.
TEST_F(HolidaysAndSettings, BeyondTheFileSizeLimitTheWindowSaysSoOnceAndGoesOn) {
    program_.Stop();
    StartProgram("youbi-limited.log", 100);
    ASSERT_TRUE(OpenConfigPage()) << "no tab button led to the CONFIG page" << Where("tabs");
    ASSERT_TRUE(ClickPage(100, 10)) << desktop_.Error();  // Edit1
    const CommandResult typed =
        RunCommand({"xdotool", "key", "--clearmodifiers", "y"}, desktop_.ProgramEnvironment());
    ASSERT_EQ(typed.exitCode, 0) << typed.errors;
    const Window box = MessageBoxWithin(10s);
    ASSERT_NE(box, None) << (program_.Running() ? "no message" : "the program ended")
                         << Where("limited");
    EXPECT_TRUE(program_.Running());
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(ConfigHome() + "/youbi")) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_TRUE(left.empty()) << "left beside the settings: " << left.front();
    ASSERT_TRUE(desktop_.PressKey(box, "Return")) << desktop_.Error();
    ASSERT_TRUE(Desktop::WaitFor([&] { return !desktop_.X().Viewable(box); }, 5s))
        << Where("box-stays");
    // Another change: the window still works, and says nothing more.
    const CommandResult again =
        RunCommand({"xdotool", "key", "--clearmodifiers", "m"}, desktop_.ProgramEnvironment());
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    EXPECT_EQ(MessageBoxWithin(2s), None) << "said twice" << Where("twice");
    EXPECT_TRUE(program_.Running());
}

}  // namespace
}  // namespace youbi::e2e
