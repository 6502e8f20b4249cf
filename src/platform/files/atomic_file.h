// Writing a whole file so that it is either replaced completely or left exactly as it was.
// Used for every file the program writes (the desktop launcher, the settings). No Qt.
//
//   try {
//       WriteFileAtomically(path, bytes);
//   } catch (const FileWriteError& error) {
//       // error.Reason() is the system's own text ("No space left on device")
//   }
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace youbi {

// A file that could not be written. The old file, if there was one, is untouched and no
// temporary file is left behind.
class FileWriteError : public std::runtime_error {
  public:
    FileWriteError(std::string path, std::string reason);
    const std::string& Path() const { return path_; }
    // The operating system's description of what went wrong (strerror, FormatMessage).
    const std::string& Reason() const { return reason_; }

  private:
    std::string path_;
    std::string reason_;
};

// The permissions of the file written (POSIX; Windows has none to set).
struct FileMode {
    enum class Kind {
        // A file that is replaced keeps its mode, and its owner where the user may give it;
        // a new file gets `bits` less the umask.
        Kept,
        // The file gets exactly `bits`, new or not (a launcher must be executable).
        Forced,
    };
    Kind kind = Kind::Kept;
    unsigned bits = 0666;
};

inline constexpr FileMode kKeptFileMode{};

constexpr FileMode ForcedFileMode(unsigned bits) {
    return {FileMode::Kind::Forced, bits};
}

// Replaces the file at `path` with `content`, so that it is either the new file completely or
// the old one exactly as it was. Only a regular file is replaced: a link is followed to the
// file it names, and a device, a FIFO or a folder in its place is a failure that leaves it
// alone, as is a file this user may not write. The bytes go into a new file in the same
// folder, unnamed where the file system allows it (so that a crash leaves nothing behind),
// otherwise named ".<name>.XXXXXX", and such a file left by a crash is removed by a later
// write. Every write, the flush to the disk and the rename over the old file are checked; a
// write beyond the process's file size limit fails with EFBIG (see file_size_signal.h). The
// folder must exist. Throws FileWriteError.
//
// `path` is the file system's own bytes on POSIX (a path as the system gave it, which need
// not be UTF-8) and UTF-8 on Windows.
void WriteFileAtomically(const std::string& path, std::string_view content,
                         FileMode mode = kKeptFileMode);

// How old a temporary file of ours must be before a later write takes it for one that a
// crash left: no write of ours lasts that long.
inline constexpr int kStaleTemporarySeconds = 60;

}  // namespace youbi
