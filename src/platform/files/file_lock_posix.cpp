#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/files/file_lock.h"

namespace youbi {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(5);

// True when `fd` is still the file at `path`: a holder removes the file as it lets go, and
// a lock on a file that no longer has the name guards nothing.
bool StillNamed(int fd, const std::string& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait) : path_(path) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (true) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            state_ = State::Unavailable;
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (StillNamed(fd, path)) {
                fd_ = fd;
                state_ = State::Held;
                return;
            }
            ::close(fd);
            continue;  // taken from a file the last holder had just removed: again
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR) {
            state_ = State::Unavailable;
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            state_ = State::Busy;
            return;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) {
        // Removed while still held, so that the next holder finds a new file.
        ::unlink(path_.c_str());
        ::close(fd_);
    }
}

}  // namespace youbi
