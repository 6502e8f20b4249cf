/*
 * Converts paths for the wide Windows calls and turns error codes into text that is never empty.
 */
#include "platform/files/internal/windows_text.h"

#include "text/wide_text_win32.h"

namespace youbi::files_internal {

std::wstring WideName(const std::string& text) {
    return WideFromUtf8(text);
}

std::string SystemReason(DWORD code) {
    wchar_t* buffer = nullptr;
    // The system allocates the buffer and stores its address through the cast pointer, so it must
    // be released with LocalFree.
    const DWORD size = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string reason;
    if (size > 0 && buffer != nullptr) {
        reason = Utf8FromWide(std::wstring_view(buffer, size));
        // System messages usually end in "\r\n", which would break a sentence quoting them.
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) {
            reason.pop_back();
        }
    }
    LocalFree(buffer);
    return reason.empty() ? "Error " + std::to_string(static_cast<unsigned long>(code)) : reason;
}

}  // namespace youbi::files_internal
