#include <unistd.h>

#include <string>

#include "platform/system/executable_path.h"

namespace youbi {

std::string RunningExecutablePath() {
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) {
            return {};
        }
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            return path;
        }
        // The name may have been cut to the buffer; try again with room to spare.
        if (path.size() >= 1 << 20) {
            return {};
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace youbi
