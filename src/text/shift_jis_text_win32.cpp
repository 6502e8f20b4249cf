/*
 * Converts code page 932 to UTF-8 by way of UTF-16. Each of the two steps calls its Windows
 * function twice, first without a buffer to learn the length, then to fill a string of that size.
 */
#include <windows.h>

#include "text/shift_jis_text.h"

namespace youbi {

std::optional<std::string> ShiftJisToUtf8(std::string_view bytes) {
    // MultiByteToWideChar fails on a length of zero, so empty input would otherwise pass for
    // invalid.
    if (bytes.empty()) {
        return std::string();
    }
    constexpr UINT kShiftJisCodePage = 932;
    const int size = static_cast<int>(bytes.size());
    const int wideLength = MultiByteToWideChar(kShiftJisCodePage, MB_ERR_INVALID_CHARS,
                                               bytes.data(), size, nullptr, 0);
    if (wideLength <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(kShiftJisCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(),
                        wideLength);
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, out.data(), length, nullptr, nullptr);
    return out;
}

}  // namespace youbi
