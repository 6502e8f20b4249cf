// Writing a whole file so that it is either replaced completely or left exactly as it was.
// Used for every file the program writes (the desktop launcher, the settings). No Qt.
//
//   try {
//       WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes);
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

// Owner read and write, everyone else read.
inline constexpr unsigned kOrdinaryFileMode = 0644;

// Replaces the file at `path` with `content`. The bytes go into a new file in the same
// folder; every write, the flush to the disk and the rename over the old file are checked,
// and on any failure the new file is removed. The folder must exist. Throws FileWriteError.
//
// `path` is the file system's own bytes on POSIX (QFile::encodeName of a QString, or a path
// as the system gave it, which need not be UTF-8) and UTF-8 on Windows. `mode` is the
// permission bits of the new file on POSIX; Windows has none to set.
void WriteFileAtomically(const std::string& path, std::string_view content,
                         unsigned mode = kOrdinaryFileMode);

}  // namespace youbi
