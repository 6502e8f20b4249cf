#include "platform/shell/internal/shell_win32.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/shell/internal/shell_target.h"
#include "platform/shell/internal/system_message_win32.h"
#include "platform/shell/shell_shortcut.h"
#include "platform/shell/shell_texts.h"
#include "text/wide_text_win32.h"

namespace youbi {

long long ShellExecuteOpen(const ShellOpenRequest& request, void* ownerWindow) {
    const std::wstring target = WideFromUtf8(request.target);
    const std::wstring parameters = WideFromUtf8(request.parameters);
    // An address has no working folder; the text before its "/" ("https:") names none.
    const std::wstring directory =
        HasUrlScheme(request.target) ? std::wstring() : WideFromUtf8(request.directory);
    const HINSTANCE result =
        ::ShellExecuteW(static_cast<HWND>(ownerWindow), nullptr, target.c_str(),
                        parameters.empty() ? nullptr : parameters.c_str(),
                        directory.empty() ? nullptr : directory.c_str(), SW_SHOW);
    return static_cast<long long>(reinterpret_cast<INT_PTR>(result));
}

unsigned long ShellExecuteProperties(const std::string& filePath, void* ownerWindow) {
    const std::wstring file = WideFromUtf8(filePath);
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof(info);
    // No UI of the shell's own: a file without a property sheet shows nothing.
    info.fMask = SEE_MASK_INVOKEIDLIST | SEE_MASK_FLAG_NO_UI;
    info.hwnd = static_cast<HWND>(ownerWindow);
    info.lpVerb = L"properties";
    info.lpFile = file.c_str();
    info.nShow = SW_SHOW;
    return ::ShellExecuteExW(&info) ? 0 : ::GetLastError();
}

WindowsShell::WindowsShell(std::function<void*()> ownerWindow)
    : ownerWindow_(std::move(ownerWindow)) {}

void* WindowsShell::Owner() const {
    return ownerWindow_ ? ownerWindow_() : nullptr;
}

void WindowsShell::Open(const ShellOpenRequest& request) {
    ShellExecuteOpen(request, Owner());
}

void WindowsShell::ShowProperties(const std::string& filePath) {
    if (const unsigned long error = ShellExecuteProperties(filePath, Owner()); error != 0) {
        throw ShellError(ShellMessageText(ShellMessage::CannotShowProperties, filePath,
                                          SystemMessage(HRESULT_FROM_WIN32(error))));
    }
}

std::unique_ptr<Shell> MakeWindowsShell(std::function<void*()> ownerWindow) {
    return std::make_unique<WindowsShell>(std::move(ownerWindow));
}

}  // namespace youbi
