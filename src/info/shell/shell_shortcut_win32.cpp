#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include <string>

#include "info/shell/shell_shortcut.h"
#include "info/shell/shell_texts.h"
#include "info/shell/shell_win32_text.h"
#include "info/system/path_rules.h"

namespace youbi {

namespace {

std::string SystemMessage(HRESULT code) {
    wchar_t* buffer = nullptr;
    const DWORD size = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string message;
    if (size > 0 && buffer != nullptr) {
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(size), nullptr,
                                              0, nullptr, nullptr);
        message.resize(static_cast<std::size_t>(bytes));
        WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(size), message.data(), bytes,
                            nullptr, nullptr);
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
            message.pop_back();
        }
    }
    LocalFree(buffer);
    return message.empty() ? "Error " + std::to_string(static_cast<unsigned long>(code)) : message;
}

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
    T** Out() { return &pointer_; }
    void** OutVoid() { return reinterpret_cast<void**>(&pointer_); }
    T* operator->() const { return pointer_; }

  private:
    T* pointer_ = nullptr;
};

void ThrowIfFailed(HRESULT code) {
    if (FAILED(code)) {
        throw ShellError(SystemMessage(code));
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
    // The desktop always exists; Startup and SendTo may have been removed.
    const int created = SHCreateDirectoryExW(nullptr, WideFromUtf8(folder).c_str(), nullptr);
    if (created != ERROR_SUCCESS && created != ERROR_ALREADY_EXISTS &&
        created != ERROR_FILE_EXISTS) {
        throw ShellError(SystemMessage(HRESULT_FROM_WIN32(static_cast<DWORD>(created))));
    }
    ComPtr<IUnknown> object;
    ThrowIfFailed(CoCreateInstance(CLSID_ShellLink, nullptr,
                                   CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                                   object.OutVoid()));
    ComPtr<IShellLinkW> link;
    ThrowIfFailed(object->QueryInterface(IID_IShellLinkW, link.OutVoid()));
    ComPtr<IPersistFile> file;
    ThrowIfFailed(object->QueryInterface(IID_IPersistFile, file.OutVoid()));

    link->SetArguments(WideFromUtf8(kShortcutArgument).c_str());
    link->SetPath(WideFromUtf8(target).c_str());
    link->SetWorkingDirectory(WideFromUtf8(FolderOfFile(target)).c_str());

    ThrowIfFailed(file->Save(WideFromUtf8(ShortcutPath(folder, linkName)).c_str(), FALSE));
}

}  // namespace youbi
