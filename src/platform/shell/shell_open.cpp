#include "platform/shell/shell.h"
#include "platform/system/path_rules.h"

namespace youbi {

void ShellOpen(Shell& shell, const std::string& target, const std::string& parameters) {
    if (target.empty()) {
        return;  // a folder the desktop does not have
    }
    try {
        shell.Open({target, parameters, DirectoryPart(target)});
    } catch (...) {
        // A link is a convenience; the window has no way to say more than the desktop does.
    }
}

void ShowFileProperties(Shell& shell, const std::string& filePath) {
    try {
        shell.ShowProperties(filePath);
    } catch (...) {
        // As with ShellOpen: the properties sheet either appears or nothing does.
    }
}

void ShowFilePropertiesOrSay(Shell& shell, const std::string& filePath) {
    shell.ShowProperties(filePath);
}

}  // namespace youbi
