// The Windows shell behind `Shell`, without Qt: ShellExecuteW for opening and the
// "properties" verb for the property sheet. The owner window comes as a handle.
#pragma once

#include <functional>
#include <string>

#include "platform/shell/shell.h"

namespace youbi {

// ShellExecuteW(owner, default verb, target, parameters, directory, SW_SHOW): above 32 when
// the shell took the request, else the shell's error code (2 file not found, 3 path not
// found, 31 no application for the type).
long long ShellExecuteOpen(const ShellOpenRequest& request, void* ownerWindow);

// ShellExecuteExW with the "properties" verb and no UI of the shell's own; 0 when the sheet
// was asked for, else the system's error code.
unsigned long ShellExecuteProperties(const std::string& filePath, void* ownerWindow);

class WindowsShell final : public Shell {
  public:
    // ownerWindow: the HWND of the window the shell's windows belong to, asked at each call
    // (the window may not exist yet when the shell is made); empty for none.
    explicit WindowsShell(std::function<void*()> ownerWindow = {});

    void Open(const ShellOpenRequest& request) override;
    void ShowProperties(const std::string& filePath) override;

  private:
    void* Owner() const;

    std::function<void*()> ownerWindow_;
};

}  // namespace youbi
