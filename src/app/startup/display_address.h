// Where the displays named by the environment listen, read as the X and Wayland client
// libraries read the variables: "[unix/|tcp/][host]:number[.screen]" for X, a socket name in
// XDG_RUNTIME_DIR (or an absolute path) for Wayland.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace youbi {

struct DisplaySocket {
    enum class Kind { Path, Abstract, Tcp };
    Kind kind = Kind::Path;
    std::string where;  // the socket's path or abstract name, or the TCP host
    int port = 0;       // TCP only
    bool operator==(const DisplaySocket&) const = default;
};

// The sockets an X client tries for DISPLAY, in its order; empty when the value names no
// display (no ':' and number). A remote host whose name needs a lookup gives no socket
// either, but `remote` says so: that display is left for the toolkit to reach.
struct XDisplaySockets {
    std::vector<DisplaySocket> sockets;
    bool remote = false;
};
XDisplaySockets XDisplaySocketsOf(std::string_view display);

// The socket of a Wayland display: WAYLAND_DISPLAY (default "wayland-0") in XDG_RUNTIME_DIR,
// or WAYLAND_DISPLAY itself when it is an absolute path.
std::optional<DisplaySocket> WaylandSocketOf(std::string_view waylandDisplay,
                                             std::string_view runtimeFolder);

}  // namespace youbi
