// The separators of the user's locale on Windows: the thread locale, as the rest of the
// program reads it.

#include <windows.h>

#include "platform/system/internal/format_kb.h"

namespace youbi {
namespace {

std::string LocaleText(LCTYPE item) {
    wchar_t buffer[16] = {};
    const int length = ::GetLocaleInfoW(::GetThreadLocale(), item, buffer, 16);
    if (length <= 1) {
        return std::string();
    }
    char utf8[64] = {};
    const int written =
        ::WideCharToMultiByte(CP_UTF8, 0, buffer, length - 1, utf8, sizeof utf8, nullptr, nullptr);
    return written > 0 ? std::string(utf8, static_cast<std::size_t>(written)) : std::string();
}

}  // namespace

NumberSeparators UserNumberSeparators() {
    NumberSeparators separators;
    separators.thousands = LocaleText(LOCALE_STHOUSAND);
    if (std::string decimal = LocaleText(LOCALE_SDECIMAL); !decimal.empty()) {
        separators.decimal = decimal;
    }
    return separators;
}

}  // namespace youbi
