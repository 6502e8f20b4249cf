// The locale items come before <windows.h>, whose macros share their names.
#include "cli/locale_choice.h"

#include <windows.h>

#include "locale/windows_locale_name.h"

namespace youbi {

std::string ClosestKnownLocale(std::string_view name) {
    const std::string windowsName = WindowsLocaleName(name).name;
    std::wstring wide(windowsName.begin(), windowsName.end());  // locale names are ASCII
    wchar_t resolved[LOCALE_NAME_MAX_LENGTH] = {};
    const int length = ::ResolveLocaleName(wide.c_str(), resolved, LOCALE_NAME_MAX_LENGTH);
    std::string closest;
    for (int i = 0; i + 1 < length; ++i) {
        closest += resolved[i] < 0x80 ? static_cast<char>(resolved[i]) : '?';
    }
    return !closest.empty() && ::IsValidLocaleName(resolved) ? closest : std::string();
}

}  // namespace youbi
