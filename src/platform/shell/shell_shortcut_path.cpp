/*
 * Joins folder and link name, dropping a trailing delimiter first so both spellings give one path.
 */
#include "platform/shell/shell_shortcut.h"
#include "platform/system/path_rules.h"

namespace youbi {

std::string ShortcutPath(const std::string& folder, const std::string& linkName) {
    return WithoutTrailingDelimiter(folder) + kNativePathSyntax.delimiter + linkName +
           kShortcutExtension;
}

}  // namespace youbi
