// The system's text for an error code, as the shell's messages quote it.
#pragma once

#include <windows.h>

#include <string>

namespace youbi {

// "<the system's text> (0x80070057)", or "error 0x…" when the system has no text for it.
std::string SystemMessage(HRESULT code);

}  // namespace youbi
