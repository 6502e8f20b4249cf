// Whether the window can be shown at all: on a desktop that runs X11 or Wayland the program
// needs one of their displays, and without one Qt aborts with advice to reinstall. The
// program checks first and says in one line what is missing.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "app/startup/display_address.h"

namespace youbi {

// What the check reads: an environment variable's value (null when unset), the program's
// arguments (argv[1..]), and whether a display's socket takes a connection.
struct DisplayCheckInput {
    std::function<const char*(const char*)> variable;
    std::span<const char* const> arguments;
    std::function<bool(const DisplaySocket&)> reaches;
    bool japanese = false;
};

// Empty when a display is there (DISPLAY or WAYLAND_DISPLAY names one whose socket takes a
// connection, the way the toolkit would try them) or the user chose a Qt platform
// (QT_QPA_PLATFORM, -platform); otherwise the line to print on standard error, which says
// that no graphical display was found, or which one could not be reached, and that
// youbi-format works without one.
std::optional<std::string> MissingDisplayMessage(const DisplayCheckInput& input);

// Whether the socket takes a connection now (a TCP one within a second).
bool ReachesDisplaySocket(const DisplaySocket& socket);

// MissingDisplayMessage for the running program on a desktop that uses X11 or Wayland;
// always empty elsewhere (Windows has its desktop).
std::optional<std::string> MissingDisplayMessage(int argc, char** argv);

}  // namespace youbi
