// The freedesktop launcher that stands in for a Windows shortcut: a "[Desktop Entry]" of type
// Application that starts the executable with the argument "/starup" in the executable's
// folder. Everything here is text; writing the file is shell_shortcut's business.
#pragma once

#include <string>
#include <string_view>

namespace youbi {

struct DesktopLauncher {
    std::string name;              // shown under the icon
    std::string executable;        // absolute path of the program
    std::string argument;          // the one argument the launcher passes
    std::string workingDirectory;  // empty: no Path key
    std::string icon;              // empty: no Icon key
};

// Escapes a value of type string: backslash, newline, tab and carriage return become "\\",
// "\n", "\t" and "\r", and a leading blank "\s", so the value stays on its line and reads back
// unchanged.
std::string DesktopStringEscape(std::string_view value);

// One argument of an Exec line before the string escaping: always inside double quotes, with
// '"', '`', '$' and '\' preceded by a backslash, and "%" doubled so that no file name can
// become a field code such as %f or %u.
std::string DesktopExecArgument(std::string_view argument);

// The Exec value as it stands in the file: the quoted executable and argument, string-escaped.
std::string DesktopExecValue(std::string_view executable, std::string_view argument);

// The whole file, one key per line, ending in a newline.
std::string DesktopLauncherText(const DesktopLauncher& launcher);

}  // namespace youbi
