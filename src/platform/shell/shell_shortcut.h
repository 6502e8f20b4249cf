// Shortcuts to the program. Windows: a shell link "<name>.lnk". Linux: a freedesktop launcher
// "<name>.desktop", made executable so that desktops that ask for it trust the launcher.
#pragma once

#include <stdexcept>
#include <string>

namespace youbi {

// A shortcut that could not be made; the message is the system's reason.
class ShellError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The argument every shortcut passes; the program takes no arguments and ignores it.
inline constexpr const char* kShortcutArgument = "/starup";

#ifdef _WIN32
inline constexpr const char* kShortcutExtension = ".lnk";
#else
inline constexpr const char* kShortcutExtension = ".desktop";
#endif

// "<folder without trailing delimiter><delimiter><link name><extension>".
std::string ShortcutPath(const std::string& folder, const std::string& linkName);

// Writes a shortcut to `target` (arguments "/starup", working folder the folder of `target`)
// into `folder`, given with or without trailing delimiter, as `linkName` + extension, over an
// older shortcut of that name. A missing folder is created. Throws ShellError when the folder
// is unknown (empty) or the shortcut cannot be written; on Linux the launcher is then left as
// it was, never half written.
void CreateShortcut(const std::string& target, const std::string& folder,
                    const std::string& linkName);

}  // namespace youbi
