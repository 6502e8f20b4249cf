// `youbi --pick`: the hotkey's way in. One window per user and display answers it: a second
// `youbi --pick` hands the request to the running window (which comes to the front) and ends;
// the window in pick mode closes as soon as a text is copied. Without --pick nothing changes.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace youbi {

// Whether the program's arguments (without the program name) ask for pick mode.
bool AsksForPick(std::span<const std::string_view> arguments);

// The name of the local socket (Linux) or named object (Windows) of the window that answers:
// one per user and display, made only of characters that every platform takes in such a
// name. `display` is DISPLAY or WAYLAND_DISPLAY (empty on Windows, where the session is the
// user's own).
std::string PickServerName(std::string_view user, std::string_view display);

// What the second program sends the first: one line.
inline constexpr std::string_view kPickRequest = "pick\n";

}  // namespace youbi
