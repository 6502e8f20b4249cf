// The settings file on a real file system: what QSettings reads back from what is written,
// what a broken file gives, and what a failed write leaves behind.
#include "mainwindow/settings_file.h"

#include <dirent.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSettings>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mainwindow/settings_ini.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"

namespace youbi {
namespace {

constexpr int kEditLength = 32767;  // what a QLineEdit holds

// The values that the tests pass to Read as the fallback. Expected results differ from them in the
// fields that a test is about, so a setting that comes back changed must have come from the file:
// showHint is false here, so a true one was read.
SettingValues Defaults() {
    SettingValues values;
    values.patterns = {
        QStringLiteral("yyyy'/'mm'/'dd'('aaa')'"),
        QStringLiteral("'<p id=\"d'yyyymmdd'\">'yyyy/mm/dd(aaa)'<ul>'"),
        QStringLiteral("dddddd"),
        QStringLiteral("ggee'年'mmmmd'日'(dddd)"),
        QStringLiteral("ge'.'m'.'d(aaa)"),
    };
    values.showHint = false;
    values.englishDayNames = true;
    values.showHolidays = true;
    return values;
}

// Marks every setting, so that Write stores the whole of the values it is given. The tests about
// merging pass a set with a single mark instead.
SettingSet All() {
    return SettingSet().set();
}

using testing::PutBytes;
using testing::ReadBytes;

// The order of a directory_iterator is unspecified; the tests compare the result with a list of
// one name, where order plays no part. A folder that does not exist makes the iterator throw.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Gives each test a fresh directory of its own. The folder youbi inside it is only named, not
// created, so a test starts with neither the folder nor the file.
class SettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp writes the final name over the
        // six X characters.
        char pattern[] = "/tmp/youbi-settings-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        folder = root + "/youbi";
        path = folder + "/youbi.conf";
    }
    // Gives the owner all rights on the folder again before deleting: a test may have taken the
    // write permission away, and then the entries inside could not be removed. Errors are dropped
    // because some tests leave no folder at all.
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root, ignored);
    }
    // Builds a new object from the present value of path, so a test that assigns another path
    // reaches the new file with its next call.
    SettingsFile File() const { return SettingsFile(QString::fromStdString(path)); }

    std::string root;
    std::string folder;
    std::string path;
};

TEST_F(SettingsFileTest, EveryPatternComesBackExactlyThroughQSettings) {
    // Texts that the INI format would change if they were written as they are: a comma makes a
    // list, a semicolon starts a comment, blanks at the ends are trimmed, a leading @ introduces a
    // typed value. In the row with 0x1b the text goes on with 1f; an escape \x1b followed by a
    // plain 1f would be read as one longer hex number.
    const std::vector<QString> patterns = {
        QStringLiteral("yyyy'/'mm'/'dd'('aaa')'"),
        QStringLiteral("'<p id=\"d'yyyymmdd'\">'yyyy/mm/dd(aaa)'<ul>'"),
        QStringLiteral("ggee'年'mmmmd'日'(dddd)"),
        QString(),
        QStringLiteral("a,b"),
        QStringLiteral("x;y # z"),
        QStringLiteral("key=value"),
        QStringLiteral("  blanks at both ends  "),
        QStringLiteral("\"only quotes\""),
        QStringLiteral("\""),
        QStringLiteral("back\\slash\\"),
        QStringLiteral("\\x41 is no escape"),
        QStringLiteral("@at the start"),
        QStringLiteral("@@two"),
        QStringLiteral("@Variant(\\0\\0\\0\\x2)"),
        QStringLiteral("@ByteArray(abc)"),
        QStringLiteral("tab\there\nnewline\rreturn"),
        QString(QChar(0x1b)) + QStringLiteral("1f: an escape before hex digits"),
        QString(QChar(0x01)) + QStringLiteral("a") + QChar(0x7f) + QStringLiteral("B"),
        QStringLiteral("[Patterns]"),
        QStringLiteral("; a comment?"),
        QStringLiteral("令和ｇｇ　全角と😀"),
        QString(kEditLength, QLatin1Char('y')),
    };
    // Takes the patterns in groups of kPatternCount, one file per group. With a count of 5, the 23
    // patterns give starts 0, 5, 10, 15 and 20, and the last group fills three places and leaves
    // the others at their defaults.
    for (std::size_t start = 0; start < patterns.size(); start += kPatternCount) {
        SettingValues values = Defaults();
        for (std::size_t n = 0; n < kPatternCount && start + n < patterns.size(); ++n) {
            values.patterns[n] = patterns[start + n];
        }
        // Varies the switches along with the patterns. Starts 0, 5, 10 and 15 give true/true,
        // false/false, true/false and false/true, which are the four combinations.
        values.showHint = start % 2 == 0;
        values.showHolidays = start % 3 == 0;
        // Write returns nothing on success and a message on failure, so nullopt is the good result
        // throughout these tests.
        ASSERT_EQ(File().Write(values, All(), kEditLength), std::nullopt);

        // Reads the file with Qt's own parser first. If only Read were asked, an error made in the
        // same way by writer and reader would cancel out.
        const QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
        ASSERT_EQ(settings.status(), QSettings::NoError);
        for (std::size_t n = 0; n < kPatternCount; ++n) {
            const QVariant stored = settings.value(QStringLiteral("Patterns/Edit%1").arg(n + 1));
            // The type is checked as well as the text: an unescaped a,b would arrive as a string
            // list and an unescaped @Variant(...) as some other type.
            EXPECT_EQ(stored.typeId(), QMetaType::QString) << values.patterns[n].toStdString();
            EXPECT_EQ(stored.toString(), values.patterns[n]) << values.patterns[n].toStdString();
        }
        EXPECT_EQ(File().Read(Defaults(), kEditLength), values);
    }
}

TEST_F(SettingsFileTest, WithoutAFileTheDefaultsComeAndNothingIsCreated) {
    EXPECT_EQ(File().Read(Defaults(), kEditLength), Defaults());
    // Checks the folder and not just the file, since reading must not prepare the place for a
    // later write either.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(SettingsFileTest, EachBrokenValueFallsBackAloneAndReadingChangesNothing) {
    struct Row {
        const char* why;
        std::string content;
        SettingValues expected;
    };
    // Edit1=a,b is a list and falls back to its default, while Edit2 from the same section is
    // still taken.
    SettingValues listInEdit1 = Defaults();
    listInEdit1.patterns[1] = QStringLiteral("kept");
    // ShowHint=maybe falls back to false; ShowHolidays=false beside it counts, against a default
    // of true.
    SettingValues maybeHint = Defaults();
    maybeHint.showHolidays = false;
    SettingValues upperCase = Defaults();
    upperCase.showHint = true;
    upperCase.englishDayNames = false;
    SettingValues longestPattern = Defaults();
    longestPattern.patterns[0] = QString(kEditLength, QLatin1Char('d'));
    // Where a row expects plain defaults, a lenient reader would give something else: ShowHint=1
    // and EnglishDayNames=0 are both the opposite of their defaults. The two long patterns sit on
    // either side of the limit, 32767 characters being accepted and 32768 refused. The row of
    // stray bytes passes its length because the literal holds zero bytes that would otherwise end
    // it; 16 covers the 15 bytes written out and the closing zero. In the last row the keys stand
    // before any section, so they are not Patterns/Edit1 and Options/ShowHint.
    const std::vector<Row> rows = {
        {"a list is no pattern", "[Patterns]\nEdit1=a,b\nEdit2=kept\n", listInEdit1},
        {"a word is no switch", "[Options]\nShowHint=maybe\nShowHolidays=false\n", maybeHint},
        {"a number is no switch", "[Options]\nShowHint=1\nEnglishDayNames=0\n", Defaults()},
        {"a typed value is no switch", "[Options]\nShowHint=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n",
         Defaults()},
        {"a typed value is no pattern", "[Patterns]\nEdit3=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n",
         Defaults()},
        {"switches in any case", "[Options]\nShowHint=TRUE\nEnglishDayNames=False\n", upperCase},
        {"a pattern longer than an edit holds",
         "[Patterns]\nEdit1=" + std::string(kEditLength + 1, 'd') + "\n", Defaults()},
        {"a pattern as long as an edit holds",
         "[Patterns]\nEdit1=" + std::string(kEditLength, 'd') + "\n", longestPattern},
        {"bytes that are no INI at all",
         std::string("\xff\xfe\0\0[[[=\n\\\n\"\"\"\n", 16) + std::string(1000, '\x01'), Defaults()},
        {"an empty file", "", Defaults()},
        {"values outside their sections", "Edit1=loose\nShowHint=true\n", Defaults()},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.why);
        // A file of its own for each row: QSettings would take a file of the same size written
        // within the same tick of the file system's clock for the one it has read before.
        folder = root + "/row" + std::to_string(i);
        // File() looks at this member, so it has to follow the folder of the row. The root stays
        // the same, and TearDown removes the folders of all rows with it.
        path = folder + "/youbi.conf";
        PutBytes(path, row.content);
        const auto before = std::filesystem::last_write_time(path);
        EXPECT_EQ(File().Read(Defaults(), kEditLength), row.expected);
        EXPECT_EQ(ReadBytes(path), row.content) << "reading wrote the file";
        // Catches a rewrite with identical bytes, which the comparison of the content would miss.
        EXPECT_EQ(std::filesystem::last_write_time(path), before);
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"youbi.conf"});
    }
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadGivesTheDefaults) {
    // create_directories makes the last component a folder too, so youbi.conf itself becomes one.
    std::filesystem::create_directories(path);  // a folder where the file should be
    EXPECT_EQ(File().Read(Defaults(), kEditLength), Defaults());
    EXPECT_NE(File().Write(Defaults(), All(), kEditLength), std::nullopt)
        << "a folder is not replaced by the file";
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(SettingsFileTest, AFileThatMayNotBeReadGivesTheDefaultsAndStays) {
    SettingValues stored = Defaults();
    // Differs from the default, so a read that succeeds in the child shows up as a result other
    // than Defaults().
    stored.patterns[0] = QStringLiteral("secret");
    ASSERT_EQ(File().Write(stored, All(), kEditLength), std::nullopt);
    const std::string bytes = ReadBytes(path);
    // mkdtemp creates the root for its owner alone. Other users get the right to pass through the
    // root and the folder, so that a refusal comes from the file's own mode and not from the way
    // to it.
    std::filesystem::permissions(
        root, std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
        std::filesystem::perm_options::add);
    std::filesystem::permissions(
        folder, std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
        std::filesystem::perm_options::add);
    // Without perm_options the mode is replaced and not added to, which leaves reading and writing
    // to the owner.
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::string file = path;
    // Root reads every file: the reading is done by an ordinary user then.
    const testing::ChildResult child = testing::RunWithFileSizeLimit(RLIM_INFINITY, [&](int) {
        // The order matters: the groups and the group id have to be changed while the process is
        // still root, because after setuid it no longer may. This happens in the child, so the
        // test itself keeps its rights for the checks and for TearDown.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            // A status of its own, so that a failed change of user is not mistaken for a wrong
            // result of Read, which gives 1.
            return 98;
        }
        const SettingValues read =
            SettingsFile(QString::fromStdString(file)).Read(Defaults(), kEditLength);
        return read == Defaults() ? 0 : 1;
    });
    ASSERT_TRUE(child.exited);
    ASSERT_NE(child.status, 98) << "cannot become an ordinary user";
    EXPECT_EQ(child.status, 0) << "an unreadable file gave other values than the defaults";
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(SettingsFileTest, AWriteCreatesTheFolderAndKeepsWhatAnotherWindowChanged) {
    SettingValues first = Defaults();
    first.patterns[0] = QStringLiteral("first window");
    first.showHolidays = false;
    ASSERT_EQ(File().Write(first, All(), kEditLength), std::nullopt);
    EXPECT_EQ(File().Read(Defaults(), kEditLength), first);

    // A second window that started before the first wrote changes only Edit2.
    SettingValues second = Defaults();
    // The other fields of second are stale defaults. Without the mask, this write would put the
    // default back over "first window" and turn showHolidays on again.
    second.patterns[1] = QStringLiteral("second window");
    SettingSet changed;
    Mark(changed, Setting::Edit2);
    ASSERT_EQ(File().Write(second, changed, kEditLength), std::nullopt);

    SettingValues expected = first;
    expected.patterns[1] = QStringLiteral("second window");
    EXPECT_EQ(File().Read(Defaults(), kEditLength), expected);
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"youbi.conf"}) << "no lock or temporary";
}

// Writes of the same size in quick succession: each one is what the next read sees, although
// the file system's clock may not have moved between them.
TEST_F(SettingsFileTest, EveryWriteIsReadBackInTheSameProgram) {
    for (int i = 0; i < 40; ++i) {
        SettingValues values = Defaults();
        // Both words have four characters, so the file keeps its size from write to write. A cache
        // that judges by size and time would hand back the previous word.
        values.patterns[0] = i % 2 == 0 ? QStringLiteral("even") : QStringLiteral("odd!");
        ASSERT_EQ(File().Write(values, All(), kEditLength), std::nullopt);
        ASSERT_EQ(File().Read(Defaults(), kEditLength).patterns[0], values.patterns[0]) << i;
    }
}

TEST_F(SettingsFileTest, AWriteOverABrokenFileReplacesOnlyTheChangedValueAndTheBrokenOnes) {
    // Edit1 is broken because it reads as a list; Edit2 and ShowHint are good and differ from the
    // defaults, so the checks below can tell whether they survived.
    PutBytes(path, "[Patterns]\nEdit1=a,b\nEdit2=mine\n[Options]\nShowHint=true\n");
    SettingValues window = File().Read(Defaults(), kEditLength);
    window.patterns[4] = QStringLiteral("changed");
    SettingSet changed;
    Mark(changed, Setting::Edit5);
    ASSERT_EQ(File().Write(window, changed, kEditLength), std::nullopt);
    const SettingValues stored = File().Read(Defaults(), kEditLength);
    EXPECT_EQ(stored.patterns[0], Defaults().patterns[0]);
    EXPECT_EQ(stored.patterns[1], QStringLiteral("mine"));
    EXPECT_EQ(stored.patterns[4], QStringLiteral("changed"));
    EXPECT_TRUE(stored.showHint);
}

// The old file as it was, and no temporary beside it, after a write that fails.
class FailedWrite : public SettingsFileTest {
  protected:
    // Has to run before ExpectOldFileKept, which compares with the bytes remembered here. They are
    // the raw bytes, so a rewrite with equal settings but another layout would be noticed too.
    void PutOldFile() {
        SettingValues old = Defaults();
        old.patterns[0] = QStringLiteral("old");
        ASSERT_EQ(File().Write(old, All(), kEditLength), std::nullopt);
        oldBytes = ReadBytes(path);
    }
    void ExpectOldFileKept() {
        EXPECT_EQ(ReadBytes(path), oldBytes);
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"youbi.conf"});
    }
    // The 4000 characters make the new file far larger than the old one, so it cannot fit into the
    // few spare bytes that the test of the full disk allows.
    SettingValues NewValues() const {
        SettingValues values = Defaults();
        values.patterns[2] = QString(4000, QLatin1Char('n'));
        return values;
    }
    std::string oldBytes;
};

TEST_F(FailedWrite, AFullDiskKeepsTheOldFile) {
    PutOldFile();
    const std::string file = path;
    const testing::ChildResult child =
        testing::RunWithFileSizeLimit(oldBytes.size() + 16, [&](int report) {
            const std::optional<QString> failure =
                SettingsFile(QString::fromStdString(file)).Write(NewValues(), All(), kEditLength);
            // Sends the message to the test, which finds it in child.output; an empty text stands
            // for a write that succeeded.
            testing::Report(report, failure ? failure->toStdString() : std::string());
            return failure ? 0 : 1;
        });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(child.status, 0) << "the write past the limit passed for success";
    // The message must give both the system's reason and the path, so that a user knows which file
    // is meant.
    EXPECT_NE(child.output.find("File too large"), std::string::npos) << child.output;
    EXPECT_NE(child.output.find(path), std::string::npos) << child.output;
    ExpectOldFileKept();
}

TEST_F(FailedWrite, AReadOnlyFolderKeepsTheOldFile) {
    PutOldFile();
    // Root writes anywhere: the write is tried by an ordinary user then.
    std::filesystem::permissions(
        root, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                  std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                  std::filesystem::perms::others_exec);
    // Leaves no one the right to write, the owner included, so no new file can be made beside the
    // old one, even when the test runs as the ordinary user who owns the folder.
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                    std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                    std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    const std::string file = path;
    const testing::ChildResult child =
        testing::RunWithFileSizeLimit(RLIM_INFINITY, [&](int report) {
            // Root ignores permission bits, so the child gives up its rights in the same order as
            // above: groups, group id, user id.
            if (::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                return 98;
            }
            const std::optional<QString> failure =
                SettingsFile(QString::fromStdString(file)).Write(NewValues(), All(), kEditLength);
            testing::Report(report, failure ? failure->toStdString() : std::string());
            return failure ? 0 : 1;
        });
    ASSERT_TRUE(child.exited);
    ASSERT_NE(child.status, 98) << "cannot become an ordinary user";
    EXPECT_EQ(child.status, 0) << "the write into a read-only folder passed for success";
    EXPECT_NE(child.output.find("Permission denied"), std::string::npos) << child.output;
    ExpectOldFileKept();
}

TEST_F(FailedWrite, AFolderThatIsAFileIsNamedWithTheReason) {
    // A plain file takes the name that the folder needs, so the folder can be neither found nor
    // created. The last check makes sure that it was not removed to make room.
    PutBytes(root + "/youbi", "not a folder");
    const std::optional<QString> failure = File().Write(NewValues(), All(), kEditLength);
    ASSERT_NE(failure, std::nullopt);
    EXPECT_TRUE(failure->contains(QString::fromStdString(folder))) << failure->toStdString();
    EXPECT_EQ(ReadBytes(root + "/youbi"), "not a folder");
}

TEST_F(SettingsFileTest, WithoutAConfigurationFolderNothingIsReadAndWritingSaysWhy) {
    // An empty path stands for a configuration folder that could not be determined. Read treats it
    // like a missing file; Write returns a message that must mention HOME.
    const SettingsFile nowhere{QString()};
    EXPECT_EQ(nowhere.Read(Defaults(), kEditLength), Defaults());
    const std::optional<QString> failure = nowhere.Write(Defaults(), All(), kEditLength);
    ASSERT_NE(failure, std::nullopt);
    EXPECT_TRUE(failure->contains(QStringLiteral("HOME"))) << failure->toStdString();
}

// Two programs writing at once: every state of the file that a reader sees is whole, and
// when both are done, each one's last change is there.
TEST_F(SettingsFileTest, TwoWindowsWritingAtOnceNeitherTearNorLoseTheFile) {
    // The file has to exist before the writers start, because the loop below expects whole content
    // from its very first read.
    ASSERT_EQ(File().Write(Defaults(), All(), kEditLength), std::nullopt);
    constexpr int kWrites = 60;
    const std::string file = path;
    // Forks a process that changes one setting 60 times. The index must belong to the setting
    // named by which. The values start from the defaults in every round, so the other process's
    // setting is stale in them and would be lost if Write stored more than the marked one or if
    // two writes overlapped.
    auto writer = [&](Setting which, std::size_t index) {
        const pid_t child = ::fork();
        // The child leaves through _exit on both ways out. Returning would let it run on into the
        // rest of the test and into TearDown, which deletes the folder under the other writer.
        if (child == 0) {
            const SettingsFile settings(QString::fromStdString(file));
            SettingSet changed;
            Mark(changed, which);
            for (int i = 1; i <= kWrites; ++i) {
                SettingValues values = Defaults();
                values.patterns[index] = QStringLiteral("write %1 of %2").arg(i).arg(index);
                if (const auto failure = settings.Write(values, changed, kEditLength)) {
                    // Goes to stderr because a gtest failure recorded in the child would not reach
                    // the parent; the exit status carries the verdict.
                    std::fprintf(stderr, "write %d failed: %s\n", i,
                                 failure->toLocal8Bit().constData());
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
        return child;
    };
    const pid_t first = writer(Setting::Edit1, 0);
    const pid_t second = writer(Setting::Edit2, 1);
    // fork gives -1 on failure, and waitpid would take -1 to mean any child.
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);

    int reads = 0;
    int firstStatus = -1;
    int secondStatus = -1;
    // A status of -1 means not collected yet. Once waitpid has returned the child, the status is
    // remembered and not asked for again, because a second waitpid for the same process would fail
    // and the loop would not end. WNOHANG keeps the reader reading meanwhile.
    const auto finished = [](pid_t child, int& status) {
        return status != -1 || ::waitpid(child, &status, WNOHANG) == child;
    };
    while (!finished(first, firstStatus) || !finished(second, secondStatus)) {
        const std::string bytes = ReadBytes(path);
        // An empty or cut file would lack the section header or one of its entries.
        ASSERT_NE(bytes.find("[Patterns]"), std::string::npos) << "a torn file:\n" << bytes;
        ASSERT_NE(bytes.find("Edit5="), std::string::npos) << "a torn file:\n" << bytes;
        ++reads;
    }
    EXPECT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0) << firstStatus;
    EXPECT_TRUE(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == 0) << secondStatus;
    const SettingValues stored = File().Read(Defaults(), kEditLength);
    // The last of the 60 rounds, "write 60 of 0" and "write 60 of 1": neither process may have put
    // an older value of the other back.
    EXPECT_EQ(stored.patterns[0], QStringLiteral("write %1 of 0").arg(kWrites));
    EXPECT_EQ(stored.patterns[1], QStringLiteral("write %1 of 1").arg(kWrites));
    EXPECT_EQ(stored.patterns[2], Defaults().patterns[2]);
    EXPECT_GT(reads, 0);
}

}  // namespace
}  // namespace youbi
