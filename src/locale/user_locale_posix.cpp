/*
 * Finds the user's locale name in the environment, through one lookup that serves both functions.
 */
#include "locale/user_locale.h"

#include <cstdlib>

namespace youbi {

std::string UserLocaleName() {
    return UserLocaleSetting().name;
}

LocaleSetting UserLocaleSetting() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            // Copies both texts, so later environment changes cannot alter them.
            return {variable, value};
        }
    }
    return {"", "C"};
}

}  // namespace youbi
