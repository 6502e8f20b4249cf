// The information window's actions with the keyboard alone: Tab walks round the five links,
// Enter or Space runs the focused one, and every other key still closes the window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "infowindow/info_form.h"
#include "platform/system/support/fake_systems.h"

namespace youbi {
namespace {

using testing::RecordingShell;

// Opens the window with fixed texts and a recording shell, so a link's action ends up in a list
// instead of starting a program. A test presses keys and then reads shell, errors and the form's
// visibility.
class InfoFormKeyboard : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // The window gets its surroundings through these functions and values, so the expected
        // strings in the tests do not depend on the machine.
        InfoFormEnvironment environment;
        environment.executablePath = root.path().toStdString() + "/bin/youbi";
        environment.homePageUrl = "https://youbi.example.org/";
        environment.mailAddress = "youbi@example.org";
        environment.comment = "Copyright (C) youbi developers";
        environment.getOSDescription = [](std::string& text) { text = "Debian GNU/Linux 12"; };
        environment.getMemoryTexts = [](std::string& text) { text = "1.00KB/2.00KB"; };
        environment.getFileVersionText = [](const std::string&, std::string& text) {
            text = "0.6.9.1";
        };
        environment.getSpecialFolder = [this](SpecialFolder, std::string& path) {
            path = root.path().toStdString() + "/Desktop/";
        };
        environment.shell = shell;
        // Messages are gathered here because a real error box would wait for a user and stall the
        // test.
        environment.showError = [this](QWidget*, const std::string& message) {
            errors.push_back(message);
        };
        form = std::make_unique<TInfoForm>(nullptr, std::move(environment));
        form->show();
        form->activateWindow();
        // Keyboard focus exists only in an active window, so the tests may start pressing keys
        // only once the wait below has succeeded.
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    std::string FocusName() const {
        QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? "(none)" : focus->objectName().toStdString();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Keys go to the focused widget, as they do for a user, and to the form itself when
        // nothing has the focus.
        QWidget* receiver = QApplication::focusWidget();
        QTest::keyClick(receiver != nullptr ? receiver : form.get(), key, modifiers);
    }

    QTemporaryDir root;
    std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>();
    std::vector<std::string> errors;
    // Declared last so that it is destroyed first: its callbacks use root and errors through this
    // fixture.
    std::unique_ptr<TInfoForm> form;
};

TEST_F(InfoFormKeyboard, OpensWithNoLinkFocusedSoEnterStillCloses) {
    // The form itself holds the focus, so Enter has no link to run.
    EXPECT_EQ(QApplication::focusWidget(), form.get());
    Key(Qt::Key_Return);
    EXPECT_TRUE(form->isHidden());
    EXPECT_TRUE(shell->opened.empty());
    EXPECT_TRUE(shell->properties.empty());
}

TEST_F(InfoFormKeyboard, TabWalksRoundTheLinksFromTopToBottom) {
    std::vector<std::string> order;
    // Five links and a sixth Tab, which must come back to the first one.
    for (int step = 0; step < 6; ++step) {
        Key(Qt::Key_Tab);
        order.push_back(FocusName());
    }
    const std::vector<std::string> expected = {
        "LblExeName", "LblLaunchOnDesktop", "LblOpenFolderIn", "lblURL", "lblMail", "LblExeName"};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(InfoFormKeyboard, EnterOrSpaceRunsTheFocusedLinkAndTheWindowStaysOpen) {
    Key(Qt::Key_Tab);  // the file name: properties
    Key(Qt::Key_Return);
    // The file name's action receives the full executable path set up in the fixture, not just the
    // name.
    EXPECT_EQ(shell->properties,
              std::vector<std::string>{root.path().toStdString() + "/bin/youbi"});
    // From the file name, three more Tabs pass the desktop and folder links and reach the home
    // page.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);  // the home page
    Key(Qt::Key_Space);
    ASSERT_EQ(shell->opened.size(), 1u);
    EXPECT_EQ(shell->opened[0].target, "https://youbi.example.org/");
    Key(Qt::Key_Tab);  // the mail address
    // The Enter key of the number pad arrives as Key_Enter with KeypadModifier, and this modifier
    // must not make it count as another key.
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(shell->opened.size(), 2u);
    // Finding the text at position 0 means the target starts with it; whatever follows the address
    // is left open.
    EXPECT_EQ(shell->opened[1].target.rfind("MailTo:youbi@example.org", 0), 0u);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(errors.empty());
}

TEST_F(InfoFormKeyboard, AnyOtherKeyClosesAlsoOnAFocusedLink) {
    Key(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "LblExeName");
    // With Ctrl held, Enter is no longer the key that runs a link, so the window closes and no
    // properties are opened.
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(form->isHidden());
    EXPECT_TRUE(shell->properties.empty());
}

TEST_F(InfoFormKeyboard, TheFocusedLinkIsDrawnDifferently) {
    QLabel* link = form->lblURL;
    // Taken while the link has no focus; lblURL is the fourth link, so four Tabs then bring the
    // focus to it.
    const QImage before = link->grab().toImage();
    for (int step = 0; step < 4; ++step) {
        Key(Qt::Key_Tab);
    }
    ASSERT_TRUE(link->hasFocus());
    EXPECT_NE(link->grab().toImage(), before);
}

TEST_F(InfoFormKeyboard, TheWindowAndItsLinksSayWhatTheyAre) {
    // Qt keeps and frees this interface, so the test must not delete it.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    // What a screen reader announces for the window: the program name, the version from the
    // fixture and the form's name.
    EXPECT_EQ(window->text(QAccessible::Name), "youbi Ver.0.6.9.1 - InfoForm");
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(form->lblURL);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(QAccessible::Name), "https://youbi.example.org/");
    EXPECT_TRUE(link->state().focusable);
}

}  // namespace
}  // namespace youbi
