#include <windows.h>

#include <string>

#include "platform/files/atomic_file.h"
#include "platform/files/internal/windows_text.h"

namespace youbi {
namespace {

using files_internal::SystemReason;
using files_internal::WideName;

// The temporary file until it has replaced the destination: deleted on every other way out.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::wstring& destination) : name_(destination + L".tmp") {
        for (int attempt = 0; attempt < 100; ++attempt) {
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
        if (handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
        if (!moved_ && error_ == 0) {
            DeleteFileW(name_.c_str());
        }
    }

    DWORD OpenError() const { return error_; }
    HANDLE Handle() const { return handle_; }
    const std::wstring& Name() const { return name_; }
    DWORD Close() {
        const BOOL closed = CloseHandle(handle_);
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

void WriteFileAtomically(const std::string& path, std::string_view content, unsigned /*mode*/) {
    const std::wstring destination = WideName(path);
    TemporaryFile file(destination);
    if (file.OpenError() != 0) {
        throw FileWriteError(path, SystemReason(file.OpenError()));
    }
    while (!content.empty()) {
        const DWORD chunk =
            content.size() > 1u << 30 ? 1u << 30 : static_cast<DWORD>(content.size());
        DWORD written = 0;
        if (!WriteFile(file.Handle(), content.data(), chunk, &written, nullptr)) {
            throw FileWriteError(path, SystemReason(GetLastError()));
        }
        if (written == 0) {
            throw FileWriteError(path, SystemReason(ERROR_WRITE_FAULT));
        }
        content.remove_prefix(written);
    }
    if (!FlushFileBuffers(file.Handle())) {
        throw FileWriteError(path, SystemReason(GetLastError()));
    }
    if (const DWORD error = file.Close(); error != 0) {
        throw FileWriteError(path, SystemReason(error));
    }
    if (!MoveFileExW(file.Name().c_str(), destination.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        throw FileWriteError(path, SystemReason(GetLastError()));
    }
    file.Moved();
}

}  // namespace youbi
