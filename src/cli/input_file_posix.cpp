/*
 * Opens an input file through POSIX calls, refusing folders after the open.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "cli/input_file.h"

namespace youbi {

int OpenInputFile(const std::string& path, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        error = errno;
    } else if (S_ISDIR(info.st_mode)) {
        error = EISDIR;
    } else {
        return fd;
    }
    // A descriptor still open here failed fstat or is a folder; `error` was set before close could
    // change errno.
    if (fd >= 0) {
        ::close(fd);
    }
    return -1;
}

}  // namespace youbi
