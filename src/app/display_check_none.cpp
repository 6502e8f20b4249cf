/*
 * Gives every call the empty answer, so start-up goes on.
 */
#include "app/display_check.h"

namespace youbi {

std::optional<std::string> MissingDisplayMessage(int, char**) {
    return std::nullopt;
}

}  // namespace youbi
