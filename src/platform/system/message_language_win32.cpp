#include <windows.h>

#include "platform/system/message_language.h"

namespace youbi {

bool UserMessagesAreJapanese() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
}

}  // namespace youbi
