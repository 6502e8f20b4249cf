// A lock between programs (two windows writing one settings file): a lock file locked by the
// system (flock on POSIX, LockFileEx on Windows), so that a program that crashed holds
// nothing. Taking it waits only as long as the caller allows. The path is the file system's
// own bytes on POSIX and UTF-8 on Windows. No Qt.
#pragma once

#include <chrono>
#include <string>

namespace youbi {

class FileLock {
  public:
    enum class State {
        Held,         // ours until destruction
        Busy,         // another window held it for all of the wait
        Unavailable,  // no lock file can be made here (a read-only folder, no locking)
    };

    // Tries to take the lock at `path` for at most `wait`.
    FileLock(const std::string& path, std::chrono::milliseconds wait);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    State Get() const { return state_; }

  private:
    std::string path_;
    State state_ = State::Unavailable;
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

}  // namespace youbi
