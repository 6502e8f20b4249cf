/*
 * Checks where GetSpecialFolder finds the desktop, autostart and "send to" folders on a system
 * with XDG conventions. The fixture points the two environment variables that decide this into a
 * temporary folder, and the tests then vary the files and variables there. An answer is a path
 * with a trailing slash, or an empty string where there is no such folder.
 */
#include "platform/shell/path_special_folders.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "support/scoped_environment.h"

namespace youbi {
namespace {

// Points HOME and XDG_CONFIG_HOME into a temporary folder for the test and back afterwards.
class XdgFoldersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        home = root.path() + "/home";
        config = root.path() + "/config";
        ASSERT_TRUE(QDir().mkpath(home));
        ASSERT_TRUE(QDir().mkpath(config));
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
    }

    static std::string Folder(SpecialFolder id) {
        // The starting value makes a call that sets nothing visible: an expected "" then proves
        // that the path was really cleared.
        std::string path = "untouched";
        GetSpecialFolder(id, path);
        return path;
    }

    // Constructed before SetUp changes the variables, and destroyed after the temporary folder,
    // since members go in reverse order.
    youbi::testing::ScopedEnvironment environment{"HOME", "XDG_CONFIG_HOME"};
    QTemporaryDir root;
    QString home;
    QString config;
};

TEST_F(XdgFoldersTest, DesktopIsTheUsersDesktopDirectoryWithATrailingSlash) {
    // The file stands in the configuration folder while its value refers to $HOME, so both
    // variables have to be honoured. It is closed before the query so that the line is on disk.
    QFile dirs(config + "/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write(QString::fromUtf8("XDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n").toUtf8());
    dirs.close();
    EXPECT_EQ(Folder(SpecialFolder::Desktop),
              (home + QString::fromUtf8("/デスクトップ/")).toStdString());
}

TEST_F(XdgFoldersTest, DesktopFallsBackToHomeDesktop) {
    // Neither user-dirs.dirs nor the Desktop folder exists here, so the answer does not depend on
    // the folder being there.
    EXPECT_EQ(Folder(SpecialFolder::Desktop), (home + "/Desktop/").toStdString());
}

TEST_F(XdgFoldersTest, StartupIsTheAutostartFolderOfTheConfigHome) {
    EXPECT_EQ(Folder(SpecialFolder::Startup), (config + "/autostart/").toStdString());
}

TEST_F(XdgFoldersTest, SendToDoesNotExistAndIsEmptyRatherThanTheRoot) {
    EXPECT_EQ(Folder(SpecialFolder::SendTo), "");
}

// Qt would answer "/Desktop" and the shortcut would create a folder at the root.
TEST_F(XdgFoldersTest, WithoutAHomeFolderThereIsNoDesktopFolder) {
    // The empty string stands for a HOME that is not set at all; a relative one counts as no home
    // either.
    for (const char* home : {"", "relative/home"}) {
        if (*home == '\0') {
            unsetenv("HOME");
        } else {
            setenv("HOME", home, 1);
        }
        EXPECT_EQ(Folder(SpecialFolder::Desktop), "") << "HOME=" << home;
        EXPECT_EQ(Folder(SpecialFolder::Startup), (config + "/autostart/").toStdString())
            << "the configuration folder is named on its own";
        // Without this variable the configuration folder would have to be derived from HOME, which
        // is unusable in both rounds.
        unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(Folder(SpecialFolder::Startup), "") << "HOME=" << home;
        // Set again for the next round, whose first Startup check relies on it.
        setenv("XDG_CONFIG_HOME", config.toUtf8().constData(), 1);
    }
}

}  // namespace
}  // namespace youbi
