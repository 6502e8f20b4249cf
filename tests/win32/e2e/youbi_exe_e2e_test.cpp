// youbi.exe in the real window under Wine: what it shows, what a click, a key and the
// clipboard do, and how it ends. The clock stands at Friday 2024-05-03 (憲法記念日), so the
// calendar opens on May 2024: its first cell is Sunday 28 April, the start-up selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "support/screen_colours.h"
#include "support/wine_test_session.h"
#include "support/youbi_exe.h"

namespace youbi::e2e {

namespace {

constexpr const char* kClock = "2024-05-03 10:00:00";
// The program's title, which its message boxes carry, and the information window's caption.
const std::string kProgramTitle = "youbi";
const std::string kInfoTitle = "youbi Ver.0.6.9.1 - InfoForm";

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

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class YoubiExeTest : public WineTest {
  protected:
    // Copies date text `n` with a click and returns what the clipboard then holds.
    std::string CopiedText(int n, const std::string& expected) {
        EXPECT_TRUE(youbi.Click(youbi.Layout().Label(n)));
        return Session().WindowsClipboardOnceItIs(expected);
    }
    bool WaitForSkyBlue(const Box& cell) {
        return Desktop::WaitFor([&] {
            Image image = youbi.Grab();
            return image.Count(cell, [](Rgb c) { return c == kSkyBlue; }) >
                   cell.width * cell.height / 2;
        });
    }
    std::string SettingsPath() const { return Session().AppDataFolder() + "/youbi/youbi.conf"; }

    void StartYoubi(int dotsPerInch = 96, std::vector<std::string> arguments = {}) {
        WineStart start;
        start.clock = kClock;
        start.dotsPerInch = dotsPerInch;
        start.arguments = std::move(arguments);
        // A parameterised test's name holds a "/", which a log file's name cannot.
        std::string logName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(logName.begin(), logName.end(), '/', '-');
        ASSERT_TRUE(youbi.Start(start, logName)) << youbi.Error();
    }
    void TearDown() override {
        youbi.Program().Stop();
        Desktop::WaitFor([] { return Session().Screen().X().WindowsNamed(kMainTitle).empty(); });
    }
    std::string Shot(const std::string& name) { return Session().Screen().Screenshot(name); }

    YoubiExe youbi{Session()};
};

TEST_F(YoubiExeTest, OpensOnMayWithTheDefinedColours) {
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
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
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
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

TEST_F(YoubiExeTest, PickWithoutARunningWindowOpensOneThatClosesAfterACopy) {
    ASSERT_NO_FATAL_FAILURE(StartYoubi(96, {"--pick"}));
    ASSERT_TRUE(youbi.Click(youbi.Layout().Label(1)));
    EXPECT_EQ(Session().WindowsClipboardOnceItIs("2024/04/28(Sun)"), "2024/04/28(Sun)");
    EXPECT_EQ(WineSession::WaitForExit(youbi.Program(), std::chrono::seconds(20)), 0)
        << Shot("pick-window-stays");
    // The text outlives the program that copied it.
    EXPECT_EQ(Session().WindowsClipboard(), "2024/04/28(Sun)");
}

TEST_F(YoubiExeTest, PickHandsTheRequestToTheRunningWindowWhichClosesAfterACopy) {
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    const Win32Layout& layout = youbi.Layout();
    // Without --pick a copy leaves the window open.
    ASSERT_TRUE(youbi.Click(layout.Label(1)));
    ASSERT_EQ(Session().WindowsClipboardOnceItIs("2024/04/28(Sun)"), "2024/04/28(Sun)");
    // A second, ordinary start may still open a second window; it takes no picks.
    {
        ChildProcess second;
        ASSERT_TRUE(second.Start({WineProgram(), YoubiExePath()}, Session().WineEnvironment(),
                                 Session().Screen().ArtifactFolder() + "/pick-second.log"));
        EXPECT_TRUE(Desktop::WaitFor([] {
            return Session().Screen().X().WindowsNamed(kMainTitle).size() == 2;
        })) << Shot("no-second-window");
        second.Stop();
        ASSERT_TRUE(Desktop::WaitFor(
            [] { return Session().Screen().X().WindowsNamed(kMainTitle).size() == 1; }));
    }
    EXPECT_TRUE(youbi.Program().Running());

    const CommandResult picked =
        Session().RunWine({YoubiExePath(), "--pick"}, std::chrono::seconds(30));
    ASSERT_TRUE(picked.started && !picked.timedOut);
    EXPECT_EQ(picked.exitCode, 0) << picked.output;
    const auto windows = Session().Screen().X().WindowsNamed(kMainTitle);
    EXPECT_EQ(windows, std::vector<Window>{youbi.MainWindow()}) << Shot("pick-second-window");
    ASSERT_TRUE(youbi.Program().Running());

    // The running window is now in pick mode: its copy ends it.
    ASSERT_TRUE(youbi.Click(layout.CalendarCell(3, 3)));  // Wednesday 15 May
    ASSERT_TRUE(WaitForSkyBlue(layout.CalendarCell(3, 3))) << Shot("pick-day-not-selected");
    ASSERT_TRUE(youbi.Program().Running()) << "a day's click is no copy";
    ASSERT_TRUE(youbi.Click(layout.Label(1)));
    EXPECT_EQ(Session().WindowsClipboardOnceItIs("2024/05/15(Wed)"), "2024/05/15(Wed)");
    EXPECT_EQ(WineSession::WaitForExit(youbi.Program(), std::chrono::seconds(20)), 0)
        << Shot("picked-window-stays");
}

TEST_F(YoubiExeTest, PickRestoresAMinimisedWindowToTheFront) {
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    const auto state = [] { return Session().Probe({"window-state", kMainTitle}); };
    ASSERT_FALSE(Session().Probe({"minimise", kMainTitle}).empty());
    ASSERT_TRUE(Desktop::WaitFor([&] {
        const auto lines = state();
        return !lines.empty() && lines[0] == "iconic: yes";
    })) << Shot("pick-not-minimised");

    const CommandResult picked =
        Session().RunWine({YoubiExePath(), "--pick"}, std::chrono::seconds(30));
    ASSERT_TRUE(picked.started && !picked.timedOut);
    EXPECT_EQ(picked.exitCode, 0);
    EXPECT_EQ(state(), (std::vector<std::string>{"iconic: no", "foreground: yes"}))
        << Shot("pick-not-restored");
    ASSERT_TRUE(youbi.Click(youbi.Layout().Label(2)));
    EXPECT_EQ(WineSession::WaitForExit(youbi.Program(), std::chrono::seconds(20)), 0)
        << Shot("restored-window-stays");
}

TEST_F(YoubiExeTest, AltF4EndsTheProgramWithExitCodeZero) {
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    ASSERT_TRUE(youbi.Key("alt+F4"));
    EXPECT_EQ(WineSession::WaitForExit(youbi.Program(), std::chrono::seconds(20)), 0);
}

TEST_F(YoubiExeTest, KeysMoveTheSelectionAndEnterCopiesTheFocusedText) {
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    const Win32Layout& layout = youbi.Layout();
    ASSERT_TRUE(youbi.Click(layout.CalendarCell(3, 3)));  // Wednesday 15 May
    ASSERT_TRUE(WaitForSkyBlue(layout.CalendarCell(3, 3))) << Shot("no-click");
    // Right, then Down: Thursday 16, then Thursday 23 May.
    ASSERT_TRUE(youbi.Key("Right"));
    ASSERT_TRUE(youbi.Key("Down"));
    ASSERT_TRUE(WaitForSkyBlue(layout.CalendarCell(4, 4))) << Shot("keys-did-not-move");
    // Tab leaves the calendar for the first date text; Enter copies it.
    ASSERT_TRUE(youbi.Key("Tab"));
    ASSERT_TRUE(youbi.Key("Return"));
    EXPECT_EQ(Session().WindowsClipboardOnceItIs("2024/05/23(Thu)"), "2024/05/23(Thu)");
    // Space on the next text copies that one.
    ASSERT_TRUE(youbi.Key("Tab"));
    ASSERT_TRUE(youbi.Key("space"));
    EXPECT_EQ(Session().WindowsClipboardOnceItIs("<p id=\"d20240523\">2024/05/23(Thu)<ul>"),
              "<p id=\"d20240523\">2024/05/23(Thu)<ul>");
}

TEST_F(YoubiExeTest, TheWheelAndADragMoveTheSelectionAndOnlyTheReleaseSelects) {
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    const Win32Layout& layout = youbi.Layout();
    ASSERT_TRUE(youbi.Click(layout.CalendarCell(3, 3)));  // Wednesday 15 May
    ASSERT_TRUE(WaitForSkyBlue(layout.CalendarCell(3, 3)));
    // Two notches towards the user: two rows down, Wednesday 29 May.
    ASSERT_TRUE(youbi.Click(layout.CalendarCell(3, 3), 5));
    ASSERT_TRUE(youbi.Click(layout.CalendarCell(3, 3), 5));
    ASSERT_TRUE(WaitForSkyBlue(layout.CalendarCell(3, 5))) << Shot("wheel-did-not-move");
    EXPECT_EQ(CopiedText(1, "2024/05/29(Wed)"), "2024/05/29(Wed)");

    // A drag from Monday 6 to Friday 10 May: the highlight follows, the release selects.
    const Box from = layout.CalendarCell(1, 2);
    const Box to = layout.CalendarCell(5, 2);
    const std::string window = std::to_string(youbi.MainWindow());
    const auto xdotool = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        return RunCommand(arguments, Session().Screen().ProgramEnvironment()).exitCode == 0;
    };
    ASSERT_TRUE(
        xdotool({"mousemove", "--window", window, std::to_string(Centre(from.x, from.width)),
                 std::to_string(Centre(from.y, from.height)), "mousedown", "1"}));
    ASSERT_TRUE(xdotool({"mousemove", "--window", window, std::to_string(Centre(to.x, to.width)),
                         std::to_string(Centre(to.y, to.height))}));
    ASSERT_TRUE(WaitForSkyBlue(to)) << Shot("drag-highlight-did-not-follow");
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    EXPECT_EQ(CopiedText(1, "2024/05/10(Fri)"), "2024/05/10(Fri)");
}

TEST_F(YoubiExeTest, RightClicksSwitchThePageAndAMonthClickComesBack) {
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    const Win32Layout& layout = youbi.Layout();
    // A right click on the calendar shows YEAR/MONTH, with 2024 and May chosen.
    ASSERT_TRUE(youbi.Click(layout.CalendarCell(3, 3), 3));
    ASSERT_TRUE(WaitForSkyBlue(layout.YearCell(4, 8))) << Shot("no-year-page");
    ASSERT_TRUE(WaitForSkyBlue(layout.MonthCell(4))) << Shot("may-not-chosen");
    // A right click on the year grid switches to era years and stays: the cell's picture
    // changes, the chosen year does not.
    const Box year2024 = layout.YearCell(4, 8);
    Image before = youbi.Grab();
    ASSERT_TRUE(youbi.Click(year2024, 3));
    EXPECT_TRUE(Desktop::WaitFor([&] {
        Image after = youbi.Grab();
        for (int y = year2024.y; y < year2024.y + year2024.height; ++y) {
            for (int x = year2024.x; x < year2024.x + year2024.width; ++x) {
                if (!(after.At(x, y) == before.At(x, y))) {
                    return true;
                }
            }
        }
        return false;
    })) << Shot("era-years-not-shown");
    EXPECT_TRUE(WaitForSkyBlue(year2024));
    // August: the calendar shows it on DAY, its first cell (Sunday 28 July) selected.
    ASSERT_TRUE(youbi.Click(layout.MonthCell(7)));
    ASSERT_TRUE(WaitForSkyBlue(layout.CalendarCell(0, 1))) << Shot("no-day-page");
    EXPECT_EQ(CopiedText(1, "2024/07/28(Sun)"), "2024/07/28(Sun)");
}

TEST_F(YoubiExeTest, CtrlVShowsThePastedDate) {
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    ASSERT_TRUE(Session().SetWindowsClipboard("令和6年8月10日"));
    ASSERT_TRUE(youbi.Key("ctrl+v"));
    // Saturday 10 August 2024 stands in column 6, row 2 of August's layout.
    ASSERT_TRUE(WaitForSkyBlue(youbi.Layout().CalendarCell(6, 2))) << Shot("paste-not-shown");
    EXPECT_EQ(CopiedText(1, "2024/08/10(Sat)"), "2024/08/10(Sat)");
}

TEST_F(YoubiExeTest, CtrlGTakesATypedDateAndSaysWhyADayDoesNotExist) {
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    ASSERT_TRUE(youbi.Key("ctrl+g"));
    Window entry = youbi.WaitForWindow("日付を入力");
    ASSERT_NE(entry, None) << Shot("no-entry");
    ASSERT_TRUE(youbi.Type("2024/12/25", entry));
    ASSERT_TRUE(youbi.Key("Return", entry));
    ASSERT_TRUE(WaitForSkyBlue(youbi.Layout().CalendarCell(3, 4))) << Shot("entry-not-shown");
    EXPECT_EQ(CopiedText(1, "2024/12/25(Wed)"), "2024/12/25(Wed)");

    // 30 February: the message box (titled with the program's title) says why.
    ASSERT_TRUE(youbi.Key("ctrl+g"));
    entry = youbi.WaitForWindow("日付を入力");
    ASSERT_NE(entry, None);
    ASSERT_TRUE(youbi.Type("2024/2/30", entry));
    ASSERT_TRUE(youbi.Key("Return", entry));
    const Window message = youbi.WaitForWindow(kProgramTitle);
    EXPECT_NE(message, None) << Shot("no-message");
    if (message != None) {
        youbi.Key("Return", message);
    }
    // The typed text comes back for correction.
    EXPECT_NE(youbi.WaitForWindow("日付を入力"), None) << Shot("entry-not-back");
}

TEST_F(YoubiExeTest, SettingsAreKeptAcrossARestart) {
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    const Win32Layout& layout = youbi.Layout();
    ASSERT_TRUE(youbi.ShowPage(2));
    ASSERT_TRUE(youbi.Click(layout.CheckBox(2)));  // 曜日を短縮英語表記にする off
    ASSERT_TRUE(Desktop::WaitFor([&] {
        return ReadWhole(SettingsPath()).find("false") != std::string::npos;
    })) << "no settings written to "
        << SettingsPath() << "; " << Shot("no-settings");
    ASSERT_TRUE(youbi.Key("alt+F4"));
    ASSERT_EQ(WineSession::WaitForExit(youbi.Program(), std::chrono::seconds(20)), 0);

    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    EXPECT_EQ(CopiedText(1, "2024/04/28(日)"), "2024/04/28(日)");
}

TEST_F(YoubiExeTest, AGarbageSettingsFileGivesTheDefaultsAndIsLeftAlone) {
    std::filesystem::create_directories(Session().AppDataFolder() + "/youbi");
    // No line of it reads as a value: stray bytes, a NUL, no key with a known name.
    const std::string garbage("\x01\xff\xfe[[General\n\x00\x80\x81 garbage\n==\n", 28);
    {
        std::ofstream out(SettingsPath(), std::ios::binary);
        out << garbage;
    }
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    EXPECT_EQ(CopiedText(1, "2024/04/28(Sun)"), "2024/04/28(Sun)");
    ASSERT_TRUE(youbi.Key("alt+F4"));
    ASSERT_EQ(WineSession::WaitForExit(youbi.Program(), std::chrono::seconds(20)), 0);
    EXPECT_EQ(ReadWhole(SettingsPath()), garbage);
}

TEST_F(YoubiExeTest, ATextIsCutAt256BytesCountedInCodePage932) {
    // 130 quoted 年 from the settings file: two bytes each in code page 932, so 128 fit.
    std::string kanji;
    for (int n = 0; n < 130; ++n) {
        kanji += "年";
    }
    std::filesystem::create_directories(Session().AppDataFolder() + "/youbi");
    {
        std::ofstream out(SettingsPath(), std::ios::binary);
        out << "[Patterns]\nEdit1='" << kanji << "'\n";
    }
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    const std::string cut = kanji.substr(0, 128 * std::string("年").size());
    EXPECT_EQ(CopiedText(1, cut), cut);
}

TEST_F(YoubiExeTest, ScreenReadersHearTheCalendarCellsAsDates) {
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    ASSERT_TRUE(youbi.Click(youbi.Layout().CalendarCell(5, 1)));  // Friday 3 May
    ASSERT_TRUE(WaitForSkyBlue(youbi.Layout().CalendarCell(5, 1)));
    const auto lines = Session().Probe({"grid-names", kMainTitle, "カレンダー"});
    ASSERT_FALSE(lines.empty()) << "the probe found no accessible calendar";
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("name: カレンダー"));
    EXPECT_TRUE(has("children: 49"));
    EXPECT_TRUE(has("1: 日曜日"));
    EXPECT_TRUE(has("8: 2024年4月28日 日曜日"));
    EXPECT_TRUE(has("13: 2024年5月3日 金曜日 祝日 憲法記念日"));
    EXPECT_TRUE(has("focus: 13"));
    EXPECT_TRUE(has("selection: 13"));
}

TEST_F(YoubiExeTest, TabWalksTheConfigPageInItsOrderAndEnterPressesVersion) {
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    ASSERT_TRUE(youbi.ShowPage(2));
    ASSERT_TRUE(youbi.Click(youbi.Layout().Edit(1)));
    // Edit2, Edit3, Edit4, ChkShowHint, ChkShowAAA, ChkShowHoliday, then BitBtn1 ("Version").
    for (int step = 0; step < 7; ++step) {
        ASSERT_TRUE(youbi.Key("Tab"));
    }
    ASSERT_TRUE(youbi.Key("Return"));
    const Window info = youbi.WaitForWindow(kInfoTitle);
    EXPECT_NE(info, None) << Shot("enter-did-not-press-version");
    if (info != None) {
        youbi.Key("Escape", info);
    }
}

TEST_F(YoubiExeTest, TheOwnDaysLinkIsLastInTheTabOrderAndEnterWritesTheExampleFile) {
    const std::string ownDays = Session().AppDataFolder() + "/youbi/holidays.txt";
    ASSERT_FALSE(std::filesystem::exists(ownDays));
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    ASSERT_TRUE(youbi.ShowPage(2));
    ASSERT_TRUE(youbi.Click(youbi.Layout().Edit(1)));
    // Edit2, Edit3, Edit4, the three check boxes, BitBtn1, Edit5, then 独自の休日を編集….
    for (int step = 0; step < 9; ++step) {
        ASSERT_TRUE(youbi.Key("Tab"));
    }
    ASSERT_TRUE(youbi.Key("Return"));
    // The core writes the commented example before the editor opens it.
    ASSERT_TRUE(Desktop::WaitFor([&] { return std::filesystem::exists(ownDays); }))
        << Shot("the-link-wrote-no-file");
    EXPECT_NE(ReadWhole(ownDays).find("# youbi: 独自の休日"), std::string::npos);
}

TEST_F(YoubiExeTest, CtrlDCountsAnOffsetCopiesAValueAndEnterMovesTheCalendar) {
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    ASSERT_TRUE(youbi.Key("ctrl+d"));
    const Window dialog = youbi.WaitForWindow("日数計算");
    ASSERT_NE(dialog, None) << Shot("no-day-count");
    // 90 days after the selection, Sunday 28 April.
    ASSERT_TRUE(youbi.Type("90", dialog));
    // Past the age mode to the first row's value, 日付; Space presses it.
    ASSERT_TRUE(youbi.Key("Tab", dialog));
    ASSERT_TRUE(youbi.Key("Tab", dialog));
    ASSERT_TRUE(youbi.Key("space", dialog));
    EXPECT_EQ(Session().WindowsClipboardOnceItIs("2024年7月27日（土）"), "2024年7月27日（土）")
        << Shot("day-count-copied-nothing");
    // Back in the edit, Enter moves the calendar there and closes the dialog.
    ASSERT_TRUE(youbi.Key("shift+Tab", dialog));
    ASSERT_TRUE(youbi.Key("shift+Tab", dialog));
    ASSERT_TRUE(youbi.Key("Return", dialog));
    EXPECT_TRUE(Desktop::WaitFor([] {
        return Session().Screen().X().WindowsNamed("日数計算").empty();
    })) << Shot("day-count-still-open");
    EXPECT_EQ(CopiedText(1, "2024/07/27(Sat)"), "2024/07/27(Sat)");
}

TEST_F(YoubiExeTest, EnterOnAnInputThatNamesNoDateKeepsTheDayCountOpen) {
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    ASSERT_TRUE(youbi.Key("ctrl+d"));
    const Window dialog = youbi.WaitForWindow("日数計算");
    ASSERT_NE(dialog, None) << Shot("no-day-count");
    ASSERT_TRUE(youbi.Type("xyz", dialog));
    ASSERT_TRUE(youbi.Key("Return", dialog));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(Session().Screen().X().WindowsNamed("日数計算").empty())
        << Shot("day-count-closed-on-nothing");
}

TEST_F(YoubiExeTest, InformationWindowShowsItsTextsWritesTheShortcutAndSaysWhatWineRefuses) {
    ASSERT_NO_FATAL_FAILURE(StartYoubi());
    ASSERT_TRUE(youbi.ShowPage(2));
    ASSERT_TRUE(youbi.Click(youbi.Layout().VersionButton()));
    const Window info = youbi.WaitForWindow(kInfoTitle);
    ASSERT_NE(info, None) << Shot("no-information-window");
    // Every text lies inside the window: the panel's border of 10 pixels stays free on the
    // right of the widest line.
    const auto dark = [](Rgb c) { return c.r < 100 && c.g < 100 && c.b < 100; };
    Image image;
    ASSERT_TRUE(Desktop::WaitFor([&] {
        image = Session().Screen().X().Grab(info);
        return !image.Empty() && image.Count({0, 0, image.Width(), image.Height()}, dark) > 200;
    })) << Shot("information-window-not-painted");
    int rightmost = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (dark(image.At(x, y))) {
                rightmost = std::max(rightmost, x);
            }
        }
    }
    EXPECT_LT(rightmost, image.Width() - 8) << Shot("information-text-cut");

    // The texts, as the labels hold them.
    const auto texts = Session().Probe({"window-texts", kInfoTitle});
    const auto has = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    const auto startsWith = [&](const std::string& start) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& text) { return text.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(has("youbi.exe"));
    EXPECT_TRUE(has("Ver.0.6.9.1"));
    EXPECT_TRUE(has("Copyright (C) youbi developers"));
    EXPECT_TRUE(has("Create Shortcut into \"Desktop\""));
    EXPECT_TRUE(has("Open Folder This Program in"));
    EXPECT_TRUE(has("https://youbi.example.org/"));
    EXPECT_TRUE(has("youbi@example.org"));
    // The system's description without its first "Microsoft ", and the memory line.
    EXPECT_TRUE(startsWith("Windows ")) << ::testing::PrintToString(texts);
    EXPECT_FALSE(startsWith("Microsoft "));
    EXPECT_TRUE(startsWith("free physical memory:"));

    // The desktop shortcut, read back through the shell link object.
    std::error_code ignored;
    std::filesystem::remove(Session().DesktopFolder() + "/youbi.lnk", ignored);
    ASSERT_TRUE(youbi.ClickIn(info, 60, 88));  // Create Shortcut into "Desktop"
    ASSERT_TRUE(Desktop::WaitFor([&] {
        return std::filesystem::exists(Session().DesktopFolder() + "/youbi.lnk");
    })) << Shot("no-shortcut");
    const auto link = Session().Probe(
        {"read-link", WineSession::WindowsPath(Session().DesktopFolder() + "/youbi.lnk")});
    const std::string exe = WineSession::WindowsPath(YoubiExePath());
    EXPECT_NE(std::find(link.begin(), link.end(), "target: " + exe), link.end()) << exe;
    EXPECT_NE(std::find(link.begin(), link.end(), "arguments: /starup"), link.end());
    EXPECT_NE(std::find(link.begin(), link.end(), "folder: " + exe.substr(0, exe.rfind('\\'))),
              link.end());

    // The file's properties: Wine has no sheet and says so; the window reports it.
    ASSERT_TRUE(youbi.ClickIn(info, 70, 20));
    const Window refused = youbi.WaitForWindow(kProgramTitle);
    EXPECT_NE(refused, None) << Shot("properties-refusal-not-reported");
    if (refused != None) {
        youbi.Key("Return", refused);
    }
    // Any key closes the window.
    ASSERT_TRUE(Desktop::WaitFor([&] { return Session().Screen().X().Viewable(info); }));
    ASSERT_TRUE(youbi.Key("x", info));
    EXPECT_TRUE(Desktop::WaitFor([&] {
        return Session().Screen().X().WindowsNamed(kInfoTitle).empty();
    })) << Shot("information-window-stays");
}

struct ScaleCase {
    int dotsPerInch;
    int clientWidth;
    int clientHeight;
};

class YoubiExeScaled : public YoubiExeTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(YoubiExeScaled, LayoutScalesWithTheScreen) {
    const ScaleCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartYoubi(c.dotsPerInch));
    const auto geometry = Session().Screen().X().Geometry(youbi.MainWindow());
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->width, c.clientWidth) << Shot("scaled-size");
    EXPECT_EQ(geometry->height, c.clientHeight);
    const Win32Layout& layout = youbi.Layout();
    const std::string shot = Shot("scaled-" + std::to_string(c.dotsPerInch));
    EXPECT_TRUE(WaitForSkyBlue(layout.CalendarCell(0, 1))) << shot;
    Image image = youbi.Grab();
    const Box header = layout.CalendarCell(3, 0);
    EXPECT_GT(image.Count(header, IsHeaderGray), header.width * header.height / 2) << shot;
    EXPECT_GT(image.Count(layout.CalendarCell(6, 2), Bluish), 3) << shot;
    EXPECT_GT(image.Count(layout.CalendarCell(0, 2), Reddish), 3) << shot;
    // A click in the scaled layout selects the scaled cell.
    ASSERT_TRUE(youbi.Click(layout.CalendarCell(3, 3)));
    EXPECT_TRUE(WaitForSkyBlue(layout.CalendarCell(3, 3))) << Shot("scaled-click");
    EXPECT_EQ(CopiedText(1, "2024/05/15(Wed)"), "2024/05/15(Wed)");
}

INSTANTIATE_TEST_SUITE_P(Resolutions, YoubiExeScaled,
                         ::testing::Values(ScaleCase{144, 353, 393}, ScaleCase{192, 470, 524}),
                         [](const auto& info) { return std::to_string(info.param.dotsPerInch); });

}  // namespace

}  // namespace youbi::e2e
