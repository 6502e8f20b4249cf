// A write beyond the file size limit in both programs: an error like a full disk, never the
// end of the process by SIGXFSZ.
#include "platform/files/file_size_signal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/file_size_limit.h"

namespace youbi {
namespace {

class FileSizeSignal : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/youbi-fsize-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a failed cleanup cannot disturb the
        // test's result.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string folder;
};

TEST_F(FileSizeSignal, IgnoredAWriteBeyondTheLimitFailsWithEfbig) {
    const std::string path = folder + "/big";
    // The child starts with the signal's default action, so it is IgnoreFileSizeSignal alone that
    // keeps it alive.
    const auto result = testing::RunWithFileSizeLimit(
        100,
        [&](int) {
            IgnoreFileSizeSignal();
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            const std::string bytes(4096, 'x');
            // The write that crosses the limit is cut short without an error: 100 of 4096 bytes.
            // The next one starts at the limit, can store nothing and fails with EFBIG.
            const ssize_t written = ::write(fd, bytes.data(), bytes.size());
            const ssize_t more = ::write(fd, bytes.data(), bytes.size());
            return written == 100 && more < 0 && errno == EFBIG ? 0 : 1;
        },
        testing::FileSizeSignal::Default);
    EXPECT_EQ(result.signal, 0) << "ended by a signal";
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0) << "the write past the limit did not fail with EFBIG";
}

// youbi-format's output into a file beyond the limit, as `prlimit --fsize=100` starts it.
TEST_F(FileSizeSignal, YoubiFormatSaysItCouldNotWriteAndExits) {
    const std::string out = folder + "/out.txt";
    const std::string err = folder + "/err.txt";
    const pid_t child = ::fork();
    if (child == 0) {
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        ::signal(SIGXFSZ, SIG_DFL);
        // Soft and hard limit are both 100 bytes and stay in force across execl, as does the
        // default signal action set above. They cover err.txt as well, so a long message may be
        // cut there.
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::execl(YOUBI_FORMAT_PATH, YOUBI_FORMAT_PATH, "--holidays", "2024", nullptr);
        ::_exit(127);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Checked before the exit status, which has a meaning only after a normal exit.
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0) << "a cut output passed for success";
    // 127 is what the child itself returns when execl fails; without this check a program that
    // never ran would pass as one that reported an error.
    EXPECT_NE(WEXITSTATUS(status), 127) << "youbi-format did not start";
    std::ifstream in(err);
    std::stringstream errors;
    errors << in.rdbuf();
    // Looks for the program's name and not the full message.
    EXPECT_NE(errors.str().find("youbi-format"), std::string::npos) << errors.str();
}

}  // namespace
}  // namespace youbi
