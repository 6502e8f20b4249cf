/*
 * Joins folder, link name and extension; one final delimiter on the folder is dropped first so
 * that it is not doubled.
 */
#include "path_rules.h"
#include "shell_shortcut.h"

namespace youbi {

std::string ShortcutPath(const std::string& folder, const std::string& linkName) {
    return WithoutTrailingDelimiter(folder) + NativePathSyntax.delimiter + linkName +
           ShortcutExtension;
}

}  // namespace youbi
