// The real program as a screen reader meets it: on a virtual X server with a session bus and
// an accessibility bus of the test's own, its tree is read through AT-SPI (pyatspi, the
// library screen readers use) and a label's "copy" action is run from there. And the program
// still starts when a bus takes the connection but never answers.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/calendar_layout.h"
#include "support/child_process.h"
#include "support/desktop.h"
#include "support/fake_buses.h"
#include "support/runtime_folder.h"
#include "support/screen_colours.h"
#include "support/x_client.h"
#include "support/youbi_program.h"

namespace youbi::e2e {
namespace {

using namespace std::chrono_literals;

// Wednesday; the calendar of May 2024 starts on Sunday 28 April, the day start-up selects.
const std::string kFixedClock = "2024-05-15 10:00:00";

// One object of the tree as atspi_tree.py prints it.
struct Node {
    int depth = 0;
    std::string role;
    std::string name;
    std::vector<std::string> states;
    std::vector<std::string> actions;

    bool Has(const std::vector<std::string>& list, const std::string& item) const {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    bool HasState(const std::string& state) const { return Has(states, state); }
    bool HasAction(const std::string& action) const { return Has(actions, action); }
};

// std::getline drops an empty last piece, so it is added back: "a,b," gives "a", "b" and "". An
// empty text gives no parts at all. ParseTree relies on this, since an object without actions ends
// its line with a tab and must still count five fields.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    if (!text.empty() && text.back() == separator) {
        parts.emplace_back();
    }
    return parts;
}

std::vector<Node> ParseTree(const std::string& output) {
    std::vector<Node> nodes;
    for (const std::string& line : Split(output, '\n')) {
        const std::vector<std::string> fields = Split(line, '\t');
        // Lines of any other shape are skipped, among them the empty piece after the output's last
        // newline, which splits into no fields.
        if (fields.size() != 5) {
            continue;
        }
        // The fields are depth, role, name, states and actions, in that order. An empty list of
        // states or actions becomes an empty vector, not one holding an empty string.
        nodes.push_back({std::atoi(fields[0].c_str()), fields[1], fields[2], Split(fields[3], ','),
                         Split(fields[4], ',')});
    }
    return nodes;
}

// A socket that takes connections and never says a word: the kernel completes each
// connection into the backlog, and nothing ever reads it.
class SilentBus {
  public:
    explicit SilentBus(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address was zeroed and one byte is left out of the copy, so the path always ends in
        // a zero. It has to fit sun_path, which is why the socket lives in the short runtime
        // folder.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        // bind makes the socket's file and fails when the path already exists. Once listen has
        // succeeded, clients can connect although accept is never called.
        listening_ = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     listen(fd_, 64) == 0;
    }
    // Closing leaves the socket's file behind; it goes with the runtime folder.
    ~SilentBus() { close(fd_); }
    bool listening() const { return listening_; }

  private:
    int fd_;
    bool listening_ = false;
};

// The common ground of the tests here: a desktop and a runtime folder for each test, and youbi
// started under the fixed clock. SetUp does not start the program, because each test or derived
// fixture first adds its bus addresses to BaseEnvironment and then calls StartProgram.
class YoubiProcess : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = TestArtifactFolder(YOUBI_E2E_ARTIFACTS);
        // A fatal failure in SetUp skips the test's body, but TearDown still runs.
        ASSERT_FALSE(runtime_.path().empty()) << "cannot make a folder in /tmp";
        ASSERT_TRUE(desktop_.Start(folder_)) << desktop_.Error();
    }

    void TearDown() override {
        // The program goes before its X server, so that it does not end on a lost display.
        program_.Stop();
        desktop_.Stop();
    }

    Environment BaseEnvironment() const {
        Environment environment = desktop_.ProgramEnvironment();
        // The private XDG_RUNTIME_DIR matters even without a bus: D-Bus clients that find no
        // session address look for a socket named "bus" in that folder, and would otherwise reach
        // the user's own.
        environment.set.insert(environment.set.end(),
                               {"LANG=ja_JP.UTF-8", "TZ=UTC", "QT_QPA_PLATFORM=xcb",
                                "XDG_RUNTIME_DIR=" + runtime_.path()});
        // The two bus addresses are removed so that the user's session cannot answer in place of
        // the test's buses. Tests that want a bus add its address to `set` while the name stays in
        // `unset`, so this relies on `set` winning over `unset`.
        environment.unset.insert(
            environment.unset.end(),
            {"LC_ALL", "LC_TIME", "LANGUAGE", "QT_SCALE_FACTOR", "QT_STYLE_OVERRIDE",
             "QT_QPA_PLATFORMTHEME", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"});
        return environment;
    }

    // Starts youbi under the fixed clock and waits for its main window.
    void StartProgram(Environment environment) {
        // The environment came by value, so the caller's copy stays without the preloaded library.
        ASSERT_TRUE(PinClock(environment, kFixedClock)) << "libfaketime is not installed";
        log_ = folder_ + "/youbi.log";
        std::string error;
        main_ = StartYoubi(desktop_, program_, environment, log_, error, 20s);
        ASSERT_NE(main_, None) << error << Where("no-window");
    }

    std::string Log() const {
        // The file is read afresh at each call, so a later call sees what the program has written
        // since. A log that cannot be opened reads as empty.
        std::ifstream in(log_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Takes a screenshot as a side effect. GoogleTest evaluates what is streamed into an assertion
    // only when it fails, so a passing test takes none. A second shot of the same name in one test
    // replaces the first.
    std::string Where(const std::string& shot) {
        return "\n  screenshot: " + desktop_.Screenshot(shot) + "\n  program log: " + log_;
    }

    std::string folder_;
    std::string log_;
    // Members are destroyed in reverse order, so the folder outlives the desktop and the program
    // that use it.
    RuntimeFolder runtime_;
    Desktop desktop_;
    ChildProcess program_;
    Window main_ = None;
};

// Adds a real session bus with accessibility switched on, then starts youbi on it. The order in
// SetUp matters: the daemon, its socket, the accessibility switch, the files and last the program,
// which thus finds screen reader support already on. Tests read the tree with Dump, which runs a
// Python client on the same bus.
class ScreenReaderView : public YoubiProcess {
  protected:
    void SetUp() override {
        YoubiProcess::SetUp();
        // A fatal assertion returns only from the function it stands in, so without this check the
        // set-up would go on with no desktop.
        if (HasFatalFailure()) {
            return;
        }
        busAddress_ = "unix:path=" + runtime_.path() + "/bus";
        Environment busEnvironment = BaseEnvironment();
        // --nofork keeps the daemon the direct child of the test, so that bus_.Stop() reaches it;
        // a daemon in the background would live on.
        ASSERT_TRUE(bus_.Start(
            {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + busAddress_},
            busEnvironment, folder_ + "/dbus.log"))
            << bus_.Error();
        // A started process is not yet a listening one: the socket's file appears only when the
        // daemon binds it, and gdbus would fail before that.
        ASSERT_TRUE(Desktop::WaitFor(
            [&] { return std::filesystem::exists(runtime_.path() + "/bus"); }, 10s))
            << "the session bus did not start (see " << folder_ << "/dbus.log)";

        // What a desktop does when the user turns the screen reader on; it starts the
        // accessibility bus (at-spi-bus-launcher) on the way.
        const CommandResult enabled =
            RunCommand({"gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                        "/org/a11y/bus", "--method", "org.freedesktop.DBus.Properties.Set",
                        "org.a11y.Status", "IsEnabled", "<true>"},
                       ClientEnvironment(), 20s);
        ASSERT_EQ(enabled.exitCode, 0) << "cannot switch accessibility on: " << enabled.errors;

        // Only the session bus is named here. AT_SPI_BUS_ADDRESS stays unset, so the program has
        // to ask org.a11y.Bus for the accessibility bus, as on a real desktop.
        Environment environment = BaseEnvironment();
        environment.set.push_back("DBUS_SESSION_BUS_ADDRESS=" + busAddress_);
        // The user's own holiday list stays out of the test, as the settings do.
        environment.set.push_back("XDG_DATA_HOME=" + folder_ + "/data");
        // Called from SetUp and not from a constructor, so the override of a derived fixture is
        // the one that runs.
        PrepareFiles();
        StartProgram(environment);
    }

    // The files the program finds at its start.
    virtual void PrepareFiles() {}

    void TearDown() override {
        // The program ends before its bus does, so it never sees the bus vanish.
        YoubiProcess::TearDown();
        bus_.Stop();
    }

    Environment ClientEnvironment() const {
        Environment environment = BaseEnvironment();
        environment.set.push_back("DBUS_SESSION_BUS_ADDRESS=" + busAddress_);
        return environment;
    }

    CommandResult Tree(const std::vector<std::string>& arguments) {
        std::vector<std::string> argv = {"/usr/bin/python3", YOUBI_E2E_ATSPI_TREE};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return RunCommand(argv, ClientEnvironment(), 60s);
    }

    std::vector<Node> Dump() {
        const CommandResult result = Tree({"dump"});
        // EXPECT and not ASSERT, as a function that returns a value cannot use the fatal form.
        // After a failure, whatever was printed is still parsed.
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return ParseTree(result.output);
    }

    // Returns the first match in the order of the dump; role and name must both match in full. The
    // pointer leads into `nodes`, so it is valid only until that vector is changed, assigned or
    // destroyed.
    static const Node* Find(const std::vector<Node>& nodes, const std::string& role,
                            const std::string& name) {
        for (const Node& node : nodes) {
            if (node.role == role && node.name == name) {
                return &node;
            }
        }
        return nullptr;
    }

    std::string busAddress_;
    ChildProcess bus_;
};

TEST_F(ScreenReaderView, NamesRolesAndStatesOfTheWindowsObjects) {
    const std::vector<Node> tree = Dump();
    ASSERT_FALSE(tree.empty()) << "the tree is empty" << Where("tree");
    struct Expected {
        const char* why;
        const char* role;
        const char* name;
    };
    // As Find wants the whole name, a row also proves that nothing is added to it: 15 May, an
    // ordinary day, carries no 祝日. The era year follows from 2019 being 令和 1, so 2024 is 2024 -
    // 2018 = 6, written 06.
    const Expected expected[] = {
        {"the window says its title", "filler", "曜日確認ツール"},
        {"the calendar is a table", "table", "カレンダー"},
        {"a header cell says its weekday in full", "table column header", "日曜日"},
        {"a day cell says its full date", "table cell", "2024年5月15日 水曜日"},
        {"a neighbouring month's day says its own month", "table cell", "2024年4月28日 日曜日"},
        {"a holiday says 祝日 and its name", "table cell", "2024年5月3日 金曜日 祝日 憲法記念日"},
        {"the year grid is a table", "table", "年の一覧"},
        {"a year cell says the year", "table cell", "2024年"},
        {"the month grid is a table", "table", "月の一覧"},
        {"a month cell says its month", "table cell", "5月"},
        {"Label1 says its text", "label", "2024/04/28(Sun)"},
        {"Label4 says its text", "label", "令和06年4月28日(日曜日)"},
        {"an edit is named after its pattern", "text", "日付の書式1"},
        {"a check box says its caption", "check box", "曜日を短縮英語表記にする"},
        {"the Version button", "push button", "Version"},
    };
    for (const Expected& e : expected) {
        // Not fatal, so one run reports every missing object.
        EXPECT_NE(Find(tree, e.role, e.name), nullptr)
            << e.why << ": no " << e.role << " named \"" << e.name << "\"";
    }

    // One cell must have the state and another must not, so a program that called every cell
    // selected, or none, would fail. The fixed clock's own day serves as the other cell, which
    // also shows that start-up does not select today.
    const Node* selected = Find(tree, "table cell", "2024年4月28日 日曜日");
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(selected->HasState("selected")) << "the start-up selection";
    const Node* other = Find(tree, "table cell", "2024年5月15日 水曜日");
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->HasState("selected"));

    // The same pairing for the check boxes: one is ticked and one is not.
    const Node* english = Find(tree, "check box", "曜日を短縮英語表記にする");
    const Node* hints = Find(tree, "check box", "ヒントを表示する");
    ASSERT_NE(english, nullptr);
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE(english->HasState("checked"));
    EXPECT_FALSE(hints->HasState("checked"));

    const Node* label = Find(tree, "label", "2024/04/28(Sun)");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->HasAction("copy")) << "the label's actions do not include copy";
    EXPECT_TRUE(label->HasState("focusable"));
}

TEST_F(ScreenReaderView, ALabelsCopyActionPutsItsTextOnTheClipboard) {
    // The same string is used to find the label and to check the clipboard, so the angle brackets
    // and quotes must come through both ways as plain text. The id is the selected date without
    // its separators: 2024/04/28 gives d20240428.
    const std::string text = "<p id=\"d20240428\">2024/04/28(Sun)<ul>";
    const CommandResult result = Tree({"do", "label", text, "copy"});
    ASSERT_EQ(result.exitCode, 0) << result.errors << Where("copy");
    std::string seen;
    // The last reading stays in `seen`, so that a failure shows what the clipboard held.
    EXPECT_TRUE(Desktop::WaitFor(
        [&] {
            seen = desktop_.Clipboard();
            return seen == text;
        },
        5s))
        << "the clipboard holds \"" << seen << "\"" << Where("copy");
}

TEST_F(ScreenReaderView, TheFocusedCellFollowsTheKeys) {
    // The DAY page's tab has the focus at start-up; Tab leads into the calendar, whose
    // current cell is the start-up selection, and Right moves it to Monday 29 April.
    ASSERT_TRUE(desktop_.PressKey(main_, "Tab")) << desktop_.Error();
    ASSERT_TRUE(desktop_.PressKey(main_, "Right")) << desktop_.Error();
    // 29 April is 昭和の日, so the cell's name carries 祝日 and the holiday after the weekday.
    const std::string moved = "2024年4月29日 月曜日 祝日 昭和の日";
    std::vector<Node> tree;
    // `cell` points into `tree`, so both live outside the lambda and are renewed together; the
    // checks after the wait then look at the last dump.
    const Node* cell = nullptr;
    // The result is not used: the checks below tell a missing cell from one that lacks the focus.
    // The longer interval is there because each try starts a Python process.
    Desktop::WaitFor(
        [&] {
            tree = Dump();
            cell = Find(tree, "table cell", moved);
            return cell != nullptr && cell->HasState("focused");
        },
        10s, 200ms);
    ASSERT_NE(cell, nullptr) << "no cell named \"" << moved << "\"" << Where("focus");
    EXPECT_TRUE(cell->HasState("focused")) << Where("focus");
    EXPECT_TRUE(cell->HasState("selected")) << Where("focus");
    // Looked up in the same dump, so the old cell must have lost both states at the moment the new
    // one has them.
    const Node* before = Find(tree, "table cell", "2024年4月28日 日曜日");
    ASSERT_NE(before, nullptr);
    EXPECT_FALSE(before->HasState("selected"));
    EXPECT_FALSE(before->HasState("focused"));
    EXPECT_NE(Find(tree, "label", "2024/04/29(Mon)"), nullptr) << "Label1 follows the selection";
}

// A holiday after the government's list: its hint and its name say （推定）.
class ProjectedHoliday : public ScreenReaderView {
  protected:
    void PrepareFiles() override {
        // folder_/config is the XDG_CONFIG_HOME that Desktop::ProgramEnvironment hands out.
        std::filesystem::create_directories(folder_ + "/config/youbi");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // SetUp starts the program. Hints have to be on for the tool tip this test waits for.
        std::ofstream(folder_ + "/config/youbi/youbi.conf") << "[Options]\nShowHint=true\n";
    }
};

TEST_F(ProjectedHoliday, ItsHintAndItsScreenReaderNameSaySo) {
    // The box is taken now, while the selection is still the calendar's first day, because the
    // layout further down is built from that corner.
    const Box selection = WaitForFirstFrame(desktop_, main_);
    ASSERT_FALSE(selection.Empty()) << Where("first-frame");
    // Ctrl+G and the date: the calendar shows March 2028 with 20 March, 春分の日 by the
    // law's equinox, selected in column 1, row 4 (the month starts on Wednesday 1 March).
    ASSERT_TRUE(desktop_.PressKey(main_, "ctrl+g")) << desktop_.Error();
    const Window entry = WaitForWindow(desktop_, program_, "日付を入力", 10s);
    ASSERT_NE(entry, None) << Where("no-entry");
    // Selects whatever the field already holds, so that the typed date replaces it.
    ASSERT_TRUE(desktop_.PressKey(entry, "ctrl+a")) << desktop_.Error();
    // Type sends to the control that has the focus; the key press before it gave the focus to the
    // entry window.
    ASSERT_TRUE(desktop_.Type("2028-03-20")) << desktop_.Error();
    ASSERT_TRUE(desktop_.PressKey(entry, "Return")) << desktop_.Error();
    const std::string name = "2028年3月20日 月曜日 祝日 春分の日（推定）";
    std::vector<Node> tree;
    EXPECT_TRUE(Desktop::WaitFor(
        [&] {
            // The dialog's date reaches the calendar some time after Return, so the tree is read
            // again until the cell is there and selected.
            tree = Dump();
            const Node* cell = Find(tree, "table cell", name);
            return cell != nullptr && cell->HasState("selected");
        },
        15s, 300ms))
        << "no selected cell named \"" << name << "\"" << Where("projected");
    EXPECT_NE(Find(tree, "table cell", "2028年3月19日 日曜日"), nullptr)
        << "an ordinary day beside it says no more";

    // Hints show in the active window only: the entry has gone, the main window takes the
    // focus back with a key that does nothing.
    ASSERT_TRUE(desktop_.PressKey(main_, "shift")) << desktop_.Error();
    // Uses the corner from the first frame, not the present selection, which has moved to 20 March
    // by now.
    const CalendarLayout layout{selection.x, selection.y};
    // The weeks shown start on 27 February and on 5, 12 and 19 March, so Monday the 20th is in the
    // fourth week and the second column: the column counts from 0, the row from 1.
    const Box cell = layout.Cell(1, 4);
    std::string seen;
    EXPECT_TRUE(Desktop::WaitFor(
        [&] {
            // Away and back again: a hint shows for a pointer that came to rest on the cell.
            desktop_.Hover(main_, cell.x + 15, cell.y + 9 + 19);
            // 15 and 9 are the middle of a cell of 31 × 18. The 19 added in the step before is one
            // row, 18 plus a line of the grid, so the pointer comes from the cell below.
            desktop_.Hover(main_, cell.x + 15, cell.y + 9);
            std::vector<Node> nodes;
            // Two waits are nested: this one gives a hint 3 s to appear, and the outer one moves
            // the pointer again when it did not, for 20 s in all. Its result is not needed, since
            // `nodes` keeps the last dump for the search below.
            Desktop::WaitFor(
                [&] {
                    nodes = Dump();
                    return Find(nodes, "tool tip", "春分の日（推定）") != nullptr;
                },
                3s, 300ms);
            return Find(nodes, "tool tip", "春分の日（推定）") != nullptr;
        },
        20s, 100ms))
        << "no hint 春分の日（推定）" << Where("hint");
}

// Starts youbi against buses that take a connection but do not answer as they should. Each test
// expects the main window within StartProgram's 20 s, a warning in the log that names the bus at
// fault, and a window that still reacts to a click.
class SilentBuses : public YoubiProcess {
  protected:
    // The window answers a click: the selection moves one cell to the right, which a main
    // thread stuck in a bus call never paints.
    void ExpectTheWindowAnswers() {
        Box selection;
        ASSERT_TRUE(Desktop::WaitFor(
            [&] {
                // Any sky-blue box will do here, unlike in WaitForFirstFrame; its left edge is the
                // reference for the move.
                selection = desktop_.X().Grab(main_).BoundsOf(kSkyBlue);
                return !selection.Empty();
            },
            10s))
            << "no selection on the screen" << Where("no-selection");
        // Cells are 32 apart, 31 plus a line of the grid, and (15, 9) is the middle of one. With
        // the selection at x = 40 the click goes to 87, inside the next cell, which covers 72 to
        // 102.
        ASSERT_TRUE(desktop_.Click(main_, selection.x + 32 + 15, selection.y + 9))
            << desktop_.Error();
        EXPECT_TRUE(Desktop::WaitFor(
            [&] {
                // The whole selection must have moved: while the old cell is still painted as
                // well, the bounds begin at the old x and the wait goes on.
                const Box now = desktop_.X().Grab(main_).BoundsOf(kSkyBlue);
                return !now.Empty() && now.x == selection.x + 32;
            },
            5s))
            << "the window does not answer a click" << Where("frozen");
    }

    // A session bus of the test's own, with an owner of org.a11y.Bus that answers as told.
    Environment WithSessionBus(fake_bus::AccessibilityOwner::Answers answers) {
        // The bus comes first, because the owner needs its address.
        bus_ = std::make_unique<fake_bus::RealBus>(runtime_.path());
        // Not fatal, as this function returns a value.
        EXPECT_TRUE(bus_->running());
        owner_ = std::make_unique<fake_bus::AccessibilityOwner>(bus_->address(), answers);
        EXPECT_TRUE(owner_->owned());
        Environment environment = BaseEnvironment();
        environment.set.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus_->address());
        return environment;
    }

    std::size_t Count(const std::string& what) {
        const std::string log = Log();
        std::size_t count = 0;
        // The tests compare this count with 1 where a warning must appear and must not be
        // repeated.
        for (std::size_t at = log.find(what); at != std::string::npos;
             at = log.find(what, at + 1)) {
            ++count;
        }
        return count;
    }

    // Declared before the owner and so destroyed after it. Both outlive the program, which
    // TearDown stops earlier.
    std::unique_ptr<fake_bus::RealBus> bus_;
    std::unique_ptr<fake_bus::AccessibilityOwner> owner_;
};

TEST_F(SilentBuses, TheProgramStartsWhenTheSessionBusNeverAnswers) {
    // The listening socket must exist before the program starts, or the connection would be
    // refused at once and nothing would be left waiting. It stays open to the end of the test's
    // body, so the click is tried while the bus is still silent.
    SilentBus silent(runtime_.path() + "/silent");
    ASSERT_TRUE(silent.listening());
    Environment environment = BaseEnvironment();
    environment.set.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + runtime_.path() + "/silent");
    StartProgram(environment);
    // The log shows that the program noticed the silence; without this line the test would also
    // pass if the program never tried the bus.
    EXPECT_NE(Log().find("the session bus does not answer"), std::string::npos) << Log();
    ExpectTheWindowAnswers();
}

TEST_F(SilentBuses, TheProgramStartsWhenTheAccessibilityBusNeverAnswers) {
    SilentBus silent(runtime_.path() + "/silent");
    ASSERT_TRUE(silent.listening());
    Environment environment = BaseEnvironment();
    // Only the accessibility bus is named. The session address stays unset and the runtime folder
    // holds no socket called "bus", so the warning can concern this address alone.
    environment.set.push_back("AT_SPI_BUS_ADDRESS=unix:path=" + runtime_.path() + "/silent");
    StartProgram(environment);
    EXPECT_EQ(Count("the accessibility bus in AT_SPI_BUS_ADDRESS does not answer"), 1u) << Log();
    ExpectTheWindowAnswers();
}

TEST_F(SilentBuses, AnAccessibilityBusThatAnswersOnlyTheLoginIsLeftOut) {
    fake_bus::FakeBus loginOnly(runtime_.path() + "/login-only", fake_bus::Behaviour::LoginOnly);
    ASSERT_TRUE(loginOnly.bound());
    Environment environment = BaseEnvironment();
    environment.set.push_back("AT_SPI_BUS_ADDRESS=unix:path=" + runtime_.path() + "/login-only");
    StartProgram(environment);
    // The warning is the same as for a wholly silent bus: getting through the login does not count
    // as answering.
    EXPECT_EQ(Count("the accessibility bus in AT_SPI_BUS_ADDRESS does not answer"), 1u) << Log();
    ExpectTheWindowAnswers();
}

TEST_F(SilentBuses, ASilentOwnerOfTheAccessibilityServiceCostsNoWait) {
    Environment environment = WithSessionBus({false, true, ""});
    // Taken after the bus and the owner are up, so that only the start of the program is timed.
    const auto start = std::chrono::steady_clock::now();
    StartProgram(environment);
    // A single read that waited its full 25 s would break this limit, and StartProgram's 20 s as
    // well.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s)
        << "each status read of a silent service costs 25 s";
    EXPECT_EQ(Count("the accessibility service (org.a11y.Bus) on the session bus does not answer"),
              1u)
        << Log();
    ExpectTheWindowAnswers();
}

TEST_F(SilentBuses, ASilentBusHandedOutByTheServiceDoesNotFreezeTheWindow) {
    // Opened before the session bus, whose service hands out this very path, so the socket is
    // there by the time the program asks.
    SilentBus silent(runtime_.path() + "/silent");
    ASSERT_TRUE(silent.listening());
    Environment environment =
        WithSessionBus({true, true, "unix:path=" + runtime_.path() + "/silent"});
    StartProgram(environment);
    // The wording differs from the AT_SPI_BUS_ADDRESS warning, so this also proves that the
    // program got the address from the service and not from its environment.
    EXPECT_EQ(Count("the accessibility bus that org.a11y.Bus hands out does not answer"), 1u)
        << Log();
    // The program must also say what follows from the silence, and the click below shows that it
    // goes on working without that bus.
    EXPECT_NE(Log().find("screen readers are off"), std::string::npos) << Log();
    ExpectTheWindowAnswers();
}

}  // namespace
}  // namespace youbi::e2e
