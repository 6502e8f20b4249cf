/*
 * Takes an exclusive lock on the first byte of the lock file and polls for it until the deadline.
 * The constructor opens or creates the file once and retries only the lock on that handle, so each
 * failing path has to close it. The handle is stored only on success, which tells the destructor
 * whether there is anything to unlock.
 */
#include <windows.h>

#include <thread>

#include "platform/files/file_lock.h"
#include "platform/files/internal/windows_text.h"

namespace youbi {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(5);

}  // namespace

// The lock file stays where it is: Windows removes no file that another program holds open.
FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait) : path_(path) {
    const HANDLE file =
        CreateFileW(files_internal::WideName(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        state_ = State::Unavailable;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (true) {
        // Zeroed, so the range starts at offset 0; the destructor must unlock the same one-byte
        // range.
        OVERLAPPED start{};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                       &start)) {
            handle_ = file;
            state_ = State::Held;
            return;
        }
        if (GetLastError() != ERROR_LOCK_VIOLATION) {
            CloseHandle(file);
            state_ = State::Unavailable;
            return;
        }
        // Tested after an attempt, so a wait of zero still tries once.
        if (std::chrono::steady_clock::now() >= deadline) {
            CloseHandle(file);
            state_ = State::Busy;
            return;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

FileLock::~FileLock() {
    if (handle_ != nullptr) {
        OVERLAPPED start{};
        UnlockFileEx(static_cast<HANDLE>(handle_), 0, 1, 0, &start);
        CloseHandle(static_cast<HANDLE>(handle_));
    }
}

}  // namespace youbi
