#include <windows.h>

#include <shellapi.h>

#include <QPointer>
#include <QWidget>

#include "info/shell/shell.h"
#include "info/shell/shell_win32_text.h"

namespace youbi {

std::wstring WideFromUtf8(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

namespace {

class WindowsShell final : public Shell {
  public:
    explicit WindowsShell(QWidget* owner) : owner_(owner) {}

    void Open(const ShellOpenRequest& request) override {
        const std::wstring target = WideFromUtf8(request.target);
        const std::wstring parameters = WideFromUtf8(request.parameters);
        const std::wstring directory = WideFromUtf8(request.directory);
        ShellExecuteW(OwnerHandle(), nullptr, target.c_str(), parameters.c_str(), directory.c_str(),
                      SW_SHOW);
    }

    void ShowProperties(const std::string& filePath) override {
        const std::wstring file = WideFromUtf8(filePath);
        SHELLEXECUTEINFOW info = {};
        info.cbSize = sizeof(info);
        // No UI of the shell's own: a file without a property sheet shows nothing.
        info.fMask = SEE_MASK_INVOKEIDLIST | SEE_MASK_FLAG_NO_UI;
        info.hwnd = OwnerHandle();
        info.lpVerb = L"properties";
        info.lpFile = file.c_str();
        ShellExecuteExW(&info);
    }

  private:
    HWND OwnerHandle() const { return owner_ ? reinterpret_cast<HWND>(owner_->winId()) : nullptr; }

    QPointer<QWidget> owner_;
};

}  // namespace

std::unique_ptr<Shell> MakePlatformShell(QWidget* owner) {
    return std::make_unique<WindowsShell>(owner);
}

}  // namespace youbi
