#include "cli/read_bytes.h"

#include <unistd.h>

#include <cerrno>
#include <climits>

namespace youbi {

long ReadBytes(int fd, char* into, std::size_t size) {
    // Windows' read takes an unsigned int; no read here needs more.
    const auto count = static_cast<unsigned>(size < INT_MAX ? size : INT_MAX);
    for (;;) {
        const auto result = ::read(fd, into, count);
        if (result >= 0 || errno != EINTR) {
            return static_cast<long>(result);
        }
    }
}

}  // namespace youbi
