// The real program in a real X server: started under a fixed clock in a Japanese locale,
// driven with pointer and key events, checked through its clipboard, its pixels and its
// windows' titles.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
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

namespace youbi::e2e {
namespace {

using namespace std::chrono_literals;

// Thursday; the calendar of March 2024 starts on Sunday 25 February.
const std::string kFixedClock = "2024-03-14 10:00:00";

// Context switches of all threads of a process: every wake-up from a wait counts one.
long ContextSwitches(pid_t pid) {
    long total = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream status(task.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.starts_with("voluntary_ctxt_switches:") ||
                line.starts_with("nonvoluntary_ctxt_switches:")) {
                total += std::atol(line.substr(line.find(':') + 1).c_str());
            }
        }
    }
    return total;
}

class YoubiOnFixedClock : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = TestArtifactFolder(YOUBI_E2E_ARTIFACTS);
        ASSERT_TRUE(desktop_.Start(folder_)) << desktop_.Error();

        Environment environment = JapaneseDesktopEnvironment(desktop_);
        ASSERT_TRUE(PinClock(environment, kFixedClock)) << "libfaketime is not installed";
        log_ = folder_ + "/youbi.log";
        std::string error;
        main_ = StartYoubi(desktop_, program_, environment, log_, error);
        ASSERT_NE(main_, None) << error << Where("no-main-window");

        // The first frame is painted once the selection's sky blue is on the screen.
        Box selection;
        Desktop::WaitFor([&] {
            selection = grab().BoundsOf(kSkyBlue);
            return !selection.Empty();
        });
        ASSERT_EQ(selection.width, 31) << "the selected calendar cell" << Where("first-frame");
        ASSERT_EQ(selection.height, 18) << "the selected calendar cell" << Where("first-frame");
        layout_ = {selection.x, selection.y};
        // The header row right above it and the grid's black border right left of it: the
        // selection starts on the first day cell, column 0, row 1.
        const Image image = grab();
        ASSERT_EQ(ToString(image.At(selection.x + 2, selection.y - 10)), ToString(kHeaderGray))
            << "the start-up selection is not in row 1 of the calendar" << Where("first-frame");
        ASSERT_EQ(ToString(image.At(selection.x - 1, selection.y + 5)), ToString(kBlack))
            << "the start-up selection is not in column 0 of the calendar" << Where("first-frame");
    }

    void TearDown() override {
        program_.Stop();
        desktop_.Stop();
    }

    Image grab() { return desktop_.X().Grab(main_); }

    // Where to look when something went wrong: a screenshot taken now and the program's log.
    std::string Where(const std::string& shot) {
        return "\n  screenshot: " + desktop_.Screenshot(shot) + "\n  program log: " + log_;
    }

    bool click(int x, int y, int button = 1) { return desktop_.Click(main_, x, y, button); }

    std::string CopiedLabel(int label, const std::string& expected) {
        if (!click(layout_.LabelX(), layout_.LabelY(label))) {
            return "(click failed: " + desktop_.Error() + ")";
        }
        return desktop_.ClipboardOnceItIs(expected);
    }

    bool IsSelected(const Box& cell) {
        const Image image = grab();
        return !image.Empty() && image.At(cell.x, cell.y) == kSkyBlue &&
               image.At(cell.x + cell.width - 1, cell.y + cell.height - 1) == kSkyBlue;
    }

    bool SelectDay(int column, int row) {
        const Box cell = layout_.Cell(column, row);
        return click(CentreX(cell), CentreY(cell)) &&
               Desktop::WaitFor([&] { return IsSelected(cell); }, 5s);
    }

    // YEAR/MONTH: GridYear at the page's (0, 0) with 32 × 18 cells, five years to a row from
    // 1980; GridMonth at the page's x 173 with 50 × 18 cells, January on top.
    Box YearCell(int year) const {
        const int index = year - 1980;
        return {layout_.PageLeft() + 1 + 33 * (index % 5), layout_.PageTop() + 1 + 19 * (index / 5),
                32, 18};
    }
    Box MonthCell(int month) const {
        return {layout_.PageLeft() + 173 + 1, layout_.PageTop() + 1 + 19 * (month - 1), 50, 18};
    }

    // A right click on the calendar leads to YEAR/MONTH, where the clock's year is selected.
    bool OpenYearMonthPage() {
        const Box day = layout_.Cell(3, 3);
        return click(CentreX(day), CentreY(day), 3) &&
               Desktop::WaitFor([&] { return IsSelected(YearCell(2024)); }, 5s);
    }

    // A month click leads back to the calendar, whose current cell stays at (0, 1).
    bool ChooseMonth(int month) {
        const Box cell = MonthCell(month);
        return click(CentreX(cell), CentreY(cell)) &&
               Desktop::WaitFor([&] { return IsSelected(layout_.Cell(0, 1)); }, 5s);
    }

    // The tab buttons sit left-aligned above the pages, CONFIG last: walking from the right
    // edge of the tab row to the left, the first click that leaves no sky-blue selection on
    // the screen (DAY and YEAR/MONTH both show one) has hit CONFIG.
    bool OpenConfigPage() {
        const int y = layout_.PageTop() / 2;
        for (int x = grab().Width() - 3; x > 0; x -= 5) {
            if (!click(x, y)) {
                return false;
            }
            if (Desktop::WaitFor([&] { return grab().BoundsOf(kSkyBlue).Empty(); }, 300ms)) {
                return true;
            }
        }
        return false;
    }

    std::string folder_;
    std::string log_;
    Desktop desktop_;
    ChildProcess program_;
    Window main_ = None;
    CalendarLayout layout_;
};

TEST_F(YoubiOnFixedClock, StartsOnTheSundayBeforeTheFirstOfTheClocksMonth) {
    EXPECT_EQ(CopiedLabel(1, "2024/02/25(Sun)"), "2024/02/25(Sun)")
        << "Label1 after start-up; the window must see the faked clock" << Where("start-up");
}

TEST_F(YoubiOnFixedClock, OpensCentredWithAClientAreaOf235By262) {
    // No window manager: the X window is the client area, and the desktop the whole screen.
    const auto box = desktop_.X().Geometry(main_);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->width, 235) << Where("geometry");
    EXPECT_EQ(box->height, 262) << Where("geometry");
    EXPECT_EQ(box->x, (1024 - 235) / 2) << Where("geometry");
    EXPECT_EQ(box->y, (768 - 262) / 2) << Where("geometry");
}

TEST_F(YoubiOnFixedClock, CopiesEveryTextOfAClickedDay) {
    ASSERT_TRUE(SelectDay(4, 3)) << "clicking Thursday 14 did not select it" << Where("select-14");
    struct Case {
        int label;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {1, "2024/03/14(Thu)"}, {2, "<p id=\"d20240314\">2024/03/14(Thu)<ul>"},
        {3, "2024年3月14日"},   {4, "令和06年3月14日(木曜日)"},
        {5, "令6.3.14(Thu)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Label" + std::to_string(c.label));
        EXPECT_EQ(CopiedLabel(c.label, c.expected), c.expected)
            << Where("label" + std::to_string(c.label));
    }
}

TEST_F(YoubiOnFixedClock, PaintsWeekendsNeighboursHeaderAndSelection) {
    ASSERT_TRUE(SelectDay(4, 3)) << "clicking Thursday 14 did not select it" << Where("select-14");
    const Image image = grab();
    // Taken only when a check fails.
    auto shot = [this] { return Where("colours"); };
    ASSERT_FALSE(image.Empty()) << "cannot read the window's pixels" << shot();

    enum class Background { Header, SkyBlue, Plain };
    enum class Ink { Red, Blue, Neutral };
    struct Case {
        const char* why;
        int column;
        int row;
        Background background;
        Ink ink;
    };
    const std::vector<Case> cases = {
        {"header SUN", 0, 0, Background::Header, Ink::Neutral},
        {"header SAT", 6, 0, Background::Header, Ink::Neutral},
        {"Sunday 3 March", 0, 2, Background::Plain, Ink::Red},
        {"Sunday 31 March", 0, 6, Background::Plain, Ink::Red},
        {"Saturday 2 March", 6, 1, Background::Plain, Ink::Blue},
        {"Saturday 9 March", 6, 2, Background::Plain, Ink::Blue},
        {"Wednesday 13 March", 3, 3, Background::Plain, Ink::Neutral},
        {"Thursday 14 March, clicked", 4, 3, Background::SkyBlue, Ink::Neutral},
        {"Sunday 25 February, neighbour, no longer selected", 0, 1, Background::Plain,
         Ink::Neutral},
        {"Saturday 6 April, neighbour", 6, 6, Background::Plain, Ink::Neutral},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Box cell = layout_.Cell(c.column, c.row);
        const Rgb corner = image.At(cell.x, cell.y);
        switch (c.background) {
            case Background::Header:
                EXPECT_EQ(ToString(corner), ToString(kHeaderGray)) << shot();
                break;
            case Background::SkyBlue:
                EXPECT_EQ(ToString(corner), ToString(kSkyBlue)) << shot();
                break;
            case Background::Plain:
                EXPECT_NE(ToString(corner), ToString(kSkyBlue)) << shot();
                EXPECT_NE(ToString(corner), ToString(kHeaderGray)) << shot();
                break;
        }
        const int ink = image.Count(cell, [&](Rgb p) { return !(p == corner); });
        EXPECT_GT(ink, 8) << "the cell shows no text" << shot();
        const int red = image.Count(cell, Reddish);
        const int blue = image.Count(cell, Bluish);
        EXPECT_EQ(red > 0, c.ink == Ink::Red) << red << " red pixels" << shot();
        EXPECT_EQ(blue > 0, c.ink == Ink::Blue) << blue << " blue pixels" << shot();
    }

    // Black lines between and below the header cells, silver ones everywhere else.
    const Box first = layout_.Cell(0, 1);
    EXPECT_EQ(ToString(image.At(first.x + 5, first.y - 1)), ToString(kBlack)) << shot();
    EXPECT_EQ(ToString(image.At(first.x + first.width, first.y - 10)), ToString(kBlack)) << shot();
    EXPECT_EQ(ToString(image.At(first.x + 5, first.y + first.height)), ToString(kSilver)) << shot();
    EXPECT_EQ(ToString(image.At(first.x + first.width, first.y + 5)), ToString(kSilver)) << shot();
}

TEST_F(YoubiOnFixedClock, RightClickShowsTheClocksYearAndMonthAndAMonthClickReturns) {
    ASSERT_TRUE(OpenYearMonthPage()) << "after a right click on the calendar, 2024 is not the "
                                        "selected year"
                                     << Where("year-month");
    const Box year = YearCell(2024);
    const Box march = MonthCell(3);
    EXPECT_TRUE(IsSelected(march)) << "March is not the selected month" << Where("year-month");
    const Image image = grab();
    auto skyBlueIn = [&](const Box& box) {
        return image.Count(box, [](Rgb p) { return p == kSkyBlue; });
    };
    EXPECT_EQ(skyBlueIn({0, 0, image.Width(), image.Height()}), skyBlueIn(year) + skyBlueIn(march))
        << "something besides the year and the month is drawn as selected" << Where("year-month");

    ASSERT_TRUE(ChooseMonth(5)) << "choosing May did not return to the calendar" << Where("may");
    EXPECT_EQ(CopiedLabel(1, "2024/04/28(Sun)"), "2024/04/28(Sun)")
        << "the selected position stays on the first cell of May's calendar" << Where("may");
}

TEST_F(YoubiOnFixedClock, DrawsTodayBoldOnlyInTheClocksMonth) {
    // The same text in the same colour on the same background: Thursday 14 March, today,
    // and Tuesday 14 May, two months later. Bold strokes cover more pixels.
    auto inkOf = [this](const Box& cell) {
        const Image image = grab();
        const Rgb background = image.At(cell.x, cell.y);
        return image.Count(cell, [&](Rgb p) { return !(p == background); });
    };
    const int today = inkOf(layout_.Cell(4, 3));
    ASSERT_TRUE(OpenYearMonthPage()) << Where("year-month");
    ASSERT_TRUE(ChooseMonth(5)) << "choosing May did not return to the calendar" << Where("may");
    const int otherDay = inkOf(layout_.Cell(2, 3));
    EXPECT_GT(today, otherDay + otherDay / 10)
        << "14 March (today) is not drawn bolder than 14 May" << Where("may");
}

TEST_F(YoubiOnFixedClock, VersionOpensTheInformationWindowAndAnyKeyClosesIt) {
    ASSERT_TRUE(OpenConfigPage()) << "no tab button led to the CONFIG page" << Where("tabs");
    // "Version" is 75 × 25 at the page's (144, 200).
    ASSERT_TRUE(click(layout_.PageLeft() + 144 + 37, layout_.PageTop() + 200 + 12))
        << desktop_.Error();
    Window info = None;
    ASSERT_TRUE(Desktop::WaitFor(
        [&] {
            const auto windows = desktop_.X().WindowsNamed(kInfoTitle);
            info = windows.empty() ? None : windows.front();
            return info != None;
        },
        15s))
        << "no window titled \"" << kInfoTitle << "\" after clicking Version"
        << Where("no-info-window");

    // Any key, not only Escape, closes it.
    ASSERT_TRUE(desktop_.PressKey(info, "a")) << desktop_.Error();
    EXPECT_TRUE(Desktop::WaitFor([&] { return !desktop_.X().Viewable(info); }, 5s))
        << "the information window is still open after a key press" << Where("info-open");
    EXPECT_TRUE(program_.Running()) << "the program ended" << Where("after-info");
    EXPECT_TRUE(desktop_.X().Viewable(main_))
        << "the main window is gone after the information window closed" << Where("after-info");
    EXPECT_TRUE(grab().BoundsOf(kSkyBlue).Empty())
        << "the main window left the CONFIG page" << Where("after-info");
}

TEST_F(YoubiOnFixedClock, SleepsWhileIdle) {
    const pid_t pid = desktop_.X().ProcessOf(main_);
    ASSERT_GT(pid, 0) << "the main window names no process (_NET_WM_PID)";
    // Whatever start-up still finishes (fonts, the first expose) is let through first.
    std::this_thread::sleep_for(1s);
    const long before = ContextSwitches(pid);
    std::this_thread::sleep_for(3s);
    const long after = ContextSwitches(pid);
    // No timer runs in the program: an idle process is not woken at all. A few wake-ups are
    // allowed for stray events of the X server; a timer of a second or less would be more.
    EXPECT_LE(after - before, 2) << "the idle program woke " << after - before
                                 << " times in 3 seconds";
}

}  // namespace
}  // namespace youbi::e2e
