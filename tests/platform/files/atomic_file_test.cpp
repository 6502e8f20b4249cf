/*
 * Runs WriteFileAtomically against real files in a temporary folder and checks what is left on
 * disk: content, mode, owner, inode and the names in the folder. The fixture makes a new folder
 * before a test and empties it afterwards; its folder listing serves both that cleanup and the
 * checks for stray temporary files. Where a test needs another user, a file size limit or a death
 * by signal, the write runs through RunWithFileSizeLimit in a process of its own. The test then
 * judges it by exit status, signal and reported text, and inspects the files from outside.
 */
#include "platform/files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_size_limit.h"

namespace youbi {
namespace {

// Binary mode and rdbuf() bring the bytes over unchanged. A file that cannot be opened reads as an
// empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The mode is set by chmod after the write, because a file created by the stream gets its mode
// less the umask. The unnamed stream is closed at the end of its statement, so the content is on
// file before a mode such as 0444 applies.
void PutFile(const std::string& path, const std::string& content, mode_t mode) {
    std::ofstream(path, std::ios::binary) << content;
    ::chmod(path.c_str(), mode);
}

// Follows links. The mask 07777 drops the file type and keeps the permission, set-id and sticky
// bits; a path that stat cannot read gives 0.
unsigned Mode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class AtomicFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/youbi-atomic-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // One level is enough for these tests: subfolders they make stay empty, which rmdir
        // requires. If SetUp failed, folder is empty, opendir fails and there is nothing to
        // remove.
        for (const std::string& name : Entries()) {
            const std::string path = folder + "/" + name;
            struct stat info {};
            // lstat looks at the entry itself, so a link to a folder is unlinked as a link instead
            // of being taken for the folder.
            if (::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
                ::rmdir(path.c_str());
            } else {
                ::unlink(path.c_str());
            }
        }
        ::rmdir(folder.c_str());
    }
    // Hidden names are listed too, since a temporary file's name starts with a dot. An unreadable
    // folder gives an empty list.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        if (DIR* dir = ::opendir(folder.c_str())) {
            while (const dirent* entry = ::readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..") {
                    names.push_back(name);
                }
            }
            ::closedir(dir);
        }
        // readdir promises no order, while ElementsAre compares position by position. The order is
        // by bytes, so names with a leading dot come before those with a letter.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Absolute path without a trailing slash, hence the "/" in front of the names added to it.
    std::string folder;
};

// The umask of the process for one scope.
class ScopedUmask {
  public:
    // umask returns the mask it replaces, which is the value the destructor puts back. The mask
    // belongs to the whole process, so it would otherwise leak into later tests.
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }

  private:
    mode_t old_;
};

// The kept rows are 0666 less the mask: 022 leaves 0644, 077 leaves 0600 and 002 leaves 0664. The
// forced row uses 077 because a mask applied to 0755 would show up as 0700.
TEST_F(AtomicFile, ANewFileGetsItsModeLessTheUmask) {
    struct Case {
        const char* why;
        mode_t umask;
        FileMode mode;
        unsigned expected;
    };
    const Case cases[] = {
        {"the usual umask", 022, kKeptFileMode, 0644},
        {"a private umask", 077, kKeptFileMode, 0600},
        {"a group's umask", 002, kKeptFileMode, 0664},
        {"a forced mode is exact", 077, ForcedFileMode(0755), 0755},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A name of its own for each row: a second write to the same path would replace a file and
        // keep that file's mode.
        const std::string path = folder + "/new" + std::to_string(n++) + ".ini";
        {
            // The inner braces limit the mask to the write itself.
            const ScopedUmask mask(c.umask);
            WriteFileAtomically(path, "a=1\n", c.mode);
        }
        EXPECT_EQ(ReadFile(path), "a=1\n") << c.why;
        EXPECT_EQ(Mode(path), c.expected) << c.why;
    }
}

// Here the old file's mode decides, not the umask: a private 0600 file must not come back as 0644
// under the usual 022. A forced mode wins over the old one.
TEST_F(AtomicFile, AReplacedFileKeepsItsModeUnlessOneIsForced) {
    struct Case {
        const char* why;
        mode_t old;
        FileMode mode;
        unsigned expected;
    };
    const Case cases[] = {
        {"private", 0600, kKeptFileMode, 0600},
        {"for the group", 0640, kKeptFileMode, 0640},
        {"executable", 0755, kKeptFileMode, 0755},
        {"a launcher made executable", 0644, ForcedFileMode(0755), 0755},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = folder + "/old" + std::to_string(n++) + ".ini";
        // Old content far longer than the new: a write into the same file without cutting it would
        // leave 9995 x's after "short".
        PutFile(path, std::string(10000, 'x'), c.old);
        WriteFileAtomically(path, "short", c.mode);
        EXPECT_EQ(ReadFile(path), "short") << c.why;
        EXPECT_EQ(Mode(path), c.expected) << c.why;
    }
    const std::string empty = folder + "/empty.ini";
    WriteFileAtomically(empty, "");
    EXPECT_EQ(ReadFile(empty), "") << "an empty content is written as asked";
}

TEST_F(AtomicFile, AReplacedFileKeepsItsOwnerWhereTheUserMayGiveIt) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    const std::string path = folder + "/theirs.ini";
    PutFile(path, "old", 0644);
    // The id 65534 differs from root's 0, so a new file that simply stayed with its writer would
    // be noticed below.
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    WriteFileAtomically(path, "new");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(ReadFile(path), "new");
}

// Root may write every file: the refusal is tried as an ordinary user.
TEST_F(AtomicFile, AFileTheUserMayNotWriteIsNotReplaced) {
    const std::string path = folder + "/readonly.ini";
    // Mode 0444 gives write permission to nobody, the owner included, so an ordinary user is
    // refused whoever owns the file.
    PutFile(path, "keep", 0444);
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);  // the folder would let it replace the file
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    // RLIM_INFINITY sets no real limit; the helper is used for its separate process. Giving up
    // root there leaves the test itself able to check and clean the folder.
    const auto result = testing::RunWithFileSizeLimit(RLIM_INFINITY, [&](int report) {
        if (!testing::BecomeOrdinaryUser()) {
            // 98 means the user could not be changed, kept apart from 1 for a refused write and 0
            // for a write that went through.
            return 98;
        }
        try {
            WriteFileAtomically(path, "replaced");
        } catch (const FileWriteError& error) {
            // An exception cannot cross the process border, so its reason travels as text and
            // arrives in result.output.
            testing::Report(report, error.Reason());
            return 1;
        }
        return 0;
    });
    ASSERT_TRUE(result.exited);
    ASSERT_NE(result.status, 98) << "cannot become an ordinary user";
    EXPECT_EQ(result.status, 1) << "a read-only file was replaced";
    EXPECT_EQ(result.output, std::strerror(EACCES));
    EXPECT_EQ(ReadFile(path), "keep");
    EXPECT_EQ(Mode(path), 0444u);
    EXPECT_THAT(Entries(), ::testing::ElementsAre("readonly.ini"));
}

// A link to what is not a regular file: writing would turn a device or a FIFO into a file
// (as root even the system's own).
TEST_F(AtomicFile, OnlyARegularFileIsReplaced) {
    // Nothing reads this FIFO, so a plain open for writing would block; the refusal has to come
    // before such an open.
    const std::string fifo = folder + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::vector<std::string> targets = {fifo, folder + "/taken"};
    ASSERT_EQ(::mkdir(targets[1].c_str(), 0755), 0);
    // Creating a device node takes privileges, so this third target joins the list just for root.
    if (::geteuid() == 0) {
        const std::string device = folder + "/null";
        ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
        targets.push_back(device);
    }
    for (const std::string& target : targets) {
        // Mode and inode are taken before the attempts. A file renamed over the target would
        // change the inode even if name and permissions matched.
        struct stat before {};
        ASSERT_EQ(::lstat(target.c_str(), &before), 0);
        const std::string link = folder + "/link.ini";
        ::unlink(link.c_str());
        // symlink fails if the name exists, which is why the link of the previous round is removed
        // first. In the first round that unlink finds nothing, and its result is ignored.
        ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
        // Both ways in are tried: through the link, which must be judged by what it points to, and
        // by the target's own name.
        for (const std::string& path : {link, target}) {
            try {
                WriteFileAtomically(path, "content");
                ADD_FAILURE() << path << ": replaced";
            } catch (const FileWriteError& error) {
                EXPECT_EQ(error.Reason(), "not a regular file") << path;
            }
        }
        struct stat after {};
        ASSERT_EQ(::lstat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode) << target;
        EXPECT_EQ(after.st_ino, before.st_ino) << target;
    }
    ::unlink((folder + "/link.ini").c_str());
    std::vector<std::string> left = Entries();
    for (const std::string& name : left) {
        EXPECT_EQ(name.find(".link.ini."), std::string::npos) << "a temporary file stays";
    }
}

// A process killed in the middle of a write (here by SIGXFSZ, as any program is that does
// not ignore it) leaves no temporary file: the new file has no name until it is complete.
TEST_F(AtomicFile, AWriteKilledHalfWayLeavesNothingBehind) {
    const std::string path = folder + "/youbi.conf";
    PutFile(path, "old", 0644);
    // 4096 bytes against a limit of 16 cross it for certain. With the signal's default action the
    // kernel ends the process inside the write, before any cleanup code can run.
    const auto result = testing::RunWithFileSizeLimit(
        16,
        [&](int) {
            try {
                WriteFileAtomically(path, std::string(4096, 'n'));
            } catch (const FileWriteError&) {
                return 1;
            }
            return 0;
        },
        testing::FileSizeSignal::Default);
    // Either return value above would be a normal exit with no signal, so this also proves that
    // the write was really interrupted.
    EXPECT_EQ(result.signal, SIGXFSZ);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_THAT(Entries(), ::testing::ElementsAre("youbi.conf")) << "a temporary file stays";
}

TEST_F(AtomicFile, TemporaryFilesThatACrashLeftAreRemovedByTheNextWrite) {
    const std::string path = folder + "/youbi.conf";
    // The four names differ in one respect at a time. This one has the target's name, a
    // six-character ending and an old date, so it is the one to go. "backup" also has six letters
    // and gets the same old date, so length and age together do not condemn a file.
    const std::string stale = folder + "/.youbi.conf.Km15PH";
    const std::string fresh = folder + "/.youbi.conf.Ab12Cd";    // another write, right now
    const std::string foreign = folder + "/.youbi.conf.backup";  // the user's own
    const std::string otherFile = folder + "/.other.conf.Km15PH";
    for (const std::string& name : {stale, fresh, foreign, otherFile}) {
        PutFile(name, "left", 0600);
    }
    // utimensat takes the access time first and the modification time second; both go back by 3600
    // seconds.
    const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    // The fresh file is left out and keeps the present time, which is what marks it as another
    // writer's.
    for (const std::string& name : {stale, foreign, otherFile}) {
        ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), anHourAgo, 0), 0);
    }
    WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_THAT(Entries(), ::testing::ElementsAre(".other.conf.Km15PH", ".youbi.conf.Ab12Cd",
                                                  ".youbi.conf.backup", "youbi.conf"));
}

TEST_F(AtomicFile, ALinkStaysALinkAndItsFileIsReplaced) {
    const std::string real = folder + "/real.ini";
    const std::string link = folder + "/link.ini";
    PutFile(real, "old", 0644);
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    WriteFileAtomically(link, "new");
    struct stat info {};
    // lstat, not stat: a new file renamed over the link itself would be a regular file here, while
    // the real file kept "old".
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadFile(real), "new");
}

TEST_F(AtomicFile, PathBytesThatAreNotUtf8AreKeptExactly) {
    // A lone E9 byte is not valid UTF-8, so a detour through a Unicode string type would change
    // the name. The folder listing below shows the bytes that reached the disk.
    const std::string path = folder + "/caf\xE9.ini";
    WriteFileAtomically(path, "x");
    EXPECT_EQ(ReadFile(path), "x");
    EXPECT_THAT(Entries(), ::testing::ElementsAre("caf\xE9.ini"));
}

// A full disk, an exhausted quota and the file size limit all stop a write the same way.
TEST_F(AtomicFile, AWriteThatRunsOutOfRoomLeavesTheOldFileExactlyAsItWas) {
    const std::string path = folder + "/youbi.desktop";
    const std::string old = "[Desktop Entry]\nExec=old\n";
    PutFile(path, old, 0700);
    // Without FileSizeSignal::Default the oversized write is expected to return an error instead
    // of ending the process, so the cleanup path of WriteFileAtomically gets its turn.
    const auto result = testing::RunWithFileSizeLimit(16, [&](int report) {
        try {
            // The forced 0755 differs from the old 0700 on purpose: a mode applied to the old file
            // before the write succeeded would be seen below.
            WriteFileAtomically(path, std::string(4096, 'n'), ForcedFileMode(0755));
        } catch (const FileWriteError& error) {
            testing::Report(report, error.Reason() + "\n" + error.Path());
            return 1;
        }
        return 0;
    });
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.status, 1) << "the failed write passed for success";
    // The path in the error is the one the caller gave, not that of a temporary file.
    EXPECT_EQ(result.output, std::string(std::strerror(EFBIG)) + "\n" + path);
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(Mode(path), 0700u);
    EXPECT_THAT(Entries(), ::testing::ElementsAre("youbi.desktop")) << "no temporary file stays";
}

TEST_F(AtomicFile, FailuresCarryTheSystemsReasonAndLeaveNothingBehind) {
    struct Case {
        const char* why;
        std::string path;
        int error;
    };
    // An existing folder for the second case, where the first missing part lies one level deeper.
    ASSERT_EQ(::mkdir((folder + "/taken").c_str(), 0755), 0);
    const Case cases[] = {
        {"a folder that does not exist", folder + "/missing/settings.ini", ENOENT},
        {"a folder below the file is missing", folder + "/taken/missing/settings.ini", ENOENT},
    };
    for (const Case& c : cases) {
        try {
            WriteFileAtomically(c.path, "content");
            ADD_FAILURE() << c.why << ": no error";
        } catch (const FileWriteError& error) {
            EXPECT_EQ(error.Reason(), std::strerror(c.error)) << c.why;
            EXPECT_EQ(error.Path(), c.path) << c.why;
            EXPECT_THAT(error.what(), ::testing::HasSubstr(std::strerror(c.error))) << c.why;
        }
    }
    // The missing folders were not created along the way either.
    EXPECT_THAT(Entries(), ::testing::ElementsAre("taken"));
}

}  // namespace
}  // namespace youbi
