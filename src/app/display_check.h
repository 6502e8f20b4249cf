// Whether the window can be shown at all: on a desktop that runs X11 or Wayland the program
// needs one of their displays, and without one Qt aborts with advice to reinstall. The
// program checks first and says in one line what is missing.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace youbi {

// What the check reads: an environment variable's value (null when unset) and the program's
// arguments (argv[1..]).
struct DisplayCheckInput {
    std::function<const char*(const char*)> variable;
    std::span<const char* const> arguments;
    bool japanese = false;
};

// Empty when a display is there (DISPLAY or WAYLAND_DISPLAY set) or the user chose a Qt
// platform (QT_QPA_PLATFORM, -platform); otherwise the line to print on standard error, which
// says that no graphical display was found and that youbi-format works without one.
std::optional<std::string> MissingDisplayMessage(const DisplayCheckInput& input);

// MissingDisplayMessage for the running program on a desktop that uses X11 or Wayland;
// always empty elsewhere (Windows has its desktop).
std::optional<std::string> MissingDisplayMessage(int argc, char** argv);

}  // namespace youbi
