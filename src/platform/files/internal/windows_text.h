// UTF-8 paths to the UTF-16 names Windows takes, and the system's text for an error code.
// Internal to platform/files; Windows only.
#pragma once

#include <windows.h>

#include <string>

namespace youbi::files_internal {

std::wstring WideName(const std::string& utf8);
std::string SystemReason(DWORD code);

}  // namespace youbi::files_internal
