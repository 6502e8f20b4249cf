/*
 * Decides whether to stop the start with a message, using only the functions and values in its
 * input. A chosen Qt platform ends the check first; then, if a display variable is set, its
 * sockets are tried, Wayland before X, and the first that connects ends the check. Each display
 * that fails is added to a list that goes into the message.
 */
#include "app/startup/display_check.h"

#include <string_view>

namespace youbi {
namespace {

// A variable set to the empty string counts as unset.
bool IsSet(const DisplayCheckInput& input, const char* name) {
    const char* value = input.variable(name);
    return value != nullptr && *value != '\0';
}

std::string_view Value(const DisplayCheckInput& input, const char* name) {
    const char* value = input.variable(name);
    return value != nullptr ? value : "";
}

bool Reaches(const DisplayCheckInput& input, const std::vector<DisplaySocket>& sockets) {
    for (const DisplaySocket& socket : sockets) {
        if (input.reaches(socket)) {
            return true;
        }
    }
    return false;
}

// "DISPLAY=:77" for the message; only the name when the value holds what a terminal would
// not show as it is.
std::string Named(const DisplayCheckInput& input, const char* name) {
    const std::string_view value = Value(input, name);
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        // The upper bound also catches every byte of a non-ASCII UTF-8 character.
        if (byte < 0x20 || byte >= 0x7f) {
            return name;
        }
    }
    return std::string(name) + "=" + std::string(value);
}

// The displays the toolkit would try, none of which takes a connection; empty when one does
// or when one is left for the toolkit to reach (a remote X host).
std::string UnreachableDisplays(const DisplayCheckInput& input) {
    std::string tried;
    // A Wayland session type is enough to try the default socket name, even when WAYLAND_DISPLAY
    // is unset.
    const bool wayland =
        IsSet(input, "WAYLAND_DISPLAY") || Value(input, "XDG_SESSION_TYPE") == "wayland";
    if (wayland) {
        const auto socket =
            WaylandSocketOf(Value(input, "WAYLAND_DISPLAY"), Value(input, "XDG_RUNTIME_DIR"));
        // No socket comes back when the name is relative and the runtime folder is empty; the
        // display then counts as unreachable.
        if (socket && input.reaches(*socket)) {
            return "";
        }
        tried =
            IsSet(input, "WAYLAND_DISPLAY") ? Named(input, "WAYLAND_DISPLAY") : "WAYLAND_DISPLAY";
    }
    if (IsSet(input, "DISPLAY")) {
        // A malformed value such as "abc" gives no sockets and is not remote, so it ends up in the
        // list too.
        const XDisplaySockets x = XDisplaySocketsOf(Value(input, "DISPLAY"));
        if (x.remote || Reaches(input, x.sockets)) {
            return "";
        }
        // With both displays silent the list reads "WAYLAND_DISPLAY=wayland-1, DISPLAY=:0".
        tried += (tried.empty() ? "" : ", ") + Named(input, "DISPLAY");
    }
    return tried;
}

}  // namespace

std::optional<std::string> MissingDisplayMessage(const DisplayCheckInput& input) {
    if (IsSet(input, "QT_QPA_PLATFORM")) {
        return std::nullopt;
    }
    for (const char* argument : input.arguments) {
        // A null argument is read as empty text, because a string_view must not be built from a
        // null pointer.
        const std::string_view text = argument == nullptr ? std::string_view() : argument;
        if (text == "-platform" || text == "--platform" || text.starts_with("-platform=") ||
            text.starts_with("--platform=")) {
            return std::nullopt;
        }
    }
    if (IsSet(input, "DISPLAY") || IsSet(input, "WAYLAND_DISPLAY")) {
        // One of the two variables is set here, so an empty list can only mean that a display was
        // reached or left to the toolkit. Without a reaches function the set variable alone is
        // accepted.
        const std::string tried = input.reaches ? UnreachableDisplays(input) : "";
        if (tried.empty()) {
            return std::nullopt;
        }
        if (input.japanese) {
            return "youbi: グラフィカルなディスプレイに接続できません（" + tried +
                   "）。youbi-format はディスプレイなしで使えます。";
        }
        return "youbi: the graphical display cannot be reached (" + tried +
               "); youbi-format works without one.";
    }
    if (input.japanese) {
        return "youbi: グラフィカルなディスプレイが見つかりません（DISPLAY も WAYLAND_DISPLAY も"
               "設定されていません）。youbi-format はディスプレイなしで使えます。";
    }
    return "youbi: no graphical display was found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
           "youbi-format works without one.";
}

}  // namespace youbi
