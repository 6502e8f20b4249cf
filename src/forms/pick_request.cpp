#include "forms/pick_request.h"

namespace youbi {

bool AsksForPick(std::span<const std::string_view> arguments) {
    for (const std::string_view argument : arguments) {
        if (argument == "--pick") {
            return true;
        }
    }
    return false;
}

std::string PickServerName(std::string_view user, std::string_view display) {
    std::string name = "youbi-pick";
    for (const std::string_view part : {user, display}) {
        name += '-';
        // Anything else (the colon and the dot of ":0.0", a slash of a socket path) becomes
        // an underscore, so that the name is no path and no two users' names meet.
        for (const char c : part) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                               (c >= '0' && c <= '9') || c == '-';
            name += plain ? c : '_';
        }
    }
    return name;
}

}  // namespace youbi
