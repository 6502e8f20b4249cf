/*
 * Compares only the primary language of the user's interface, ignoring the sublanguage.
 */
#include <windows.h>

#include "info/system/message_language.h"

namespace youbi {

bool UserMessagesAreJapanese() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
}

}  // namespace youbi
