/*
 * Opens the file first and judges it by its handle, then reads blocks until the end. A failed open
 * is sorted into Missing or Failed by its error code. After a successful open the outcome stays
 * Failed until the last block is in, and each return from there on closes the handle.
 */
#include <windows.h>

#include "platform/files/file_read.h"
#include "platform/files/internal/windows_text.h"

namespace youbi {

using files_internal::SystemReason;

FileRead ReadRegularFile(const std::string& path) {
    FileRead result;
    const HANDLE file = CreateFileW(files_internal::WideName(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Saved at once, because GetFileAttributesW below can overwrite the thread's last error.
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return result;
        }
        result.outcome = FileRead::Outcome::Failed;
        // A folder cannot be opened as a file at all.
        const DWORD attributes = GetFileAttributesW(files_internal::WideName(path).c_str());
        result.reason =
            attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                ? kNotARegularFile
                : SystemReason(error);
        return result;
    }
    result.outcome = FileRead::Outcome::Failed;
    // Pipes and consoles can be opened by name too, so a valid handle does not prove a disk file.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        result.reason = kNotARegularFile;
        CloseHandle(file);
        return result;
    }
    char buffer[16384];
    while (true) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            result.reason = SystemReason(GetLastError());
            result.bytes.clear();
            CloseHandle(file);
            return result;
        }
        // A successful read of zero bytes is the end; an empty file therefore gives Read with
        // empty bytes.
        if (got == 0) {
            break;
        }
        result.bytes.append(buffer, got);
    }
    CloseHandle(file);
    result.outcome = FileRead::Outcome::Read;
    return result;
}

}  // namespace youbi
