#include <windows.h>

#include "forms/lower_case.h"

namespace youbi {

char32_t SimpleLowerCase(char32_t code) {
    // CharLowerBuffW maps UTF-16 units; a character beyond the BMP it maps as its pair.
    wchar_t units[2];
    DWORD count = 1;
    if (code < 0x10000) {
        units[0] = static_cast<wchar_t>(code);
    } else {
        const char32_t offset = code - 0x10000;
        units[0] = static_cast<wchar_t>(0xD800 + (offset >> 10));
        units[1] = static_cast<wchar_t>(0xDC00 + (offset & 0x3FF));
        count = 2;
    }
    CharLowerBuffW(units, count);
    if (count == 1) {
        return units[0];
    }
    return 0x10000 + ((static_cast<char32_t>(units[0]) - 0xD800) << 10) +
           (static_cast<char32_t>(units[1]) - 0xDC00);
}

}  // namespace youbi
