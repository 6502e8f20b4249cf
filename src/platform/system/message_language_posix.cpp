#include <cstdlib>

#include "platform/system/message_language.h"

namespace youbi {

bool UserMessagesAreJapanese() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return IsJapaneseLocaleName(value);
        }
    }
    return false;
}

}  // namespace youbi
