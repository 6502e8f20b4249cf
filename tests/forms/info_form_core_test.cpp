// The information window's behaviour without a window: its texts, what each link asks of
// the shell, the errors it shows, and the keys that walk, run or close.
#include "forms/info_form_core.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace youbi {
namespace {

// Keeps what the core asks of its view in the order of the calls, so a test can check both what
// happened and how often. It opens no window and starts no shell action.
class RecordingInfoView final : public InfoFormView {
  public:
    void SetTexts(const InfoFormTexts& shown) override { texts.push_back(shown); }
    void FocusLink(InfoLink link) override { focused.push_back(link); }
    void Close() override { ++closes; }
    void RunShellAction(const ShellAction& action) override {
        // Throws before recording, so a failed action leaves the list of actions empty and cannot
        // be mistaken for one that ran.
        if (!failure.empty()) {
            throw std::runtime_error(failure);
        }
        actions.push_back(action);
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    std::vector<InfoFormTexts> texts;
    std::vector<InfoLink> focused;
    int closes = 0;
    std::vector<ShellAction> actions;
    std::vector<std::string> messages;
    // While this is empty, shell actions succeed; any other text becomes the message of the
    // exception thrown.
    std::string failure;
};

// The program's folder in the platform's own path syntax.
#ifdef _WIN32
constexpr const char* kFolder = "C:\\tools\\";
#else
// The trailing separator matters: the link that opens the program's folder is expected to pass on
// exactly this text.
constexpr const char* kFolder = "/opt/tools/";
#endif
// The name has a dot inside it, so the full file name "Dates.Tool" and the title "Dates", cut at
// the dot, can be told apart in the expectations.
const std::string kProgram = std::string(kFolder) + "Dates.Tool";

class InfoFormCoreTest : public ::testing::Test {
  protected:
    // Builds the system functions the core works with. Some of them capture the fixture, so the
    // core must not outlive it; the tests keep their cores as locals, which are gone before the
    // fixture is.
    InfoFormSystem System(std::string path = kProgram) {
        InfoFormSystem system;
        system.executablePath = std::move(path);
        system.homePageUrl = "https://youbi.example.org/";
        system.mailAddress = "youbi@example.org";
        system.comment = "Copyright (C) youbi developers";
        system.getOSDescription = [](std::string& text) { text = "Microsoft Windows 10 Pro"; };
        // Each query gives a new number, which reveals whether the core asked again or reused an
        // earlier answer.
        system.getMemoryTexts = [this](std::string& text) {
            text = "memory " + std::to_string(++memoryQueries);
        };
        // Reads the member at the time of the call, so a test may change the version even after
        // the system has been built.
        system.getFileVersionText = [this](const std::string&, std::string& text) {
            text = version;
        };
        // Folders other than the desktop and startup ones come back empty. The send-to link
        // therefore yields an Open action with an empty target in the table below.
        system.getSpecialFolder = [](SpecialFolder id, std::string& folder) {
            folder = id == SpecialFolder::Desktop   ? "/home/u/Desktop/"
                     : id == SpecialFolder::Startup ? "/home/u/.config/autostart/"
                                                    : std::string();
        };
        system.programPathUnknownMessage = "the program's path is unknown";
        return system;
    }

    RecordingInfoView view;
    std::string version = "0.6.9.1";
    int memoryQueries = 0;
};

TEST_F(InfoFormCoreTest, TheTextsComeFromTheProgramsPathItsVersionAndTheSystem) {
    TInfoFormCore core(view, System());
    core.FormCreate();
    // Ends the test if nothing was shown, before the first element is read.
    ASSERT_EQ(view.texts.size(), 1u);
    // This reference points into the view's vector. The second FormCreate below appends to that
    // vector and may move its elements, so the reference must not be used after it; the later
    // checks index afresh.
    const InfoFormTexts& texts = view.texts[0];
    EXPECT_EQ(texts.caption, "Dates Ver.0.6.9.1 - InfoForm");
    EXPECT_EQ(texts.exeName, "Dates.Tool");
    EXPECT_EQ(texts.exeVersion, "Ver.0.6.9.1");
    EXPECT_EQ(texts.osVersion, "Windows 10 Pro");
    EXPECT_EQ(texts.memPhys, "memory 1");
    EXPECT_EQ(texts.url, "https://youbi.example.org/");
    EXPECT_EQ(texts.mail, "youbi@example.org");
    EXPECT_EQ(texts.comment, "Copyright (C) youbi developers");

    // An empty version leaves the fixed parts of the caption and label in place, giving "Ver."
    // with nothing behind it.
    version.clear();
    TInfoFormCore again(view, System());
    again.FormCreate();
    EXPECT_EQ(view.texts[1].caption, "Dates Ver. - InfoForm") << "a file without a version";
    EXPECT_EQ(view.texts[1].exeVersion, "Ver.");
    EXPECT_EQ(view.texts[1].memPhys, "memory 2") << "every opening gathers its texts afresh";
}

TEST_F(InfoFormCoreTest, EachLinkAsksTheShellForItsOwnAction) {
    using Kind = ShellAction::Kind;
    struct Row {
        InfoLink link;
        // The whole action is compared, including the fields a kind leaves empty. For a shortcut
        // they hold the program, the folder to put it in and the title as its name.
        ShellAction action;
    };
    for (const Row& row : {
             Row{InfoLink::LblExeName, {Kind::ShowProperties, kProgram, {}, {}}},
             Row{InfoLink::LblLaunchOnDesktop,
                 {Kind::CreateShortcut, kProgram, "/home/u/Desktop/", "Dates"}},
             Row{InfoLink::LblOpenFolderIn, {Kind::Open, kFolder, {}, {}}},
             Row{InfoLink::lblURL, {Kind::Open, "https://youbi.example.org/", {}, {}}},
             Row{InfoLink::lblMail,
                 {Kind::Open, "MailTo:youbi@example.org?subject=from [Dates.Tool] user", {}, {}}},
             Row{InfoLink::LblLaunchOnStartup,
                 {Kind::CreateShortcut, kProgram, "/home/u/.config/autostart/", "Dates"}},
             Row{InfoLink::LblOpenStartup, {Kind::Open, "/home/u/.config/autostart/", {}, {}}},
             Row{InfoLink::LblOpenSendTo, {Kind::Open, "", {}, {}}},
         }) {
        SCOPED_TRACE(static_cast<int>(row.link));
        // A new view for each link keeps the counts at one action per click, and no earlier row
        // can hide a missing call.
        RecordingInfoView fresh;
        TInfoFormCore core(fresh, System());
        core.FormCreate();
        core.LinkClicked(row.link);
        ASSERT_EQ(fresh.actions.size(), 1u);
        EXPECT_EQ(fresh.actions[0], row.action);
        EXPECT_TRUE(fresh.messages.empty());
        EXPECT_EQ(fresh.closes, 0);
    }
}

TEST_F(InfoFormCoreTest, WithoutTheProgramsPathItsOwnActionsSaySoAndTheOthersRun) {
    TInfoFormCore core(view, System(""));
    core.FormCreate();
    // These four links act on the program file or its folder. Each must report the problem instead
    // of passing an empty path to the shell, hence four equal messages.
    for (InfoLink link : {InfoLink::LblExeName, InfoLink::LblLaunchOnDesktop,
                          InfoLink::LblOpenFolderIn, InfoLink::LblLaunchOnStartup}) {
        core.LinkClicked(link);
    }
    EXPECT_TRUE(view.actions.empty()) << "nothing acts on an empty path";
    EXPECT_EQ(view.messages, std::vector<std::string>(4, "the program's path is unknown"));
    // The home page and mail links need no path and still run; the mail subject merely has nothing
    // between its brackets.
    core.LinkClicked(InfoLink::lblURL);
    core.LinkClicked(InfoLink::lblMail);
    ASSERT_EQ(view.actions.size(), 2u);
    EXPECT_EQ(view.actions[1].target, "MailTo:youbi@example.org?subject=from [] user");
    EXPECT_EQ(view.closes, 0);
}

TEST_F(InfoFormCoreTest, AFailedActionIsShownAndTheWindowStaysOpen) {
    TInfoFormCore core(view, System());
    core.FormCreate();
    // The exception's text must reach the user unchanged, and the core must catch it rather than
    // let it escape from the click.
    view.failure = "cannot write /home/u/Desktop/Dates.desktop: Permission denied";
    core.LinkClicked(InfoLink::LblLaunchOnDesktop);
    EXPECT_EQ(view.messages, std::vector<std::string>{view.failure});
    EXPECT_EQ(view.closes, 0);
}

TEST_F(InfoFormCoreTest, TabWalksTheLinksEnterOrSpaceRunsOneAndEveryOtherKeyCloses) {
    struct Row {
        const char* why;
        InfoKey key;
        bool withModifiers;
        bool autoRepeat;
        // The link that has the focus when the key arrives; empty means that the window itself has
        // it.
        std::optional<InfoLink> focused;
        std::optional<InfoLink> focusedAfter;  // what FocusLink was told
        int actions;
        int closes;
    };
    // Modifiers are weighed before the key itself, so Ctrl+Enter and Shift+Tab close even with a
    // link focused. Auto-repeat of Space on a focused link neither runs it nor closes the window.
    // Tab wraps from lblMail to LblExeName.
    for (const Row& row : {
             Row{"Tab from the window goes to the first link", InfoKey::Tab, false, false,
                 std::nullopt, InfoLink::LblExeName, 0, 0},
             Row{"Tab goes down the links", InfoKey::Tab, false, false, InfoLink::LblOpenFolderIn,
                 InfoLink::lblURL, 0, 0},
             Row{"Tab from the last link comes round to the first", InfoKey::Tab, false, false,
                 InfoLink::lblMail, InfoLink::LblExeName, 0, 0},
             Row{"Shift+Tab closes, as a lone Shift does", InfoKey::Tab, true, false,
                 InfoLink::lblURL, std::nullopt, 0, 1},
             Row{"Enter runs the focused link", InfoKey::Enter, false, false, InfoLink::lblURL,
                 std::nullopt, 1, 0},
             Row{"Space does the same", InfoKey::Space, false, false, InfoLink::lblMail,
                 std::nullopt, 1, 0},
             Row{"a held key runs it once", InfoKey::Space, false, true, InfoLink::lblMail,
                 std::nullopt, 0, 0},
             Row{"Enter without a focused link closes", InfoKey::Enter, false, false, std::nullopt,
                 std::nullopt, 0, 1},
             Row{"Ctrl+Enter closes", InfoKey::Enter, true, false, InfoLink::lblURL, std::nullopt,
                 0, 1},
             Row{"any other key closes", InfoKey::Other, false, false, InfoLink::lblURL,
                 std::nullopt, 0, 1},
         }) {
        SCOPED_TRACE(row.why);
        RecordingInfoView fresh;
        TInfoFormCore core(fresh, System());
        core.FormCreate();
        core.KeyPressed(row.key, row.withModifiers, row.autoRepeat, row.focused);
        // An empty value demands that FocusLink was not called at all, which is stricter than
        // leaving the focus unchecked.
        if (row.focusedAfter) {
            EXPECT_EQ(fresh.focused, std::vector<InfoLink>{*row.focusedAfter});
        } else {
            EXPECT_TRUE(fresh.focused.empty());
        }
        // Counts are checked in every row, so a key that both ran a link and closed the window
        // would fail.
        EXPECT_EQ(static_cast<int>(fresh.actions.size()), row.actions);
        EXPECT_EQ(fresh.closes, row.closes);
    }
}

}  // namespace
}  // namespace youbi
