/*
 * Checks the file type by name, opens it, checks again on the descriptor and reads blocks until
 * the end. The outcome is Missing at first, Failed once the name is found, and Read only after the
 * last block, so the later error returns need only fill in a reason.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files/file_read.h"

namespace youbi {

FileRead ReadRegularFile(const std::string& path) {
    FileRead result;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // ENOTDIR means a parent in the path is not a folder, so the name cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR) {
            return result;
        }
        result.outcome = FileRead::Outcome::Failed;
        result.reason = std::strerror(errno);
        return result;
    }
    result.outcome = FileRead::Outcome::Failed;
    if (!S_ISREG(info.st_mode)) {
        result.reason = kNotARegularFile;
        return result;
    }
    // Opened without waiting, in case something else took the name since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.reason = std::strerror(errno);
        return result;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.reason = kNotARegularFile;
        ::close(fd);
        return result;
    }
    char buffer[16384];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.reason = std::strerror(errno);
            // A failed result carries no partial content, even when earlier blocks were read.
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        if (got == 0) {
            break;
        }
        result.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    result.outcome = FileRead::Outcome::Read;
    return result;
}

}  // namespace youbi
