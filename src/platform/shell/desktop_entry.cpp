/*
 * Builds the launcher file's text from its fields. Each variable value passes through the string
 * escaping, which keeps it on one line; the Exec value is first quoted argument by argument.
 * Optional keys are left out when their field is empty.
 */
#include "platform/shell/desktop_entry.h"

namespace youbi {

std::string DesktopStringEscape(std::string_view value) {
    std::string escaped;
    escaped.reserve(value.size());
    // Readers drop blanks after "=", so a leading one must be written as an escape.
    if (!value.empty() && value.front() == ' ') {
        // Only the first blank needs this: two blanks and "a" become "\s", one blank and "a".
        escaped += "\\s";
        value.remove_prefix(1);
    }
    for (const char c : value) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string DesktopExecArgument(std::string_view argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        switch (c) {
            case '"':
            case '`':
            case '$':
            case '\\':
                quoted += '\\';
                quoted += c;
                break;
            case '%':
                quoted += "%%";
                break;
            default:
                quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

// The order matters because a reader undoes the string escaping first and the quoting second. A
// "$" in a path becomes "\$" by quoting and "\\$" in the file; a single backslash ends up as four.
// The blank between the arguments stays outside the quotes, so it separates them.
std::string DesktopExecValue(std::string_view executable, std::string_view argument) {
    return DesktopStringEscape(DesktopExecArgument(executable) + " " +
                               DesktopExecArgument(argument));
}

std::string DesktopLauncherText(const DesktopLauncher& launcher) {
    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Version=1.5\n";
    text += "Name=" + DesktopStringEscape(launcher.name) + "\n";
    text += "Exec=" + DesktopExecValue(launcher.executable, launcher.argument) + "\n";
    if (!launcher.workingDirectory.empty()) {
        text += "Path=" + DesktopStringEscape(launcher.workingDirectory) + "\n";
    }
    if (!launcher.icon.empty()) {
        text += "Icon=" + DesktopStringEscape(launcher.icon) + "\n";
    }
    text += "Terminal=false\n";
    return text;
}

}  // namespace youbi
