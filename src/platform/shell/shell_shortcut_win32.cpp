// The shell link is written by the shell's own object (IShellLinkW, saved through
// IPersistFile) to a temporary name beside the destination, flushed, and moved over the
// destination in one step, so that a failure at any point leaves the older shortcut, or
// none, but never half a file.
#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

#include "platform/shell/internal/system_message_win32.h"
#include "platform/shell/shell_shortcut.h"
#include "platform/shell/shell_texts.h"
#include "platform/system/path_rules.h"
#include "text/wide_text_win32.h"

namespace youbi {

namespace {

// The shortcut at `path` could not be written, for the system's reason `code`.
[[noreturn]] void FailWriting(const std::string& path, HRESULT code) {
    throw ShellError(
        ShellMessageText(ShellMessage::CannotWriteShortcut, path, SystemMessage(code)));
}

HRESULT LastError() {
    return HRESULT_FROM_WIN32(::GetLastError());
}

// COM for the calling thread, for as long as the shortcut is made. A thread that already
// sits in an apartment keeps it: the shell link object works in either kind.
class ComScope {
  public:
    explicit ComScope(const std::string& path) {
        const HRESULT result = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (result == RPC_E_CHANGED_MODE) {
            return;
        }
        if (FAILED(result)) {
            FailWriting(path, result);
        }
        joined_ = true;
    }
    ~ComScope() {
        if (joined_) {
            ::CoUninitialize();
        }
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

  private:
    bool joined_ = false;
};

// Releases on every way out, the error ones included.
template <typename T>
class ComPtr {
  public:
    ComPtr() = default;
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ~ComPtr() {
        if (pointer_ != nullptr) {
            pointer_->Release();
        }
    }
    void** OutVoid() { return reinterpret_cast<void**>(&pointer_); }
    T* operator->() const { return pointer_; }

  private:
    T* pointer_ = nullptr;
};

void Check(HRESULT code, const std::string& path) {
    if (FAILED(code)) {
        FailWriting(path, code);
    }
}

// Removes the temporary file on every way out unless it has been moved into place.
class TemporaryFile {
  public:
    explicit TemporaryFile(std::wstring path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!path_.empty()) {
            ::DeleteFileW(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::wstring& Path() const { return path_; }
    void Release() { path_.clear(); }

  private:
    std::wstring path_;
};

void FlushToDisk(const std::wstring& path, const std::string& shownPath) {
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        FailWriting(shownPath, LastError());
    }
    const bool flushed = ::FlushFileBuffers(file) != FALSE;
    const HRESULT error = flushed ? S_OK : LastError();
    ::CloseHandle(file);
    if (!flushed) {
        FailWriting(shownPath, error);
    }
}

}  // namespace

void CreateShortcut(const std::string& target, const std::string& folder,
                    const std::string& linkName) {
    if (target.empty()) {
        throw ShellError(ShellMessageText(ShellMessage::ProgramPathUnknown));
    }
    if (folder.empty()) {
        throw ShellError(ShellMessageText(ShellMessage::NoShortcutFolder));
    }
    const std::string folderPath = WithoutTrailingDelimiter(folder);
    // The desktop always exists; Startup and SendTo may have been removed.
    const int created = ::SHCreateDirectoryExW(nullptr, WideFromUtf8(folderPath).c_str(), nullptr);
    if (created != ERROR_SUCCESS && created != ERROR_ALREADY_EXISTS &&
        created != ERROR_FILE_EXISTS) {
        throw ShellError(ShellMessageText(ShellMessage::CannotCreateFolder, folderPath));
    }
    const std::string path = ShortcutPath(folder, linkName);
    const std::wstring widePath = WideFromUtf8(path);

    const ComScope com(path);
    ComPtr<IShellLinkW> link;
    Check(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                             link.OutVoid()),
          path);
    ComPtr<IPersistFile> file;
    Check(link->QueryInterface(IID_IPersistFile, file.OutVoid()), path);
    Check(link->SetPath(WideFromUtf8(target).c_str()), path);
    Check(link->SetArguments(WideFromUtf8(kShortcutArgument).c_str()), path);
    Check(link->SetWorkingDirectory(WideFromUtf8(FolderOfFile(target)).c_str()), path);

    // Beside the destination, so that the move stays on one volume.
    TemporaryFile temporary(widePath + L"." + std::to_wstring(::GetCurrentProcessId()) + L".tmp");
    Check(file->Save(temporary.Path().c_str(), TRUE), path);
    FlushToDisk(temporary.Path(), path);
    if (!::MoveFileExW(temporary.Path().c_str(), widePath.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        FailWriting(path, LastError());
    }
    temporary.Release();
}

}  // namespace youbi
