// youbi.exe in the real window under Wine: what it shows, what a click, a key and the
// clipboard do, and how it ends. The clock stands at Friday 2024-05-03 (憲法記念日), so the
// calendar opens on May 2024: its first cell is Sunday 28 April, the start-up selection.
#include <gtest/gtest.h>

#include <thread>

#include "support/screen_colours.h"
#include "support/wine_test_session.h"
#include "support/youbi_exe.h"

namespace youbi::e2e {

namespace {

constexpr const char* kClock = "2024-05-03 10:00:00";

int CountIn(Image& image, const Box& box, bool (*predicate)(Rgb)) {
    return image.Count(box, predicate);
}

bool IsSkyBlue(Rgb c) {
    return c == kSkyBlue;
}
bool IsHeaderGray(Rgb c) {
    return c == kHeaderGray;
}
// The grey of the neighbouring months' days, anti-aliased text included.
bool Greyish(Rgb c) {
    return c.r == c.g && c.g == c.b && c.r >= 90 && c.r <= 170;
}

class YoubiExeTest : public WineTest {
  protected:
    void StartYoubi(int dotsPerInch = 96) {
        WineStart start;
        start.clock = kClock;
        start.dotsPerInch = dotsPerInch;
        ASSERT_TRUE(
            youbi.Start(start, ::testing::UnitTest::GetInstance()->current_test_info()->name()))
            << youbi.Error();
    }
    void TearDown() override {
        youbi.Program().Stop();
        Desktop::WaitFor([] { return Session().Screen().X().WindowsNamed(kMainTitle).empty(); });
    }
    std::string Shot(const std::string& name) { return Session().Screen().Screenshot(name); }

    YoubiExe youbi{Session()};
};

TEST_F(YoubiExeTest, OpensOnMayWithTheDefinedColours) {
    StartYoubi();
    const auto geometry = Session().Screen().X().Geometry(youbi.MainWindow());
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->width, 235);
    EXPECT_EQ(geometry->height, 262);

    Image image = youbi.Grab();
    const Win32Layout& layout = youbi.Layout();
    const std::string shot = Shot("opens-on-may");
    struct Case {
        const char* why;
        int column;
        int row;
        bool (*colour)(Rgb);
        bool background;  // the whole cell rather than its text
    } const cases[] = {
        {"the start-up selection is the first cell, 28 April, on sky blue", 0, 1, IsSkyBlue, true},
        {"its text keeps the neighbouring month's grey", 0, 1, Greyish, false},
        {"the header row is grey", 3, 0, IsHeaderGray, true},
        {"29 April, a holiday of April, is grey, not red", 1, 1, Greyish, false},
        {"Friday 3 May, 憲法記念日, is red", 5, 1, Reddish, false},
        {"Saturday 4 May, みどりの日, is red rather than blue", 6, 1, Reddish, false},
        {"Sunday 5 May is red", 0, 2, Reddish, false},
        {"Monday 6 May, 振替休日, is red", 1, 2, Reddish, false},
        {"Saturday 11 May is blue", 6, 2, Bluish, false},
        {"Sunday 12 May is red", 0, 3, Reddish, false},
        {"1 June, a Saturday of the next month, is grey", 6, 5, Greyish, false},
    };
    for (const Case& c : cases) {
        const Box cell = layout.CalendarCell(c.column, c.row);
        const int found = CountIn(image, cell, c.colour);
        if (c.background) {
            EXPECT_GT(found, cell.width * cell.height / 2) << c.why << "; " << shot;
        } else {
            EXPECT_GT(found, 3) << c.why << "; " << shot;
        }
    }
    // Weekdays of the shown month are in the window's text colour: no red, no blue.
    const Box wednesday = layout.CalendarCell(3, 3);
    EXPECT_EQ(CountIn(image, wednesday, Reddish) + CountIn(image, wednesday, Bluish), 0) << shot;
}

TEST_F(YoubiExeTest, ClickedDayAndTextGoToTheClipboard) {
    StartYoubi();
    const Win32Layout& layout = youbi.Layout();
    ASSERT_TRUE(youbi.Click(layout.CalendarCell(3, 3)));  // Wednesday 15 May
    ASSERT_TRUE(Desktop::WaitFor([&] {
        Image image = youbi.Grab();
        return CountIn(image, layout.CalendarCell(3, 3), IsSkyBlue) > 200;
    })) << Shot("day-not-selected");
    ASSERT_TRUE(youbi.Click(layout.Label(1)));
    EXPECT_EQ(Session().WindowsClipboardOnceItIs("2024/05/15(Wed)"), "2024/05/15(Wed)")
        << Shot("label1-copied");
    ASSERT_TRUE(youbi.Click(layout.Label(4)));
    EXPECT_EQ(Session().WindowsClipboardOnceItIs("令和06年5月15日(水曜日)"),
              "令和06年5月15日(水曜日)");
}

TEST_F(YoubiExeTest, AltF4EndsTheProgramWithExitCodeZero) {
    StartYoubi();
    ASSERT_TRUE(youbi.Key("alt+F4"));
    EXPECT_EQ(WineSession::WaitForExit(youbi.Program(), std::chrono::seconds(20)), 0);
}

}  // namespace

}  // namespace youbi::e2e
