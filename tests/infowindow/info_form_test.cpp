/*
 * Builds information windows from injected texts, folders and callbacks, then checks their
 * captions, fonts, layout, key handling and clicks. The fixture holds the inputs as members, hands
 * them to the window in an environment, and collects what comes back: version queries, shell
 * requests and error messages. Most tests change a member first, build the form, send events with
 * QTest and then compare the recorded calls. Tests of geometry or input need a shown form, while
 * those that read texts and styles work on one that was merely constructed. The last two tests use
 * raw path bytes, and the final one starts a copy of this program.
 */
#include "infowindow/info_form.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell/desktop_entry.h"
#include "platform/shell/shell_shortcut.h"
#include "platform/system/support/fake_systems.h"

// POSIX leaves the declaration of this array to the program. The last test walks it to hand the
// variables on to the process it starts.
extern char** environ;

namespace youbi {
namespace {

using testing::RecordingShell;

// Maroon marks the links that open folders or create shortcuts, navy the web and mail addresses;
// the style table below pairs them with their labels.
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kNavy(0x00, 0x00, 0x80);

// An information window over fixed texts, a program in a temporary folder, a desktop and an
// autostart folder beside it, and a shell and an error box that only record.
class InfoFormTest : public ::testing::Test {
  protected:
    // Only the temporary root exists after this; the three folders are merely names. Tests rely on
    // that, for instance when they check that no desktop folder was made. A failed assertion here
    // keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        programFolder = root.path().toStdString() + "/bin";
        desktopFolder = root.path().toStdString() + "/Desktop/";
        autostartFolder = root.path().toStdString() + "/autostart/";
    }

    // The executable path and home page are copied into the result, so a test must change exeName,
    // programFolder or homePage before it builds the form. The callbacks capture the fixture
    // instead and read osDescription, version and the folders when they are called. The fixture
    // must therefore outlive the form.
    InfoFormEnvironment Environment() {
        InfoFormEnvironment environment;
        environment.executablePath = programFolder + "/" + exeName;
        environment.homePageUrl = homePage;
        environment.mailAddress = "youbi@example.org";
        environment.comment = "Copyright (C) youbi developers";
        environment.getOSDescription = [this](std::string& text) { text = osDescription; };
        // The counter goes up before it is printed, so the first query says 1.00KB and the second
        // 2.00KB. A text that was cached instead of queried again would show the old number.
        environment.getMemoryTexts = [this](std::string& text) {
            text = "free physical memory:" + std::to_string(++memoryQueries) + ".00KB/2.00KB";
        };
        // Records the path of the query as well as answering it, so a test can tell both which
        // file was asked about and how often.
        environment.getFileVersionText = [this](const std::string& path, std::string& text) {
            versionQueries.push_back(path);
            text = version;
        };
        // A folder that is neither the desktop nor the startup folder gets an empty path, the
        // SendTo folder included.
        environment.getSpecialFolder = [this](SpecialFolder id, std::string& path) {
            path = id == SpecialFolder::Desktop   ? desktopFolder
                   : id == SpecialFolder::Startup ? autostartFolder
                                                  : std::string();
        };
        // The form and the fixture share one recorder, which is how a test sees the requests a
        // click has made.
        environment.shell = shell;
        // The parent is kept beside the message at the same index, so a test can check which
        // window an error belongs to.
        environment.showError = [this](QWidget* parent, const std::string& message) {
            errors.push_back(message);
            errorParents.push_back(parent);
        };
        return environment;
    }

    // Constructs the form without showing it, which is enough for texts, fonts and window flags.
    // The null argument means that it has no parent, so the returned pointer is its sole owner.
    std::unique_ptr<TInfoForm> MakeForm() {
        return std::make_unique<TInfoForm>(nullptr, Environment());
    }

    // Shows the form and waits until the window system has exposed it, so that geometry and
    // visibility are settled. The check is an EXPECT because gtest's ASSERT macros return without
    // a value and cannot stand in a function that returns one.
    std::unique_ptr<TInfoForm> ShownForm() {
        auto form = MakeForm();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    // Looks a label up by its object name, at any depth below the form. The result is null when no
    // QLabel has that name, so callers assert on it before use.
    static QLabel* Label(TInfoForm& form, const char* name) {
        return form.findChild<QLabel*>(QString::fromLatin1(name));
    }

    // A launcher that is missing or cannot be opened reads as an empty string, so a comparison
    // with the expected text fails instead of stopping the test.
    std::string ReadDesktopLauncher() const {
        QFile file(QString::fromStdString(desktopFolder + "youbi.desktop"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    QTemporaryDir root;
    std::string programFolder;
    std::string exeName = "youbi";
    std::string homePage = "https://youbi.example.org/";
    std::string desktopFolder;
    std::string autostartFolder;
    // The label is expected to drop the leading "Microsoft " and show "Windows XP Professional";
    // see the label table.
    std::string osDescription = "Microsoft Windows XP Professional";
    std::string version = "0.6.9.1";
    // gtest makes a new fixture for each test, so the count starts from zero every time and the
    // expected memory texts do not depend on the order of the tests.
    int memoryQueries = 0;
    std::vector<std::string> versionQueries;
    std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>();
    std::vector<std::string> errors;
    std::vector<QWidget*> errorParents;
};

// The round brackets matter: the vector holds two equal paths. A third query, or one for another
// file, would make the comparison fail.
TEST_F(InfoFormTest, CaptionNamesTheProgramItsVersionAndTheWindow) {
    auto form = MakeForm();
    EXPECT_EQ(form->objectName(), "InfoForm");
    EXPECT_EQ(form->windowTitle(), "youbi Ver.0.6.9.1 - InfoForm");
    EXPECT_EQ(versionQueries, std::vector<std::string>(2, programFolder + "/youbi"))
        << "the caption and the version label each read the executable's version";
}

// The application icon is cleared again before the checks. This proves that the form keeps its own
// picture, and a failing assertion cannot leave the red icon behind for later tests. The 64 pixel
// source must come out at 32 by 32, and (16, 16) lies at the middle of that.
TEST_F(InfoFormTest, IconIsACopyOfTheApplicationsIcon) {
    QPixmap red(64, 64);
    red.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(red));
    auto form = MakeForm();
    QApplication::setWindowIcon(QIcon());
    const QPixmap shown = form->AppIcon->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), QSize(32, 32));
    EXPECT_EQ(shown.toImage().pixelColor(16, 16), QColor(Qt::red));
}

// With an empty version the "Ver." prefix stays, in the caption as well as in the label.
TEST_F(InfoFormTest, ProgramWithoutVersionRecordShowsVerAlone) {
    version.clear();
    auto form = MakeForm();
    EXPECT_EQ(form->windowTitle(), "youbi Ver. - InfoForm");
    EXPECT_EQ(form->LblExeVersion->text(), "Ver.");
}

// A label's object name and the exact text it must show for the fixture's default inputs.
struct TextCase {
    const char* label;
    const char* text;
};

// The hidden startup and SendTo labels are listed too, since their texts are set even though they
// are not displayed. The memory text has 1.00KB because this form makes the first query of the
// test.
TEST_F(InfoFormTest, LabelsShowTheirTexts) {
    auto form = MakeForm();
    const std::vector<TextCase> cases = {
        {"LblExeName", "youbi"},
        {"LblExeVersion", "Ver.0.6.9.1"},
        {"lblComment", "Copyright (C) youbi developers"},
        {"LblLaunchOnDesktop", "Create Shortcut into \"Desktop\""},
        {"LblOpenFolderIn", "Open Folder This Program in"},
        {"lblURL", "https://youbi.example.org/"},
        {"lblMail", "youbi@example.org"},
        {"LblOsVersion", "Windows XP Professional"},
        {"LblMemPhys", "free physical memory:1.00KB/2.00KB"},
        {"LblLaunchOnStartup", "Create Shortcut into \"Startup\""},
        {"LblOpenStartup", "Open \"Startup\""},
        {"LblLaunchOnSendTo", "Create Shortcut into \"SendTo\""},
        {"LblOpenSendTo", "Open \"SendTo\""},
    };
    // A missing label ends the test at once, since the next line would go through a null pointer;
    // a wrong text is reported and the loop carries on.
    for (const TextCase& row : cases) {
        QLabel* label = Label(*form, row.label);
        ASSERT_NE(label, nullptr) << row.label;
        EXPECT_EQ(label->text().toStdString(), row.text) << row.label;
    }
}

// QLabel guesses the text format by default and would treat this name as rich text. The tag would
// then vanish and "&amp;" shrink to "&", making the label narrower than the plain string. text()
// returns the source string either way, so the width is the check that tells the two apart.
TEST_F(InfoFormTest, MarkupInAFileNameIsShownAsText) {
    exeName = "<i>x&amp;y";
    auto form = MakeForm();
    EXPECT_EQ(form->LblExeName->text(), "<i>x&amp;y");
    EXPECT_GE(form->LblExeName->sizeHint().width(),
              QFontMetrics(form->LblExeName->font()).horizontalAdvance("<i>x&amp;y"))
        << "the name was rendered as rich text";
}

// Checks the real defaults instead of the fixture's. The settings are tested for being filled in
// and not for their values, so a build may choose its own.
TEST_F(InfoFormTest, DefaultEnvironmentCarriesTheBuildSettingsAndTheRunningProgram) {
    const InfoFormEnvironment environment = DefaultInfoFormEnvironment(nullptr);
    EXPECT_FALSE(environment.homePageUrl.empty());
    EXPECT_FALSE(environment.mailAddress.empty());
    EXPECT_FALSE(environment.comment.empty());
    EXPECT_EQ(environment.executablePath,
              QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString());
    EXPECT_NE(environment.shell, nullptr);
}

// Expected look of one label. The family and the absence of bold are the same for the whole table
// and are checked in the loop.
struct StyleCase {
    const char* label;
    int pixelSize;
    bool underline;
    QColor colour;  // invalid: the window text colour
    bool handCursor;
};

TEST_F(InfoFormTest, ControlsHaveTheirFontsColoursAndCursors) {
    auto form = MakeForm();
    EXPECT_EQ(form->font().family(), "Arial");
    EXPECT_EQ(form->font().pixelSize(), 13);
    // Read from the application's palette, so that labels without a colour of their own are
    // compared with the current theme and not with a fixed black.
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    const std::vector<StyleCase> cases = {
        {"LblExeName", 27, false, {}, true},
        {"LblExeVersion", 13, false, {}, false},
        {"lblComment", 13, false, {}, false},
        {"LblLaunchOnDesktop", 13, true, kMaroon, true},
        {"LblOpenFolderIn", 13, true, kMaroon, true},
        {"lblURL", 13, true, kNavy, true},
        {"lblMail", 13, true, kNavy, true},
        {"LblOsVersion", 13, false, {}, false},
        {"LblMemPhys", 13, false, {}, false},
        {"LblLaunchOnStartup", 13, true, kMaroon, true},
        {"LblOpenStartup", 13, true, kMaroon, true},
        {"LblLaunchOnSendTo", 13, true, kMaroon, true},
        {"LblOpenSendTo", 13, true, kMaroon, true},
    };
    for (const StyleCase& row : cases) {
        QLabel* label = Label(*form, row.label);
        ASSERT_NE(label, nullptr) << row.label;
        EXPECT_EQ(label->font().family(), "Arial") << row.label;
        EXPECT_EQ(label->font().pixelSize(), row.pixelSize) << row.label;
        EXPECT_EQ(label->font().underline(), row.underline) << row.label;
        EXPECT_FALSE(label->font().bold()) << row.label;
        EXPECT_EQ(label->palette().color(QPalette::WindowText),
                  row.colour.isValid() ? row.colour : windowText)
            << row.label;
        EXPECT_EQ(label->cursor().shape(),
                  row.handCursor ? Qt::PointingHandCursor : Qt::ArrowCursor)
            << row.label;
    }
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(Qt::white));
}

// A minimum size equal to the maximum is what makes the window fixed. The flags are tested one by
// one because a window manager may otherwise offer buttons that the dialog has no use for.
TEST_F(InfoFormTest, WindowIsAFixedSizeDialogWithOnlyTheCloseButton) {
    auto form = MakeForm();
    EXPECT_EQ(form->windowType(), Qt::Dialog);
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->windowModality(), Qt::ApplicationModal);
}

// A control's object name and its top-left corner in the design, before auto-size moves it by two
// pixels each way.
struct DesignPlace {
    const char* control;
    QPoint place;
};

// Must name every visible direct child of the panel. The auto-size test goes through the children
// and fails on a visible one that is not listed here, so a new control needs a row.
const std::vector<DesignPlace> kVisibleControls = {
    {"AppIcon", {8, 8}},
    {"LblExeName", {56, 8}},
    {"LblExeVersion", {56, 40}},
    {"lblComment", {56, 56}},
    {"LblLaunchOnDesktop", {56, 80}},
    {"LblOpenFolderIn", {56, 96}},
    {"lblURL", {8, 120}},
    {"lblMail", {8, 136}},
    {"LblOsVersion", {8, 160}},
    {"LblMemPhys", {8, 176}},
    {"LblHolidays", {8, 196}},
};

// A label that stays invisible, with its design bounds given as x, y, width and height.
struct HiddenLabel {
    const char* label;
    QRect design;
};

// Auto-size must leave these bounds alone: they are expected without the shift of two pixels that
// the visible controls get.
const std::vector<HiddenLabel> kHiddenLabels = {
    {"LblLaunchOnStartup", {120, 160, 172, 16}},
    {"LblOpenStartup", {120, 176, 87, 16}},
    {"LblLaunchOnSendTo", {120, 192, 174, 16}},
    {"LblOpenSendTo", {120, 208, 89, 16}},
};

// The icon's design corner (8, 8) becomes (10, 10), which leaves ten pixels at the top left. The
// same margin is expected at the right and bottom.
TEST_F(InfoFormTest, AutoSizeShiftsTheVisibleControlsByTwoAndEndsTheWindowTenBeyondThem) {
    osDescription = "Linux";  // short, so that the hidden labels reach further right
    auto form = ShownForm();
    // Starts as a null rectangle, and uniting that with another gives the other one, so the first
    // control sets the box without pulling in the origin.
    QRect box;
    for (const DesignPlace& row : kVisibleControls) {
        QWidget* control = form->PnlBack->findChild<QWidget*>(row.control);
        ASSERT_NE(control, nullptr) << row.control;
        EXPECT_TRUE(control->isVisible()) << row.control;
        EXPECT_EQ(control->pos(), row.place + QPoint(2, 2)) << row.control;
        // The icon is left out because its size is a fixed 32 by 32, checked after the loop, and
        // not its size hint.
        if (auto* label = qobject_cast<QLabel*>(control); label != form->AppIcon) {
            EXPECT_EQ(label->size(), label->sizeHint()) << row.control << " sizes to its text";
        }
        box |= control->geometry();
    }
    EXPECT_EQ(form->AppIcon->size(), QSize(32, 32));
    EXPECT_EQ(box.topLeft(), QPoint(10, 10));
    // QRect::right() is the last column inside, one less than left plus width. A box whose right()
    // is 209 ends at 210, and with the margin the panel is 220 wide.
    EXPECT_EQ(form->PnlBack->geometry(), QRect(0, 0, box.right() + 1 + 10, box.bottom() + 1 + 10));
    EXPECT_EQ(form->size(), form->PnlBack->size());
    // The panel ends at the visible controls above, so a hidden label widened nothing, as
    // long as they are every visible control.
    for (QWidget* child : form->PnlBack->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) {
            EXPECT_TRUE(std::any_of(
                std::begin(kVisibleControls), std::end(kVisibleControls),
                [&](const DesignPlace& row) { return child->objectName() == row.control; }))
                << child->objectName().toStdString() << " is visible but not listed";
        }
    }
}

// The description is meant to be longer than the other texts, so its label alone decides the
// width: its right edge plus the margin of ten.
TEST_F(InfoFormTest, ALongSystemDescriptionWidensTheWindow) {
    osDescription = "Debian GNU/Linux 12 (bookworm) Linux 6.1.0-18-amd64 x86_64 with a long tail";
    auto form = ShownForm();
    EXPECT_EQ(form->width(), form->LblOsVersion->geometry().right() + 1 + 10);
}

// childAt passes over hidden children, so a click at such a place cannot reach the label. The
// first label's centre is (205, 167).
TEST_F(InfoFormTest, HiddenLabelsNeverAppearAndCannotBeHit) {
    auto form = ShownForm();
    for (const HiddenLabel& row : kHiddenLabels) {
        QLabel* label = Label(*form, row.label);
        ASSERT_NE(label, nullptr) << row.label;
        EXPECT_FALSE(label->isVisible()) << row.label;
        EXPECT_EQ(label->geometry(), row.design) << row.label << " keeps its design bounds";
        const QPoint centre = row.design.center();
        // The panel shrinks to its visible controls, so a hidden label's centre may lie outside
        // it; there is then nothing to hit and the check is skipped.
        if (form->PnlBack->rect().contains(centre)) {
            EXPECT_NE(form->PnlBack->childAt(centre), label) << row.label;
        }
    }
}

// Centring uses the design size of 263 by 252, not the final one. With a work area of 800 by 600
// the offset is (268, 174). That offset counts from the screen's own corner, while the work area
// gives only the width and height.
TEST_F(InfoFormTest, PlacedCentredInAWorkAreaSizedRectangleByItsDesignSize) {
    auto form = ShownForm();
    const QScreen* screen = form->screen();
    ASSERT_NE(screen, nullptr);
    const QRect work = screen->availableGeometry();
    const QPoint expected =
        screen->geometry().topLeft() + QPoint((work.width() - 263) / 2, (work.height() - 252) / 2);
    EXPECT_EQ(form->frameGeometry().topLeft(), expected)
        << "placed before auto-size, which keeps the top-left corner";
}

// Texts are gathered during construction, so neither form needs to be shown. Both share the
// fixture's counter, and the second must see the next number.
TEST_F(InfoFormTest, EveryOpeningGathersItsTextsAgain) {
    auto first = MakeForm();
    auto second = MakeForm();
    EXPECT_EQ(first->LblMemPhys->text(), "free physical memory:1.00KB/2.00KB");
    EXPECT_EQ(second->LblMemPhys->text(), "free physical memory:2.00KB/2.00KB");
}

// One key press, the widget that receives it and the reason for the row, which is printed on
// failure.
struct KeyCase {
    const char* why;
    Qt::Key key;
    bool pressOnly;        // a lone modifier: pressed, never released before the check
    const char* receiver;  // null: the window itself
};

// Each row needs a new form, since the key closes it. Sending keys to labels and to the panel
// shows that the window reacts even when the event arrives at a child.
TEST_F(InfoFormTest, AnyKeyClosesTheWindowWhereverItArrives) {
    const std::vector<KeyCase> cases = {
        {"a letter at the window", Qt::Key_A, false, nullptr},
        {"Escape at the window", Qt::Key_Escape, false, nullptr},
        {"Enter at the window", Qt::Key_Return, false, nullptr},
        {"a letter at a label", Qt::Key_Q, false, "LblOsVersion"},
        {"a function key at a link", Qt::Key_F5, false, "lblURL"},
        {"a lone Shift", Qt::Key_Shift, true, nullptr},
        {"a lone Control at the panel", Qt::Key_Control, true, "PnlBack"},
        {"a lone Alt at the file name", Qt::Key_Alt, true, "LblExeName"},
    };
    for (const KeyCase& row : cases) {
        auto form = ShownForm();
        QWidget* receiver = row.receiver == nullptr
                                ? static_cast<QWidget*>(form.get())
                                : form->findChild<QWidget*>(QString::fromLatin1(row.receiver));
        ASSERT_NE(receiver, nullptr) << row.why;
        // A modifier must close the window on the press alone. A full click would also send the
        // release and could not tell the two apart.
        if (row.pressOnly) {
            QTest::keyPress(receiver, row.key);
        } else {
            QTest::keyClick(receiver, row.key);
        }
        EXPECT_TRUE(form->isHidden()) << row.why;
        EXPECT_EQ(form->result(), QDialog::Rejected) << row.why;
    }
}

// The last field of the request is the working folder: the address cut after its last slash, so
// "page" drops out. Using an address other than the default shows that the link follows the
// environment.
TEST_F(InfoFormTest, HomePageLinkOpensTheAddressOfItsCaption) {
    homePage = "https://other.example.org/page";
    auto form = ShownForm();
    EXPECT_EQ(form->lblURL->text(), "https://other.example.org/page");
    QTest::mouseClick(form->lblURL, Qt::LeftButton);
    ASSERT_EQ(shell->opened.size(), 1u);
    EXPECT_EQ(shell->opened[0], (ShellOpenRequest{"https://other.example.org/page", "",
                                                  "https://other.example.org/"}));
    EXPECT_TRUE(form->isVisible());
}

// The name in square brackets is the executable's file name, "youbi" here, and the whole mail is
// passed as the target with no parameters.
TEST_F(InfoFormTest, MailLinkStartsAMailWithTheProgramsNameInTheSubject) {
    auto form = ShownForm();
    QTest::mouseClick(form->lblMail, Qt::LeftButton);
    ASSERT_EQ(shell->opened.size(), 1u);
    EXPECT_EQ(shell->opened[0].target, "MailTo:youbi@example.org?subject=from [youbi] user");
    EXPECT_EQ(shell->opened[0].parameters, "");
}

TEST_F(InfoFormTest, FileNameShowsTheExecutablesProperties) {
    auto form = ShownForm();
    QTest::mouseClick(form->LblExeName, Qt::LeftButton);
    EXPECT_EQ(shell->properties, std::vector<std::string>{programFolder + "/youbi"});
}

// Target and working folder are the same string, both with the trailing slash.
TEST_F(InfoFormTest, FolderLinkOpensTheProgramsFolderAsItsOwnWorkingFolder) {
    auto form = ShownForm();
    QTest::mouseClick(form->LblOpenFolderIn, Qt::LeftButton);
    ASSERT_EQ(shell->opened.size(), 1u);
    EXPECT_EQ(shell->opened[0], (ShellOpenRequest{programFolder + "/", "", programFolder + "/"}));
}

// The point (-5, -5) lies outside the label, so the release does not complete a click. The right
// button must not count either, even when pressed and released on the link.
TEST_F(InfoFormTest, PressOnALinkAndReleaseElsewhereIsNoClick) {
    auto form = ShownForm();
    QTest::mousePress(form->lblURL, Qt::LeftButton);
    QTest::mouseRelease(form->lblURL, Qt::LeftButton, {}, QPoint(-5, -5));
    QTest::mouseClick(form->lblURL, Qt::RightButton);
    EXPECT_TRUE(shell->opened.empty());
}

// Nothing has created the desktop folder, so the first click has to make it as well. The file is
// removed in between because a leftover from the first click would otherwise pass for the work of
// the second.
TEST_F(InfoFormTest, DesktopLinkWritesTheLauncherAndWritesItAgainOnASecondClick) {
    auto form = ShownForm();
    QTest::mouseClick(form->LblLaunchOnDesktop, Qt::LeftButton);
    const std::string expected =
        DesktopLauncherText({"youbi", programFolder + "/youbi", "/starup", programFolder, ""});
    EXPECT_EQ(ReadDesktopLauncher(), expected);

    QFile::remove(QString::fromStdString(desktopFolder + "youbi.desktop"));
    QTest::mouseClick(form->LblLaunchOnDesktop, Qt::LeftButton);
    EXPECT_EQ(ReadDesktopLauncher(), expected);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(InfoFormTest, ShortcutThatCannotBeWrittenShowsItsReasonAndTheWindowStaysOpen) {
    // Tests run as root, who writes into read-only folders; a desktop inside a regular file
    // cannot be made by anyone.
    const QString blocker = root.path() + "/blocker";
    {
        // The inner block closes the file, leaving an empty regular file where the path needs a
        // folder.
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    desktopFolder = blocker.toStdString() + "/Desktop/";
    auto form = ShownForm();
    QTest::mouseClick(form->LblLaunchOnDesktop, Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(errors[0].empty());
    EXPECT_EQ(errorParents[0], form.get());
    EXPECT_TRUE(form->isVisible());
    // The blocker must be the only entry, so the failed attempt left no partial folder or file
    // behind.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"blocker"});
}

// When the system does not tell where the program is, every action on its path says so
// instead of opening "", asking for the properties of "" or writing "<desktop>/.desktop".
TEST_F(InfoFormTest, AnUnknownProgramPathMakesEveryActionOnItAnError) {
    // Takes the fixture's environment and blanks the path afterwards, because Environment() itself
    // always puts at least a slash between folder and name.
    InfoFormEnvironment environment = Environment();
    environment.executablePath.clear();
    auto form = std::make_unique<TInfoForm>(nullptr, std::move(environment));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The file's name is empty, so its label offers nothing to click.
    for (QLabel* link : {form->LblOpenFolderIn, form->LblLaunchOnDesktop}) {
        QTest::mouseClick(link, Qt::LeftButton);
        // Far enough apart that the next press is no double click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
    }
    ASSERT_EQ(errors.size(), 2u) << "each click shows the error";
    EXPECT_FALSE(errors[0].empty());
    EXPECT_TRUE(shell->opened.empty());
    EXPECT_TRUE(shell->properties.empty());
    EXPECT_FALSE(QDir(QString::fromStdString(desktopFolder)).exists()) << "nothing was written";
    EXPECT_TRUE(form->isVisible());
}

// Linux allows a file name in another encoding; the path is carried as the system's bytes.
TEST_F(InfoFormTest, AProgramPathThatIsNotUtf8IsCarriedAsItsBytes) {
    // The byte E9 begins a multi-byte sequence in UTF-8 and nothing follows it, so it cannot be
    // decoded. The label shows U+FFFD in its place, while the version query and the shell requests
    // must carry the original byte. A path passed through QString on the way would lose it.
    programFolder = root.path().toStdString() + "/caf\xE9";
    exeName = "youbi\xE9";
    const std::string exePath = programFolder + "/" + exeName;
    auto form = ShownForm();
    EXPECT_EQ(form->LblExeName->text(), QString::fromUtf8("youbi\uFFFD"));
    ASSERT_FALSE(versionQueries.empty());
    EXPECT_EQ(versionQueries.back(), exePath) << "the version is read from the real file";

    QTest::mouseClick(form->LblExeName, Qt::LeftButton);
    EXPECT_EQ(shell->properties, std::vector<std::string>{exePath});
    QTest::mouseClick(form->LblOpenFolderIn, Qt::LeftButton);
    ASSERT_EQ(shell->opened.size(), 1u);
    EXPECT_EQ(shell->opened[0].target, programFolder + "/");
    EXPECT_TRUE(errors.empty());
}

// The running program's own path, from a copy of this test program in a folder whose name is
// not UTF-8, where QCoreApplication::applicationFilePath() comes back empty.
TEST_F(InfoFormTest, DefaultEnvironmentFindsAProgramWhosePathIsNotUtf8) {
    // The variable decides which role this process plays. With it set, this is the started copy,
    // which compares its path and returns before it could start another copy.
    if (const char* expected = std::getenv("YOUBI_EXPECTED_PROGRAM_PATH")) {
        // The copy, started by the test below with this test alone.
        ASSERT_EQ(DefaultInfoFormEnvironment(nullptr).executablePath, std::string(expected));
        return;
    }
    const std::string folder = root.path().toStdString() + "/caf\xE9";
    // Plain system calls are used because they take the name as bytes, without Qt's conversion of
    // file names.
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    std::string copy = folder + "/info_form_test";
    {
        // The block closes the output before the copy is started. That writes out the buffered
        // rest, and Linux refuses to execute a file that is still open for writing.
        std::ifstream in("/proc/self/exe", std::ios::binary);
        std::ofstream out(copy, std::ios::binary);
        out << in.rdbuf();
    }
    // A file made by ofstream has no execute permission, so it has to be added.
    ASSERT_EQ(::chmod(copy.c_str(), 0755), 0);
    // Must repeat the name of this test exactly. A filter that matches nothing runs no test and
    // exits with 0, which would look like success.
    std::string filter =
        "--gtest_filter=InfoFormTest.DefaultEnvironmentFindsAProgramWhosePathIsNotUtf8";
    // These strings are not const because argv and envp take char pointers, and they must stay
    // alive and unchanged until the process has been started.
    std::string expected = "YOUBI_EXPECTED_PROGRAM_PATH=" + copy;
    std::string platform = "QT_QPA_PLATFORM=offscreen";
    char* argv[] = {copy.data(), filter.data(), nullptr};
    // The rest of the environment goes along: a sanitized build reads its options from it.
    std::vector<char*> envp = {expected.data(), platform.data()};
    // The two variables set above are left out here, since a second entry of the same name would
    // make it unclear which value the copy reads.
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text = *variable;
        if (!text.starts_with("YOUBI_EXPECTED_PROGRAM_PATH=") &&
            !text.starts_with("QT_QPA_PLATFORM=")) {
            envp.push_back(*variable);
        }
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, with 0 for success. The copy is named by its
    // full path, so PATH plays no part.
    ASSERT_EQ(posix_spawn(&pid, copy.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A copy ended by a signal has no exit code, so this has to hold before the code is read. A
    // failed check in the copy gives a code other than 0.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the copy did not find its own path";
    // QTemporaryDir cannot remove a name that is not UTF-8.
    ::unlink(copy.c_str());
    ::rmdir(folder.c_str());
}

}  // namespace
}  // namespace youbi
