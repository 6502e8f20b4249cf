#include "platform/system/message_language.h"

namespace youbi {

bool IsJapaneseLocaleName(std::string_view localeName) {
    if (!localeName.starts_with("ja")) {
        return false;
    }
    return localeName.size() == 2 || localeName[2] == '_' || localeName[2] == '.' ||
           localeName[2] == '@' || localeName[2] == '-';
}

}  // namespace youbi
