/*
 * Replaces a file by writing a temporary one beside it, flushing and closing that, and moving it
 * over the destination. Stale temporary files are cleared first, then TemporaryFile owns the new
 * one and deletes it if an exception ends the write before Moved() is called. Each failing system
 * call on this path becomes a FileWriteError that carries the caller's path.
 */
#include <windows.h>

#include <string>

#include "platform/files/atomic_file.h"
#include "platform/files/internal/windows_text.h"

namespace youbi {
namespace {

using files_internal::SystemReason;
using files_internal::WideName;

// "youbi.conf.tmp" or "youbi.conf.<n>.tmp": the names TemporaryFile below gives.
bool IsTemporaryName(const std::wstring& name, const std::wstring& base) {
    if (name.size() < base.size() + 4 || name.compare(0, base.size(), base) != 0 ||
        name.compare(name.size() - 4, 4, L".tmp") != 0) {
        return false;
    }
    // What stands between the base name and ".tmp": empty for "youbi.conf.tmp", ".12" for
    // "youbi.conf.12.tmp". A lone dot or anything but digits after the dot marks a file that is
    // not ours.
    const std::wstring middle = name.substr(base.size(), name.size() - base.size() - 4);
    if (middle.empty()) {
        return true;
    }
    if (middle.size() < 2 || middle[0] != L'.') {
        return false;
    }
    for (std::size_t i = 1; i < middle.size(); ++i) {
        if (middle[i] < L'0' || middle[i] > L'9') {
            return false;
        }
    }
    return true;
}

// Temporary files of ours that a crash left beside the file, old enough that no write of
// ours can still be making them.
void RemoveStaleTemporaryFiles(const std::wstring& destination) {
    const std::size_t slash = destination.find_last_of(L"\\/");
    // The folder keeps its trailing slash, because the search returns bare names that are appended
    // to it; a destination without a folder leaves it empty.
    const std::wstring folder =
        slash == std::wstring::npos ? L"" : destination.substr(0, slash + 1);
    const std::wstring base = destination.substr(folder.size());
    WIN32_FIND_DATAW found;
    // The pattern also matches names such as "youbi.conf.backup.tmp", so each result is checked
    // again below.
    const HANDLE search = FindFirstFileW((destination + L"*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    FILETIME nowTime;
    GetSystemTimeAsFileTime(&nowTime);
    const auto ticks = [](const FILETIME& time) {
        return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    // FILETIME counts in units of 100 nanoseconds, so 60 seconds are 600,000,000 ticks.
    constexpr unsigned long long kTicksPerSecond = 10000000ULL;
    do {
        // The times are unsigned: a file dated in the future would wrap to a huge age, so that
        // case is excluded before the subtraction.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
            IsTemporaryName(found.cFileName, base) &&
            ticks(nowTime) >= ticks(found.ftLastWriteTime) &&
            ticks(nowTime) - ticks(found.ftLastWriteTime) >=
                kStaleTemporarySeconds * kTicksPerSecond) {
            DeleteFileW((folder + found.cFileName).c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// The temporary file until it has replaced the destination: deleted on every other way out.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::wstring& destination) : name_(destination + L".tmp") {
        for (int attempt = 0; attempt < 100; ++attempt) {
            // CREATE_NEW fails on an existing name, so a file of another write is not overwritten;
            // the next numbered name is tried instead. Any other error ends the loop.
            handle_ = CreateFileW(name_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle_ != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
                break;
            }
            name_ = destination + L"." + std::to_wstring(attempt) + L".tmp";
        }
        if (handle_ == INVALID_HANDLE_VALUE) {
            error_ = GetLastError();
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        // The file was opened without sharing, so it must be closed before it can be deleted.
        if (handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
        // After a failed open the name may belong to another writer's file, which must stay.
        if (!moved_ && error_ == 0) {
            DeleteFileW(name_.c_str());
        }
    }

    DWORD OpenError() const { return error_; }
    HANDLE Handle() const { return handle_; }
    const std::wstring& Name() const { return name_; }
    DWORD Close() {
        const BOOL closed = CloseHandle(handle_);
        // Cleared so that the destructor does not close the handle a second time.
        handle_ = INVALID_HANDLE_VALUE;
        return closed ? 0 : GetLastError();
    }
    void Moved() { moved_ = true; }

  private:
    std::wstring name_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    DWORD error_ = 0;
    bool moved_ = false;
};

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view content, FileMode /*mode*/) {
    const std::wstring destination = WideName(path);
    RemoveStaleTemporaryFiles(destination);
    TemporaryFile file(destination);
    if (file.OpenError() != 0) {
        throw FileWriteError(path, SystemReason(file.OpenError()));
    }
    while (!content.empty()) {
        // WriteFile takes a 32-bit length, so larger content goes out in pieces of at most 1 GiB;
        // 2.5 GiB takes at least three writes.
        const DWORD chunk =
            content.size() > 1u << 30 ? 1u << 30 : static_cast<DWORD>(content.size());
        DWORD written = 0;
        if (!WriteFile(file.Handle(), content.data(), chunk, &written, nullptr)) {
            throw FileWriteError(path, SystemReason(GetLastError()));
        }
        // Without this check a write that makes no progress would repeat forever.
        if (written == 0) {
            throw FileWriteError(path, SystemReason(ERROR_WRITE_FAULT));
        }
        content.remove_prefix(written);
    }
    // The bytes must reach the disk before the move, or a crash could leave the new name on
    // incomplete content.
    if (!FlushFileBuffers(file.Handle())) {
        throw FileWriteError(path, SystemReason(GetLastError()));
    }
    // The move needs the unshared handle closed first.
    if (const DWORD error = file.Close(); error != 0) {
        throw FileWriteError(path, SystemReason(error));
    }
    if (!MoveFileExW(file.Name().c_str(), destination.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        throw FileWriteError(path, SystemReason(GetLastError()));
    }
    // From here on the temporary name is no longer ours to delete.
    file.Moved();
}

}  // namespace youbi
