/*
 * Converts in two steps, from the code page to UTF-16 and from there to UTF-8.
 */
#include <windows.h>

#include <climits>
#include <string>

#include "cli/cp932_text.h"
#include "text/wide_text_win32.h"

namespace youbi {

bool Cp932ToUtf8(std::string_view bytes, std::string& out) {
    out.clear();
    // MultiByteToWideChar fails on a length of 0, so empty text, which is valid, is answered
    // first.
    if (bytes.empty()) {
        return true;
    }
    if (bytes.size() > INT_MAX) {
        return false;
    }
    constexpr UINT kCodePage932 = 932;
    // This call only measures; the flag makes it fail on invalid bytes instead of replacing them.
    const int size = ::MultiByteToWideChar(kCodePage932, MB_ERR_INVALID_CHARS, bytes.data(),
                                           static_cast<int>(bytes.size()), nullptr, 0);
    if (size <= 0) {
        return false;
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(kCodePage932, MB_ERR_INVALID_CHARS, bytes.data(),
                          static_cast<int>(bytes.size()), wide.data(), size);
    out = Utf8FromWide(wide);
    return true;
}

}  // namespace youbi
