#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files/atomic_file.h"

namespace youbi {
namespace {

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

// The temporary file until it has been renamed into place: removed on every other way out.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::string& destination)
        : name_(FolderOf(destination) + "/." + FileNameOf(destination) + ".XXXXXX") {
        std::vector<char> pattern(name_.begin(), name_.end());
        pattern.push_back('\0');
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd_ < 0) {
            reason_ = errno;
            return;
        }
        name_.assign(pattern.data());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!renamed_ && reason_ == 0) {
            ::unlink(name_.c_str());
        }
    }

    int OpenError() const { return reason_; }
    int Fd() const { return fd_; }
    const std::string& Name() const { return name_; }
    // Closes the file; the result counts, as some file systems report a failed write only
    // here.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }
    void Renamed() { renamed_ = true; }

  private:
    std::string name_;
    int fd_ = -1;
    int reason_ = 0;
    bool renamed_ = false;
};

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

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view content, unsigned mode) {
    const std::string destination = ResolvedDestination(path);
    TemporaryFile file(destination);
    if (file.OpenError() != 0) {
        throw FileWriteError(path, SystemReason(file.OpenError()));
    }
    // A short write leaves errno at the reason: ENOSPC, EDQUOT, or EFBIG beyond the process's
    // file size limit (with SIGXFSZ ignored).
    if (const int error = WriteAll(file.Fd(), content); error != 0) {
        throw FileWriteError(path, SystemReason(error));
    }
    if (::fchmod(file.Fd(), static_cast<mode_t>(mode)) != 0) {
        throw FileWriteError(path, SystemReason(errno));
    }
    // Delayed allocation and network file systems report a lost write only here.
    if (::fsync(file.Fd()) != 0) {
        throw FileWriteError(path, SystemReason(errno));
    }
    if (const int error = file.Close(); error != 0) {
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

}  // namespace youbi
