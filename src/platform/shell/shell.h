// The shell's side of the information window's links: open a target with its default action
// and show a file's properties. The platform's shell sits behind `Shell`, which tests replace
// with one that records what would be opened.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace youbi {

struct ShellOpenRequest {
    std::string target;      // a path, a folder, a web address or a mail link
    std::string parameters;  // always empty from the program's own callers
    std::string directory;   // the directory part of the target, the working folder
    bool operator==(const ShellOpenRequest&) const = default;
};

class Shell {
  public:
    virtual ~Shell() = default;
    // Hands the request to the default action. Reports nothing; may throw.
    virtual void Open(const ShellOpenRequest& request) = 0;
    // Shows the file's property sheet where the desktop has one. May throw ShellError with
    // the shell's reason when the shell refuses it.
    virtual void ShowProperties(const std::string& filePath) = 0;
};

// The desktop's shell, with `owner` (the main window; may be null) as the parent of what it
// shows.
std::unique_ptr<Shell> MakePlatformShell(QWidget* owner);

// Opens `target` with its default action. Whatever goes wrong on the way is dropped: a link
// that cannot be opened shows nothing, and an empty target opens nothing at all.
void ShellOpen(Shell& shell, const std::string& target, const std::string& parameters);

#ifdef _WIN32
// The Windows shell without Qt, with `ownerWindow` (an HWND, asked at each call; null for
// none) as the parent of what it shows.
std::unique_ptr<Shell> MakeWindowsShell(std::function<void*()> ownerWindow);

// Defined beside the COM apartment that the program joins from start to end; whatever refers
// to it makes the linker keep the apartment.
extern const bool ComApartmentJoined;
#endif

// Shows the file's property sheet; nothing when the desktop cannot.
void ShowFileProperties(Shell& shell, const std::string& filePath);

// Shows the file's property sheet; a shell that refuses it (Wine's has no sheet and answers
// error 87) throws ShellError with its reason, for the window to say.
void ShowFilePropertiesOrSay(Shell& shell, const std::string& filePath);

}  // namespace youbi
