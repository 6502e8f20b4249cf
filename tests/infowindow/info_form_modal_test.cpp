/*
 * Opens the real modal windows and checks what they do to the window behind them. ShowInfoWindow
 * does not return until the window is closed, so a test first arranges a timer callback, then
 * opens the window, and the callback inspects and closes it from inside the modal loop. What
 * follows the call checks that the main window has its flags, geometry, focus and input back. A
 * second, slower timer closes a window that is left open.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "infowindow/info_form.h"

namespace youbi {
namespace {

// Runs `whileOpen` on the information window once the modal loop shows it. Should the window
// never close, the returned timer ends the loop so that a fault fails the test instead of
// hanging; it dies with the test and never fires into a later one.
[[nodiscard]] std::unique_ptr<QTimer> WhenOpen(std::function<void(TInfoForm&)> whileOpen) {
    // On the heap and without a parent, as it must outlive this function; it deletes itself once
    // the window has been found.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, whileOpen] {
        auto* form = qobject_cast<TInfoForm*>(QApplication::activeModalWidget());
        // The loop may not have shown the window yet, so the timer simply tries again at the next
        // tick.
        if (form == nullptr || !form->isVisible()) {
            return;
        }
        // Stopped before the callback runs: the callback may process events, and another tick
        // would start it a second time.
        poll->stop();
        // Deletion is put off because this code is running in the timer's own signal.
        poll->deleteLater();
        whileOpen(*form);
    });
    poll->start(10);
    auto fallback = std::make_unique<QTimer>();
    fallback->setSingleShot(true);
    QObject::connect(fallback.get(), &QTimer::timeout, [] {
        if (QWidget* left = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "the modal window did not close";
            left->close();
        }
    });
    // Twenty seconds, far above the ten milliseconds between polls, so it acts only when the
    // callback has not closed the window.
    fallback->start(20000);
    return fallback;
}

// A stand-in for the main window: a button that counts real clicks and an edit with the focus.
class MainWindowStandIn : public ::testing::Test {
  protected:
    void SetUp() override {
        main.setWindowTitle("youbi");
        main.setGeometry(100, 120, 300, 250);
        button = new QPushButton("Version", &main);
        button->setGeometry(144, 200, 75, 25);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        edit = new QLineEdit(&main);
        edit->setGeometry(10, 10, 100, 20);
        // A second edit gives the focus another place to go, so checking for the first one means
        // something.
        new QLineEdit(&main);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        main.activateWindow();
        edit->setFocus();
        // Saved after the window is shown, so the later comparison is with its state on the
        // screen.
        flags = main.windowFlags();
        geometry = main.geometry();
        state = main.windowState();
    }

    // A click that comes the way a user's does, through the window system, where modal
    // windows block it.
    void ClickButtonThroughTheWindow() {
        // The click goes to the QWindow, not to the button widget, since an event sent straight to
        // the widget would get past the modal block. The button is a direct child, so its geometry
        // is already in window coordinates.
        QWindow* window = main.windowHandle();
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(window, Qt::LeftButton, {}, button->geometry().center());
    }

    void ExpectUnchanged() {
        EXPECT_EQ(main.windowFlags(), flags);
        EXPECT_EQ(main.geometry(), geometry);
        EXPECT_EQ(main.windowState(), state);
        EXPECT_TRUE(main.isVisible());
        EXPECT_TRUE(main.isEnabled());
        EXPECT_EQ(main.windowTitle(), "youbi");
        EXPECT_EQ(main.focusWidget(), edit);
        // The information window is a child of main, so one that was merely hidden would still be
        // found here.
        EXPECT_TRUE(main.findChildren<TInfoForm*>().isEmpty()) << "the window was not freed";
    }

    QWidget main;
    QPushButton* button = nullptr;
    QLineEdit* edit = nullptr;
    int clicks = 0;
    Qt::WindowFlags flags;
    QRect geometry;
    Qt::WindowStates state;
};

TEST_F(MainWindowStandIn, WindowIsModalHidesTheTaskBarEntryAndClosesOnALoneShift) {
    // Set by the callback; without it the test could pass although the window never opened.
    bool seen = false;
    // The returned timer has to be kept until the end of the test, as dropping it would cancel the
    // fallback.
    const auto guard = WhenOpen([&](TInfoForm& form) {
        seen = true;
        EXPECT_EQ(form.parentWidget(), &main);
        EXPECT_TRUE(form.isModal());
        EXPECT_EQ(main.windowType(), Qt::Tool) << "the program keeps its task-bar entry";
        EXPECT_TRUE(main.isVisible()) << "the main window stays on the screen";
        EXPECT_EQ(main.geometry(), geometry);
        ClickButtonThroughTheWindow();
        EXPECT_EQ(clicks, 0) << "the main window took input while the window was open";
        // A press without a release: the key going down must be enough to close the window.
        QTest::keyPress(&form, Qt::Key_Shift);
    });
    ShowInfoWindow(&main);
    EXPECT_TRUE(seen);
    ExpectUnchanged();
    // The same click that was blocked before now has to arrive, which takes the count from 0 to 1.
    ClickButtonThroughTheWindow();
    EXPECT_EQ(clicks, 1) << "the main window takes input again";
}

TEST_F(MainWindowStandIn, EveryOpeningBuildsAndFreesAWindowOfItsOwn) {
    for (int opening = 0; opening < 2; ++opening) {
        int destroyed = 0;
        const auto guard = WhenOpen([&](TInfoForm& form) {
            // The counter is a local of this round, which is fine because the window is gone
            // before ShowInfoWindow returns, as the check below confirms.
            QObject::connect(&form, &QObject::destroyed, [&] { ++destroyed; });
            // Sent to a label inside the window, so closing also has to work for a key that does
            // not start at the form.
            QTest::keyClick(form.LblExeVersion, Qt::Key_Escape);
        });
        ShowInfoWindow(&main);
        EXPECT_EQ(destroyed, 1) << "opening " << opening;
        ExpectUnchanged();
    }
}

TEST_F(MainWindowStandIn, ClosingByTheTitleBarRestoresTheMainWindowToo) {
    const auto guard = WhenOpen([](TInfoForm& form) { form.close(); });
    ShowInfoWindow(&main);
    ExpectUnchanged();
}

TEST_F(MainWindowStandIn, WindowShowsTheRunningProgramsNameAndItsVersionLabel) {
    const auto guard = WhenOpen([](TInfoForm& form) {
        // The part after the last slash, which is the test program's own file name here.
        const QString name = QCoreApplication::applicationFilePath().section('/', -1);
        EXPECT_EQ(form.LblExeName->text(), name);
        EXPECT_TRUE(form.LblExeVersion->text().startsWith("Ver."));
        // The title uses the name up to its first dot, so "youbi.exe" would give "youbi Ver.".
        EXPECT_TRUE(form.windowTitle().startsWith(name.section('.', 0, 0) + " Ver."))
            << form.windowTitle().toStdString();
        EXPECT_TRUE(form.windowTitle().endsWith(" - InfoForm"));
        EXPECT_FALSE(form.LblMemPhys->text().isEmpty());
        form.reject();
    });
    ShowInfoWindow(&main);
}

// The message may name a path, which is outside text: it is shown as plain text.
TEST(DefaultErrorBox, ShowsTheMessageUnderTheProgramsTitleAndWaitsForTheUser) {
    QWidget owner;
    owner.show();
    bool seen = false;
    // Fires once the event loop runs, which here is the modal loop of the error box, since
    // showError blocks until the box is closed.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failure leaves just this callback; the fallback below then closes whatever window is
        // still open.
        ASSERT_NE(box, nullptr);
        seen = true;
        // The tags must come back as typed characters, which together with the plain-text format
        // shows that they are not read as markup.
        EXPECT_EQ(box->text(), QString::fromUtf8("<i>デスクトップ</i>に書けません"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        // The title is the name of the running program, here the test itself, so renaming the test
        // program changes it.
        EXPECT_EQ(box->windowTitle(), "info_form_modal_test");
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        box->accept();
    });
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] {
        if (QWidget* left = QApplication::activeModalWidget()) {
            left->close();
        }
    });
    fallback.start(20000);
    DefaultInfoFormEnvironment(&owner).showError(&owner, "<i>デスクトップ</i>に書けません");
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace youbi
