#include "platform/files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_size_limit.h"

namespace youbi {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void PutFile(const std::string& path, const std::string& content, mode_t mode) {
    std::ofstream(path, std::ios::binary) << content;
    ::chmod(path.c_str(), mode);
}

unsigned Mode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class AtomicFile : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/youbi-atomic-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        for (const std::string& name : Entries()) {
            const std::string path = folder + "/" + name;
            struct stat info {};
            if (::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
                ::rmdir(path.c_str());
            } else {
                ::unlink(path.c_str());
            }
        }
        ::rmdir(folder.c_str());
    }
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
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder;
};

TEST_F(AtomicFile, WritesANewFileWithItsMode) {
    const std::string path = folder + "/settings.ini";
    WriteFileAtomically(path, "a=1\n", 0600);
    EXPECT_EQ(ReadFile(path), "a=1\n");
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_THAT(Entries(), ::testing::ElementsAre("settings.ini")) << "no temporary file stays";
}

TEST_F(AtomicFile, ReplacesAnOlderFileWholly) {
    const std::string path = folder + "/youbi.desktop";
    PutFile(path, std::string(10000, 'x'), 0600);
    WriteFileAtomically(path, "short", 0755);
    EXPECT_EQ(ReadFile(path), "short");
    EXPECT_EQ(Mode(path), 0755u);
    WriteFileAtomically(path, "", kOrdinaryFileMode);
    EXPECT_EQ(ReadFile(path), "") << "an empty content is written as asked";
    EXPECT_EQ(Mode(path), 0644u);
}

TEST_F(AtomicFile, ALinkStaysALinkAndItsFileIsReplaced) {
    const std::string real = folder + "/real.ini";
    const std::string link = folder + "/link.ini";
    PutFile(real, "old", 0644);
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    WriteFileAtomically(link, "new");
    struct stat info {};
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadFile(real), "new");
}

TEST_F(AtomicFile, PathBytesThatAreNotUtf8AreKeptExactly) {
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
    const auto result = testing::RunWithFileSizeLimit(16, [&](int report) {
        try {
            WriteFileAtomically(path, std::string(4096, 'n'), 0755);
        } catch (const FileWriteError& error) {
            testing::Report(report, error.Reason() + "\n" + error.Path());
            return 1;
        }
        return 0;
    });
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.status, 1) << "the failed write passed for success";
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
    ASSERT_EQ(::mkdir((folder + "/taken").c_str(), 0755), 0);
    const Case cases[] = {
        {"a folder that does not exist", folder + "/missing/settings.ini", ENOENT},
        {"a folder stands where the file goes", folder + "/taken", EISDIR},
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
    EXPECT_THAT(Entries(), ::testing::ElementsAre("taken"));
}

}  // namespace
}  // namespace youbi
