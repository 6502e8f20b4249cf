/*
 * Decides whether a display can be expected from the lookup and the arguments it is handed; any
 * one sign is enough, and the message is built only when all are absent.
 */
#include "app/display_check.h"

#include <string_view>

namespace youbi {
namespace {

// A variable set to the empty string counts as unset.
bool IsSet(const DisplayCheckInput& input, const char* name) {
    const char* value = input.variable(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::optional<std::string> MissingDisplayMessage(const DisplayCheckInput& input) {
    if (IsSet(input, "DISPLAY") || IsSet(input, "WAYLAND_DISPLAY") ||
        IsSet(input, "QT_QPA_PLATFORM")) {
        return std::nullopt;
    }
    for (const char* argument : input.arguments) {
        // A null argument becomes an empty view, since building a string_view from a null pointer
        // is undefined.
        const std::string_view text = argument == nullptr ? std::string_view() : argument;
        if (text == "-platform" || text == "--platform" || text.starts_with("-platform=") ||
            text.starts_with("--platform=")) {
            return std::nullopt;
        }
    }
    if (input.japanese) {
        return "youbi: グラフィカルなディスプレイが見つかりません（DISPLAY も WAYLAND_DISPLAY も"
               "設定されていません）。youbi-format はディスプレイなしで使えます。";
    }
    return "youbi: no graphical display was found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
           "youbi-format works without one.";
}

}  // namespace youbi
