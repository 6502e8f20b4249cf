/*
 * Stands in where no X11 or Wayland display is needed: every socket counts as reached and no
 * message is given.
 */
#include "app/startup/display_check.h"

namespace youbi {

bool ReachesDisplaySocket(const DisplaySocket&) {
    return true;
}

std::optional<std::string> MissingDisplayMessage(int, char**) {
    return std::nullopt;
}

}  // namespace youbi
