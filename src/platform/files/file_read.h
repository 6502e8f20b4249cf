// Reading a whole file that should be a regular file, without ever blocking on what it is
// not: a FIFO, a device or a folder in its place is a failure, not something to wait for.
// The path is the file system's own bytes on POSIX and UTF-8 on Windows. No Qt.
#pragma once

#include <string>

namespace youbi {

struct FileRead {
    enum class Outcome {
        Read,     // `bytes` is the file
        Missing,  // there is no file of that name (its folder may be missing too)
        Failed,   // there is one, but it cannot be read: `reason` says why
    };
    Outcome outcome = Outcome::Missing;
    std::string bytes;
    std::string reason;  // the system's own text, or "not a regular file"
};

FileRead ReadRegularFile(const std::string& path);

inline constexpr const char* kNotARegularFile = "not a regular file";

}  // namespace youbi
