/*
 * Runs CreateShortcut against a throwaway folder tree and checks the desktop entry it leaves on
 * disk: its text, its mode and the names in the folder. The fixture lays out a program and a
 * desktop folder before each of its tests, and the small file helpers read the results back. The
 * expected text comes from DesktopLauncherText, so these tests cover which values reach that
 * function and how the file is put in place, not how the values are quoted. The failure tests look
 * for a ShellError, mostly together with proof that nothing new or half-written stays.
 */
#include "platform/shell/shell_shortcut.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/shell/desktop_entry.h"
#include "support/file_size_limit.h"
#include "support/scoped_environment.h"

namespace youbi {
namespace {

// A file that cannot be opened reads as an empty string, so a missing launcher shows up as a text
// mismatch. The result cannot tell a missing file from an empty one.
std::string ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

// ASSERT_TRUE returns from this helper alone. The calling test goes on after a failed open, though
// it is still marked as failed.
void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// Returns 0 when stat fails, which no expectation here takes for a good mode. The mask drops the
// file type bits, so a regular file's 0100755 compares as 0755.
unsigned Mode(const QString& path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0) {
        return 0;
    }
    return info.st_mode & 07777;
}

// A program in a folder whose name needs every kind of quoting, and a desktop beside it.
class ShortcutTest : public ::testing::Test {
  protected:
    // The order matters: the program's folder must exist before WriteFile can create the program
    // in it, and launcherPath() is only useful once desktop is set.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(ProgramFolder()));
        WriteFile(QString::fromStdString(target()), "#!/bin/sh\n");
        desktop = root.path() + "/Desktop";
        ASSERT_TRUE(QDir().mkpath(desktop));
    }

    QString ProgramFolder() const {
        return root.path() + QString::fromUtf8("/曜日 $HOME \"100%\"");
    }
    std::string target() const { return (ProgramFolder() + "/youbi").toStdString(); }
    QString launcherPath() const { return desktop + "/youbi.desktop"; }
    // With no argument the icon is empty, which is what a program without an image beside it
    // should produce.
    std::string ExpectedText(const std::string& icon = {}) const {
        return DesktopLauncherText(
            {"youbi", target(), "/starup", ProgramFolder().toStdString(), icon});
    }
    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
    // would also fail the comparison.
    QStringList DesktopEntries() const {
        return QDir(desktop).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Deletes the whole tree when the fixture is destroyed, so the tests need no cleanup of their
    // own.
    QTemporaryDir root;
    QString desktop;
};

TEST_F(ShortcutTest, WritesAnExecutableLauncherNamedAfterTheLink) {
    // The folder is passed with a trailing slash here and without one in the tests below; both
    // must lead to the same launcher path.
    CreateShortcut(target(), desktop.toStdString() + "/", "youbi");
    EXPECT_EQ(ReadFile(launcherPath()), ExpectedText());
    EXPECT_EQ(Mode(launcherPath()), 0755u);
    EXPECT_EQ(DesktopEntries(), QStringList{"youbi.desktop"}) << "no temporary file stays";
}

TEST_F(ShortcutTest, WritesOverAnOlderLauncherOfTheSameName) {
    WriteFile(launcherPath(), "[Desktop Entry]\nExec=/somewhere/else\nName=old and longer\n");
    // Starts the old file at 0600, so the 0755 expected below proves that the mode is set anew and
    // not taken over from the replaced file.
    QFile::setPermissions(launcherPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    CreateShortcut(target(), desktop.toStdString(), "youbi");
    EXPECT_EQ(ReadFile(launcherPath()), ExpectedText());
    EXPECT_EQ(Mode(launcherPath()), 0755u);
    CreateShortcut(target(), desktop.toStdString(), "youbi");
    EXPECT_EQ(ReadFile(launcherPath()), ExpectedText()) << "a second click writes it again";
}

TEST_F(ShortcutTest, CreatesAMissingFolder) {
    // Two levels are missing, config and autostart, so creating just the last one would not be
    // enough.
    const QString autostart = root.path() + "/config/autostart";
    CreateShortcut(target(), autostart.toStdString() + "/", "youbi");
    EXPECT_EQ(ReadFile(autostart + "/youbi.desktop"), ExpectedText());
}

TEST_F(ShortcutTest, NamesTheIconThatShipsBesideTheProgram) {
    const QString icon = ProgramFolder() + "/youbi.png";
    // The image has to exist before the call, since its presence is the one thing that differs
    // from the first test. Its content is not a real picture and need not be.
    WriteFile(icon, "png");
    CreateShortcut(target(), desktop.toStdString(), "youbi");
    EXPECT_EQ(ReadFile(launcherPath()), ExpectedText(icon.toStdString()));
}

TEST_F(ShortcutTest, FolderThatCannotExistFailsWithTheReasonAndWritesNothing) {
    // Root may write into any folder, so the folder is made impossible: its parent is a file.
    const QString blocker = root.path() + "/blocker";
    WriteFile(blocker, "not a folder");
    try {
        CreateShortcut(target(), (blocker + "/Desktop").toStdString(), "youbi");
        FAIL() << "no error";
    } catch (const ShellError& error) {
        EXPECT_NE(std::string(error.what()).find("blocker"), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadFile(blocker), "not a folder");
}

TEST_F(ShortcutTest, FailedReplaceLeavesNoPartialFile) {
    // The launcher's name is taken by a folder, so the finished file cannot be put in place.
    ASSERT_TRUE(QDir().mkpath(launcherPath() + "/inside"));
    EXPECT_THROW(CreateShortcut(target(), desktop.toStdString(), "youbi"), ShellError);
    // The one entry left is the folder itself; a temporary file from the failed replacement would
    // appear as a second name.
    EXPECT_EQ(DesktopEntries(), QStringList{"youbi.desktop"});
    EXPECT_TRUE(QFileInfo(launcherPath()).isDir());
}

// The launcher is a few hundred bytes, so a limit of 16 bytes stops its first write as a full
// disk would.
TEST_F(ShortcutTest, FullDiskReportsTheReasonAndKeepsTheOldLauncher) {
    const QByteArray old = "[Desktop Entry]\nExec=/somewhere/else\n";
    WriteFile(launcherPath(), old);
    QFile::setPermissions(launcherPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The callback's return value comes back as the status and the reported text as the output, so
    // 1 means that CreateShortcut threw and 0 that it claimed success.
    const auto result = testing::RunWithFileSizeLimit(16, [&](int report) {
        try {
            CreateShortcut(target(), desktop.toStdString(), "youbi");
        } catch (const ShellError& error) {
            testing::Report(report, error.what());
            return 1;
        }
        return 0;
    });
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.status, 1) << "a launcher that was not written was reported as made";
    // Writing past a file size limit fails with EFBIG, where a disk that is really full would give
    // ENOSPC. The test therefore looks for the EFBIG text.
    EXPECT_NE(result.output.find(std::strerror(EFBIG)), std::string::npos) << result.output;
    EXPECT_NE(result.output.find((launcherPath()).toStdString()), std::string::npos)
        << "the message names the launcher";
    EXPECT_EQ(ReadFile(launcherPath()), old.toStdString());
    // Still 0600: the failed attempt changed neither the content nor the mode of the old launcher.
    EXPECT_EQ(Mode(launcherPath()), 0600u);
    EXPECT_EQ(DesktopEntries(), QStringList{"youbi.desktop"}) << "no temporary file stays";
}

TEST_F(ShortcutTest, UnknownFolderIsAnErrorNotTheRoot) {
    // Joining an empty folder with the name would give "/youbi.desktop", a file in the root that a
    // privileged user could really create.
    EXPECT_THROW(CreateShortcut(target(), "", "youbi"), ShellError);
    EXPECT_FALSE(QFile::exists("/youbi.desktop"));
}

// Without the program's path the launcher would be the hidden "<desktop>/.desktop" with an
// empty Exec.
TEST_F(ShortcutTest, AnUnknownProgramPathIsAnErrorAndWritesNothing) {
    EXPECT_THROW(CreateShortcut("", desktop.toStdString(), ""), ShellError);
    EXPECT_TRUE(DesktopEntries().isEmpty());
}

// A desktop entry is UTF-8 throughout; GLib refuses one whose Exec is not ("Desktop file
// didn't specify Exec field"), so such a launcher would be reported as made and never start.
TEST_F(ShortcutTest, AProgramPathThatIsNotUtf8IsRefusedRatherThanWrittenBroken) {
    // The byte E9 opens a three-byte sequence in UTF-8, but a slash follows instead of a
    // continuation byte, so the path is not valid UTF-8. It is built as a std::string because a
    // QString could not carry the raw byte.
    const std::string program = root.path().toStdString() + "/caf\xE9/youbi";
    try {
        CreateShortcut(program, desktop.toStdString(), "youbi");
        FAIL() << "no error";
    } catch (const ShellError& error) {
        EXPECT_NE(std::string(error.what()).find("UTF-8"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(DesktopEntries().isEmpty());
}

TEST_F(ShortcutTest, MessagesFollowTheUsersLanguage) {
    testing::ScopedEnvironment environment{"LC_ALL", "LC_MESSAGES", "LANG"};
    // LC_ALL and LC_MESSAGES outrank LANG. Left set, either one would hide the language that each
    // row puts into LANG.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    const QString blocker = root.path() + "/blocker";
    WriteFile(blocker, "not a folder");
    const std::string impossible = (blocker + "/Desktop").toStdString();
    struct Row {
        const char* lang;
        std::string noFolder;
        std::string cannotCreate;
    };
    const Row rows[] = {
        {"ja_JP.UTF-8",
         "ショートカットを作るフォルダーがありません。ホームフォルダーが設定されていないか、"
         "デスクトップにそのフォルダーがありません。",
         "フォルダー " + impossible + " を作れません。"},
        {"C",
         "There is no folder for the shortcut: no home folder is set, or the desktop has no such "
         "folder.",
         "Cannot create the folder " + impossible + "."},
    };
    for (const Row& row : rows) {
        setenv("LANG", row.lang, 1);
        try {
            CreateShortcut(target(), "", "youbi");
            ADD_FAILURE() << "no error";
        } catch (const ShellError& error) {
            // Compares the whole message, not a part of it, so any change of wording in either
            // language has to be made here too.
            EXPECT_EQ(error.what(), row.noFolder) << row.lang;
        }
        try {
            CreateShortcut(target(), impossible, "youbi");
            ADD_FAILURE() << "no error";
        } catch (const ShellError& error) {
            EXPECT_EQ(error.what(), row.cannotCreate) << row.lang;
        }
    }
}

TEST(ShortcutPath, JoinsFolderAndNameWithOneDelimiter) {
    // The suffix is appended after the full name. The dot in "my.tool" does not count as the start
    // of an extension to be replaced.
    EXPECT_EQ(ShortcutPath("/home/u/Desktop/", "my.tool"), "/home/u/Desktop/my.tool.desktop");
    EXPECT_EQ(ShortcutPath("/home/u/Desktop", "youbi"), "/home/u/Desktop/youbi.desktop");
}

}  // namespace
}  // namespace youbi
