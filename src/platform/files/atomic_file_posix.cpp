#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "platform/files/atomic_file.h"
#include "platform/files/file_read.h"

namespace youbi {
namespace {

constexpr std::size_t kRandomLength = 6;  // the XXXXXX of mkstemp

std::string SystemReason(int error) {
    return std::strerror(error);
}

// The folder that holds `path`, for the temporary file and the folder's own flush.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ".youbi.conf." before the six random characters.
std::string TemporaryPrefix(const std::string& destination) {
    return "." + FileNameOf(destination) + ".";
}

// Six letters and digits as mkstemp makes them, of at least two kinds: a word such as
// ".youbi.conf.backup" is somebody's own file.
bool IsRandomPart(const std::string& text) {
    if (text.size() != kRandomLength) {
        return false;
    }
    bool lower = false;
    bool upper = false;
    bool digit = false;
    for (const char c : text) {
        if (c >= 'a' && c <= 'z') {
            lower = true;
        } else if (c >= 'A' && c <= 'Z') {
            upper = true;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else {
            return false;
        }
    }
    return static_cast<int>(lower) + static_cast<int>(upper) + static_cast<int>(digit) >= 2;
}

// Temporary files of our own naming that a crash left beside the file: old enough that no
// write of ours can still be making them.
void RemoveStaleTemporaryFiles(const std::string& destination) {
    const std::string folder = FolderOf(destination);
    const std::string prefix = TemporaryPrefix(destination);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0 ||
            !IsRandomPart(name.substr(prefix.size()))) {
            continue;
        }
        const std::string path = folder + "/" + name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            now - info.st_mtime >= kStaleTemporarySeconds) {
            ::unlink(path.c_str());
        }
    }
    ::closedir(dir);
}

int WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

std::string RandomName(const std::string& prefix) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = prefix;
    for (std::size_t i = 0; i < kRandomLength; ++i) {
        name += kLetters[pick(random)];
    }
    return name;
}

// The new file until it has been renamed into place: unnamed where the file system allows
// (a crash then leaves nothing), otherwise a named file that every other way out removes.
class TemporaryFile {
  public:
    TemporaryFile(const std::string& destination, unsigned createBits, bool mayBeUnnamed)
        : folder_(FolderOf(destination)), prefix_(TemporaryPrefix(destination)) {
#ifdef O_TMPFILE
        if (mayBeUnnamed) {
            fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                         static_cast<mode_t>(createBits));
            if (fd_ >= 0) {
                unnamed_ = true;
                return;
            }
        }
#else
        static_cast<void>(mayBeUnnamed);
#endif
        std::string pattern = folder_ + "/" + prefix_ + "XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        fd_ = ::mkostemp(buffer.data(), O_CLOEXEC);
        if (fd_ < 0) {
            error_ = errno;
            return;
        }
        name_.assign(buffer.data());
        // mkostemp makes the file 0600; a new file gets the mode it would get from open().
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd_, static_cast<mode_t>(createBits) & ~mask);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!name_.empty() && !renamed_) {
            ::unlink(name_.c_str());
        }
    }

    int OpenError() const {
        return error_;
    }
    int Fd() const {
        return fd_;
    }
    // Closes the file; the result counts, as some file systems report a failed write only
    // here. An unnamed file is given a name first, for the rename.
    int Close() {
        if (unnamed_) {
            if (const int error = GiveName(); error != 0) {
                namingFailed_ = true;
                return error;
            }
        }
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }
    const std::string& Name() const {
        return name_;
    }
    void Renamed() {
        renamed_ = true;
    }
    // An unnamed file that could not be given a name (no /proc, say): the write is done
    // again through a named one.
    bool NamingFailed() const {
        return namingFailed_;
    }

  private:
    // The file is complete by now: it takes a name of our own naming for the moment until
    // the rename.
    int GiveName() {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = folder_ + "/" + RandomName(prefix_);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                name_ = name;
                return 0;
            }
            if (errno != EEXIST) {
                return errno;
            }
        }
        return EEXIST;
    }

    std::string folder_;
    std::string prefix_;
    std::string name_;
    int fd_ = -1;
    int error_ = 0;
    bool unnamed_ = false;
    bool namingFailed_ = false;
    bool renamed_ = false;
};

// A link stays a link: the file it points to is the one replaced, as an editor would.
std::string ResolvedDestination(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return path;
    }
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return path;  // a dangling link is replaced by the file
    }
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// What an existing file asks of its replacement; nothing when there is none.
struct Existing {
    bool exists = false;
    struct stat info {};
};

void Write(const std::string& path, const std::string& destination, std::string_view content,
           FileMode mode, bool mayBeUnnamed) {
    Existing old;
    if (::stat(destination.c_str(), &old.info) == 0) {
        old.exists = true;
        if (!S_ISREG(old.info.st_mode)) {
            throw FileWriteError(path, kNotARegularFile);
        }
        // A file the user may not write is not replaced behind its back.
        if (::access(destination.c_str(), W_OK) != 0) {
            throw FileWriteError(path, SystemReason(errno));
        }
    } else if (errno != ENOENT) {
        throw FileWriteError(path, SystemReason(errno));
    }
    RemoveStaleTemporaryFiles(destination);
    TemporaryFile file(destination, mode.kind == FileMode::Kind::Kept ? mode.bits : 0600,
                       mayBeUnnamed);
    if (file.OpenError() != 0) {
        throw FileWriteError(path, SystemReason(file.OpenError()));
    }
    // A short write leaves errno at the reason: ENOSPC, EDQUOT, or EFBIG beyond the process's
    // file size limit.
    if (const int error = WriteAll(file.Fd(), content); error != 0) {
        throw FileWriteError(path, SystemReason(error));
    }
    if (mode.kind == FileMode::Kind::Forced) {
        if (::fchmod(file.Fd(), static_cast<mode_t>(mode.bits)) != 0) {
            throw FileWriteError(path, SystemReason(errno));
        }
    } else if (old.exists) {
        // The owner first: changing it may clear the set-id bits that the mode then restores.
        if (old.info.st_uid != ::geteuid() || old.info.st_gid != ::getegid()) {
            if (::fchown(file.Fd(), old.info.st_uid, old.info.st_gid) != 0) {
                // Not the owner's to give: at least the group, where the user is in it.
                if (::fchown(file.Fd(), static_cast<uid_t>(-1), old.info.st_gid) != 0) {
                    // Not that either: the new file keeps the user's group, as a copy would.
                }
            }
        }
        if (::fchmod(file.Fd(), old.info.st_mode & 07777) != 0) {
            throw FileWriteError(path, SystemReason(errno));
        }
    }
    // Delayed allocation and network file systems report a lost write only here.
    if (::fsync(file.Fd()) != 0) {
        throw FileWriteError(path, SystemReason(errno));
    }
    if (const int error = file.Close(); error != 0) {
        if (file.NamingFailed()) {
            Write(path, destination, content, mode, false);
            return;
        }
        throw FileWriteError(path, SystemReason(error));
    }
    if (::rename(file.Name().c_str(), destination.c_str()) != 0) {
        throw FileWriteError(path, SystemReason(errno));
    }
    file.Renamed();
    // The rename reaches the disk with the folder. The file is in place by now and complete;
    // a folder that cannot be flushed (some file systems refuse) changes nothing about that.
    const int folder = ::open(FolderOf(destination).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view content, FileMode mode) {
    Write(path, ResolvedDestination(path), content, mode, true);
}

}  // namespace youbi
