#include <windows.h>

#include "locale/user_locale.h"

namespace youbi {

std::string UserLocaleName() {
    // The user's regional format, which Windows keeps apart from the display language.
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const int length = ::GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    if (length <= 1) {
        return "C";
    }
    std::string text;
    // Locale names are ASCII ("ja-JP", "sr-Latn-RS").
    for (int i = 0; i + 1 < length; ++i) {
        text += name[i] < 0x80 ? static_cast<char>(name[i]) : '?';
    }
    return text;
}

LocaleSetting UserLocaleSetting() {
    // The system's setting is no variable of the environment.
    return {"", UserLocaleName()};
}

}  // namespace youbi
