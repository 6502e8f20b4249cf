#include "platform/shell/internal/system_message_win32.h"

#include <cstdio>

#include "text/wide_text_win32.h"

namespace youbi {

std::string SystemMessage(HRESULT code) {
    wchar_t* buffer = nullptr;
    const DWORD size = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string message = size > 0 && buffer != nullptr ? Utf8FromWide({buffer, size}) : "";
    ::LocalFree(buffer);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.')) {
        message.pop_back();
    }
    char number[16] = {};
    std::snprintf(number, sizeof number, "0x%08lX", static_cast<unsigned long>(code));
    return message.empty() ? std::string("error ") + number : message + " (" + number + ")";
}

}  // namespace youbi
