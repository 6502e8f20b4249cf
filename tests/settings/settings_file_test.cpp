// The settings file on a real file system: what is read back from what is written, what a
// broken file gives, what a failed write leaves behind, and two windows writing at once.
#include "settings/settings_file.h"

#include <dirent.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "settings/support/broken_settings_files.h"
#include "settings/support/setting_values_printer.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"

namespace youbi {
namespace {

// Each test works in a fresh folder under /tmp and checks the values, the reported outcome or what
// is left on disk. A SettingsFile is mostly made anew for each call, so values pass from one step
// to the next through the file alone. Steps that need an ordinary user, a size limit or a second
// writer run in a child process, which answers by its exit status and, where the reason matters,
// by reported text. FailedWrite adds the check that a failed write leaves the old bytes and
// nothing beside them.
constexpr auto kNoWait = std::chrono::milliseconds(0);
// Passed only where two processes write at once and one may have to wait for the other; the other
// tests have a single writer and pass zero.
constexpr auto kWait = std::chrono::milliseconds(10000);

SettingValues Defaults() {
    return {};
}

SettingSet All() {
    return AllSettings();
}

SettingsWrite::Outcome Written() {
    return SettingsWrite::Outcome::Written;
}

using testing::PutBytes;
using testing::ReadBytes;

// The order of a directory_iterator is unspecified, which does not matter here because the callers
// expect exactly one name. The folder must exist, or the iterator throws.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Only root is created before a test; folder and path are just names below it. A test that needs
// the folder makes it itself or lets a write do so, which is how the creation of the folder gets
// tested.
class SettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/youbi-settings-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        folder = root + "/youbi";
        path = folder + "/youbi.conf";
    }
    void TearDown() override {
        std::error_code ignored;
        // A test may leave the folder read-only, and then an ordinary user could not delete what
        // is in it. The owner's rights are added back first; the error is ignored because some
        // tests never create the folder.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root, ignored);
    }
    // Built from the current value of path, so a test that changes path, as the one over the
    // broken files does, gets a file at the new place.
    SettingsFile File() const { return SettingsFile(path); }

    std::string root;
    std::string folder;
    std::string path;
};

TEST_F(SettingsFileTest, WithoutAFileTheDefaultsComeAndNothingIsCreated) {
    EXPECT_EQ(File().Read(), Defaults());
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(SettingsFileTest, BrokenFilesAreReadAsTheyStandAndReadingChangesNothing) {
    const std::vector<testing::BrokenFile> files = testing::BrokenSettingsFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].why);
        // A folder for each row keeps the earlier rows out of the listing, which must show one
        // name only.
        folder = root + "/row" + std::to_string(i);
        path = folder + "/youbi.conf";
        PutBytes(path, files[i].content);
        // The time can show a rewrite with the same bytes, which the comparison of the content
        // would miss.
        const auto before = std::filesystem::last_write_time(path);
        EXPECT_EQ(File().Read(), files[i].expected);
        EXPECT_EQ(ReadBytes(path), files[i].content) << "reading wrote the file";
        EXPECT_EQ(std::filesystem::last_write_time(path), before);
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"youbi.conf"});
    }
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadGivesTheDefaults) {
    std::filesystem::create_directories(path);  // a folder where the file should be
    EXPECT_EQ(File().Read(), Defaults());
    EXPECT_EQ(File().Write(Defaults(), All(), kNoWait).outcome, SettingsWrite::Outcome::Failed)
        << "a folder is not replaced by the file";
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(SettingsFileTest, AFileThatMayNotBeReadGivesTheDefaultsAndStays) {
    SettingValues stored = Defaults();
    // The stored value has to differ from the default, or the child could not tell a file it
    // failed to read from one it read.
    stored.SetPattern(0, "secret");
    ASSERT_EQ(File().Write(stored, All(), kNoWait).outcome, Written());
    const std::string bytes = ReadBytes(path);
    // mkdtemp makes root open to its owner alone. Others need to pass through both folders, so
    // that it is the file's own mode that stops the child and not a folder above it.
    std::filesystem::permissions(
        root, std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
        std::filesystem::perm_options::add);
    std::filesystem::permissions(
        folder, std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
        std::filesystem::perm_options::add);
    // Without perm_options the mode is replaced, not added to, so group and others lose whatever
    // rights the write gave them.
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::string file = path;
    // Root reads every file: the reading is done by an ordinary user then.
    const testing::ChildResult child = testing::RunWithFileSizeLimit(RLIM_INFINITY, [&](int) {
        // Status 98 is kept apart from 0 and 1, so that the parent can tell a failed change of
        // user from a wrong result.
        if (!testing::BecomeOrdinaryUser()) {
            return 98;
        }
        const SettingValues read = SettingsFile(file).Read();
        return read == Defaults() ? 0 : 1;
    });
    ASSERT_TRUE(child.exited);
    ASSERT_NE(child.status, 98) << "cannot become an ordinary user";
    EXPECT_EQ(child.status, 0) << "an unreadable file gave other values than the defaults";
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(SettingsFileTest, AWriteCreatesTheFolderAndKeepsWhatAnotherWindowChanged) {
    SettingValues first = Defaults();
    first.SetPattern(0, "first window");
    first.SetOn(Setting::ShowHolidays, false);
    ASSERT_EQ(File().Write(first, All(), kNoWait).outcome, Written());
    EXPECT_EQ(File().Read(), first);

    // A second window that started before the first wrote changes only Edit2.
    SettingValues second = Defaults();
    second.SetPattern(1, "second window");
    SettingSet changed;
    Mark(changed, Setting::Edit2);
    // The second window still holds the defaults for Edit1 and ShowHolidays. Only Edit2 is marked,
    // so the write has to take the rest from the file; writing its own values whole would undo the
    // first window's changes.
    ASSERT_EQ(File().Write(second, changed, kNoWait).outcome, Written());

    SettingValues expected = first;
    expected.SetPattern(1, "second window");
    EXPECT_EQ(File().Read(), expected);
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"youbi.conf"}) << "no lock or temporary";
}

// Writes of the same size in quick succession: each one is what the next read sees, although
// the file system's clock may not have moved between them.
TEST_F(SettingsFileTest, EveryWriteIsReadBackInTheSameProgram) {
    for (int i = 0; i < 40; ++i) {
        SettingValues values = Defaults();
        // Both words have four characters, so the file keeps its size from one write to the next,
        // and a reader that judged by size and time could return the word before.
        values.SetPattern(0, i % 2 == 0 ? "even" : "odd!");
        ASSERT_EQ(File().Write(values, All(), kNoWait).outcome, Written());
        ASSERT_EQ(File().Read().Pattern(0), values.Pattern(0)) << i;
    }
}

TEST_F(SettingsFileTest, AWriteOverABrokenFileReplacesOnlyTheChangedValueAndTheBrokenOnes) {
    // The bare comma makes Edit1 a broken value, which reads as its default, while Edit2 and
    // ShowHint are sound and have to survive a write that marks only Edit5.
    PutBytes(path, "[Patterns]\nEdit1=a,b\nEdit2=mine\n[Options]\nShowHint=true\n");
    SettingValues window = File().Read();
    window.SetPattern(4, "changed");
    SettingSet changed;
    Mark(changed, Setting::Edit5);
    ASSERT_EQ(File().Write(window, changed, kNoWait).outcome, Written());
    const SettingValues stored = File().Read();
    EXPECT_EQ(stored.Pattern(0), Defaults().Pattern(0));
    EXPECT_EQ(stored.Pattern(1), std::string("mine"));
    EXPECT_EQ(stored.Pattern(4), std::string("changed"));
    EXPECT_TRUE(stored.On(Setting::ShowHint));
}

// Root reads every file: the write is tried by an ordinary user.
TEST_F(SettingsFileTest, AFileThatExistsButCannotBeReadIsNeverReplaced) {
    std::filesystem::create_directories(folder);
    PutBytes(path, "[Patterns]\nEdit2=\"keepme\"\n");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    // Others may enter root and the folder, so the refusal comes from the file's mode 0 alone.
    ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);  // the folder would let it replace the file
    const std::string file = path;
    const testing::ChildResult child =
        testing::RunWithFileSizeLimit(RLIM_INFINITY, [&](int report) {
            if (!testing::BecomeOrdinaryUser()) {
                return 98;
            }
            SettingValues window;
            window.SetPattern(0, "this window");
            const SettingsWrite write = SettingsFile(file).Write(window, All(), kNoWait);
            // A failed expectation in the child would not be counted by the parent's test run, so
            // the reason is sent over and compared there.
            testing::Report(report, write.reason);
            return write.outcome == SettingsWrite::Outcome::Failed ? 0 : 1;
        });
    ASSERT_TRUE(child.exited);
    ASSERT_NE(child.status, 98) << "cannot become an ordinary user";
    EXPECT_EQ(child.status, 0) << "an unreadable file was replaced";
    EXPECT_EQ(child.output, path + ": Permission denied");
    // Mode 0 shuts out an owner who is not root as well, so the mode is put back before the bytes
    // are compared.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(ReadBytes(path), "[Patterns]\nEdit2=\"keepme\"\n");
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"youbi.conf"});
}

TEST_F(SettingsFileTest, ALinkToAFifoIsNeitherWaitedOnNorReplaced) {
    std::filesystem::create_directories(folder);
    const std::string fifo = root + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The path itself is a link, so the kind of file has to be judged by what the link leads to.
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and here
    // nobody does.
    ASSERT_EQ(::symlink(fifo.c_str(), path.c_str()), 0);
    EXPECT_EQ(File().Read(), Defaults()) << "reading a FIFO would wait for a writer";
    const SettingsWrite write = File().Write(Defaults(), All(), kNoWait);
    EXPECT_EQ(write.outcome, SettingsWrite::Outcome::Failed);
    EXPECT_EQ(write.reason, path + ": not a regular file");
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"youbi.conf"});
}

TEST_F(SettingsFileTest, AWriteKeepsThePermissionsOfTheFile) {
    ASSERT_EQ(File().Write(Defaults(), All(), kNoWait).outcome, Written());
    // Narrower than a newly created file usually gets, so a replacement that did not take over the
    // old mode would show.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    SettingValues values;
    values.SetPattern(0, "private");
    ASSERT_EQ(File().Write(values, All(), kNoWait).outcome, Written());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permission,
    // set-id and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(File().Read().Pattern(0), "private");
}

// The old file as it was, and no temporary beside it, after a write that fails.
class FailedWrite : public SettingsFileTest {
  protected:
    // Has to run before ExpectOldFileKept, which compares with the bytes remembered here.
    void PutOldFile() {
        SettingValues old = Defaults();
        old.SetPattern(0, "old");
        ASSERT_EQ(File().Write(old, All(), kNoWait).outcome, Written());
        oldBytes = ReadBytes(path);
    }
    void ExpectOldFileKept() {
        EXPECT_EQ(ReadBytes(path), oldBytes);
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"youbi.conf"});
    }
    SettingValues NewValues() const {
        SettingValues values = Defaults();
        // 4000 characters take the new text well past the old size plus the 16 bytes that the size
        // limit test allows, so that write cannot fit.
        values.SetPattern(2, std::string(4000, 'n'));
        return values;
    }
    std::string oldBytes;
};

TEST_F(FailedWrite, AFullDiskKeepsTheOldFile) {
    PutOldFile();
    const std::string file = path;
    const testing::ChildResult child =
        testing::RunWithFileSizeLimit(oldBytes.size() + 16, [&](int report) {
            const SettingsWrite write = SettingsFile(file).Write(NewValues(), All(), kNoWait);
            testing::Report(report, write.reason);
            return write.outcome == SettingsWrite::Outcome::Failed ? 0 : 1;
        });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(child.status, 0) << "the write past the limit passed for success";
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
    // Creating or renaming an entry needs write permission on the folder, whatever the mode of the
    // file in it. Everyone, the owner included, is left with reading and entering only.
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                    std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                    std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    const std::string file = path;
    const testing::ChildResult child =
        testing::RunWithFileSizeLimit(RLIM_INFINITY, [&](int report) {
            if (!testing::BecomeOrdinaryUser()) {
                return 98;
            }
            const SettingsWrite write = SettingsFile(file).Write(NewValues(), All(), kNoWait);
            testing::Report(report, write.reason);
            return write.outcome == SettingsWrite::Outcome::Failed ? 0 : 1;
        });
    ASSERT_TRUE(child.exited);
    ASSERT_NE(child.status, 98) << "cannot become an ordinary user";
    EXPECT_EQ(child.status, 0) << "the write into a read-only folder passed for success";
    EXPECT_NE(child.output.find("Permission denied"), std::string::npos) << child.output;
    ExpectOldFileKept();
}

TEST_F(FailedWrite, AFolderThatIsAFileIsNamedWithTheReason) {
    // A plain file takes the name the folder should have, so the folder can neither be used nor
    // created, and that file must come through unchanged.
    PutBytes(root + "/youbi", "not a folder");
    const SettingsWrite write = File().Write(NewValues(), All(), kNoWait);
    ASSERT_EQ(write.outcome, SettingsWrite::Outcome::Failed);
    EXPECT_NE(write.reason.find(folder), std::string::npos) << write.reason;
    EXPECT_EQ(ReadBytes(root + "/youbi"), "not a folder");
}

TEST_F(SettingsFileTest, WithoutAConfigurationFolderNothingIsReadAndWritingSaysWhy) {
    // An empty path is what DefaultSettingsPath gives when neither variable names a folder, so the
    // reason is expected to mention HOME.
    const SettingsFile nowhere{std::string()};
    EXPECT_EQ(nowhere.Read(), Defaults());
    const SettingsWrite write = nowhere.Write(Defaults(), All(), kNoWait);
    ASSERT_EQ(write.outcome, SettingsWrite::Outcome::Failed);
    EXPECT_NE(write.reason.find("HOME"), std::string::npos) << write.reason;
}

// Two programs writing at once: every state of the file that a reader sees is whole, and
// when both are done, each one's last change is there.
TEST_F(SettingsFileTest, TwoWindowsWritingAtOnceNeitherTearNorLoseTheFile) {
    // A whole file has to be there before the reading loop starts, since the loop takes a file
    // without its sections for a torn one.
    ASSERT_EQ(File().Write(Defaults(), All(), kNoWait).outcome, Written());
    constexpr int kWrites = 60;
    const std::string file = path;
    // Starts a child that writes one setting 60 times and marks only that one. The other setting
    // in its values is always the default, so a write that did not merge with the file's present
    // state would wipe out the other child's last change.
    auto writer = [&](Setting which, std::size_t index) {
        const pid_t child = ::fork();
        // The child leaves by _exit on both ways out, so it never returns into the test, and
        // neither runs exit handlers nor flushes output buffers copied from the parent.
        if (child == 0) {
            const SettingsFile settings(file);
            SettingSet changed;
            Mark(changed, which);
            for (int i = 1; i <= kWrites; ++i) {
                SettingValues values = Defaults();
                values.SetPattern(index,
                                  "write " + std::to_string(i) + " of " + std::to_string(index));
                const SettingsWrite write = settings.Write(values, changed, kWait);
                if (write.outcome != SettingsWrite::Outcome::Written) {
                    std::fprintf(stderr, "write %d failed: %s\n", i, write.reason.c_str());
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
    // The status stays -1 until waitpid with WNOHANG returns the child's id. It is checked first
    // because an ended child can be collected only once; a second call would fail and the loop
    // would never end.
    const auto finished = [](pid_t child, int& status) {
        return status != -1 || ::waitpid(child, &status, WNOHANG) == child;
    };
    // While the first child runs, the second is not asked about. That loses nothing, since an
    // ended child keeps its status until it is waited for.
    while (!finished(first, firstStatus) || !finished(second, secondStatus)) {
        const std::string bytes = ReadBytes(path);
        ASSERT_NE(bytes.find("[Patterns]"), std::string::npos) << "a torn file:\n" << bytes;
        // Edit5 is the last key the writer puts out, so a file cut off before its last line lacks
        // it.
        ASSERT_NE(bytes.find("Edit5="), std::string::npos) << "a torn file:\n" << bytes;
        ++reads;
    }
    EXPECT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0) << firstStatus;
    EXPECT_TRUE(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == 0) << secondStatus;
    const SettingValues stored = File().Read();
    // Both final values must be number 60: if the last write of one child had started from an old
    // state of the file, the other's would show an earlier number or the default.
    EXPECT_EQ(stored.Pattern(0), "write " + std::to_string(kWrites) + " of 0");
    EXPECT_EQ(stored.Pattern(1), "write " + std::to_string(kWrites) + " of 1");
    EXPECT_EQ(stored.Pattern(2), Defaults().Pattern(2));
    // Without a single read in between, the checks for a torn file would have proved nothing.
    EXPECT_GT(reads, 0);
}

}  // namespace
}  // namespace youbi
