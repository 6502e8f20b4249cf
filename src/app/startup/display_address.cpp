/*
 * Turns the text of the display variables into sockets to try, by parsing alone: nothing here
 * reads the environment, looks up a name or opens a connection. An X value is taken apart in
 * steps, protocol, then number, then host, and what remains decides between local sockets, numeric
 * TCP addresses and a remote name. A Wayland value gives at most one socket path.
 */
#include "app/startup/display_address.h"

#include <charconv>

namespace youbi {
namespace {

// The X server of display n listens on this TCP port, and locally on this socket.
constexpr int kXTcpPortBase = 6000;
constexpr std::string_view kXSocketFolder = "/tmp/.X11-unix/X";

// Tells only whether the host can do without a lookup; it does not validate, so "1.2" passes as
// well.
bool IsNumericHost(std::string_view host) {
    if (host.find(':') != std::string_view::npos) {
        return true;  // an IPv6 address
    }
    for (const char c : host) {
        if ((c < '0' || c > '9') && c != '.') {
            return false;
        }
    }
    return !host.empty();
}

}  // namespace

XDisplaySockets XDisplaySocketsOf(std::string_view display) {
    XDisplaySockets result;
    std::string_view protocol;
    // A prefix is a protocol only when it is not empty and its slash precedes the first colon:
    // "tcp/host:1" splits into "tcp" and "host:1", while "/tmp/x:0" stays whole.
    if (const std::size_t slash = display.find('/'); slash != std::string_view::npos &&
                                                     display.substr(0, slash) != "" &&
                                                     display.find(':') > slash) {
        protocol = display.substr(0, slash);
        display.remove_prefix(slash + 1);
    }
    // The last colon counts, since an IPv6 host has its own: "[::1]:2.0" gives host "[::1]" and
    // number "2.0", cut to "2" below.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos) {
        return result;
    }
    std::string_view host = display.substr(0, colon);
    std::string_view number = display.substr(colon + 1);
    if (const std::size_t dot = number.find('.'); dot != std::string_view::npos) {
        number = number.substr(0, dot);
    }
    int value = -1;
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
    // The end pointer rejects trailing text such as "1a", and the upper bound of 59535 keeps the
    // port within 65535.
    if (number.empty() || parsed.ec != std::errc() || parsed.ptr != number.data() + number.size() ||
        value < 0 || value > 65535 - kXTcpPortBase) {
        return result;
    }
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    const bool local = (host.empty() || host == "unix") && protocol != "tcp";
    if (local) {
        const std::string path = std::string(kXSocketFolder) + std::to_string(value);
        result.sockets.push_back({DisplaySocket::Kind::Abstract, path, 0});
        result.sockets.push_back({DisplaySocket::Kind::Path, path, 0});
        return result;
    }
    // Reached with such a host only when the protocol is "tcp": "tcp/:1" tries port 6001 on both
    // loopback addresses.
    if (host.empty() || host == "unix") {
        host = "localhost";
    }
    if (host == "localhost") {
        result.sockets.push_back({DisplaySocket::Kind::Tcp, "127.0.0.1", kXTcpPortBase + value});
        result.sockets.push_back({DisplaySocket::Kind::Tcp, "::1", kXTcpPortBase + value});
    } else if (IsNumericHost(host)) {
        result.sockets.push_back(
            {DisplaySocket::Kind::Tcp, std::string(host), kXTcpPortBase + value});
    } else {
        result.remote = true;
    }
    return result;
}

std::optional<DisplaySocket> WaylandSocketOf(std::string_view waylandDisplay,
                                             std::string_view runtimeFolder) {
    const std::string_view name = waylandDisplay.empty() ? "wayland-0" : waylandDisplay;
    if (name.front() == '/') {
        return DisplaySocket{DisplaySocket::Kind::Path, std::string(name), 0};
    }
    if (runtimeFolder.empty()) {
        return std::nullopt;
    }
    return DisplaySocket{DisplaySocket::Kind::Path,
                         std::string(runtimeFolder) + "/" + std::string(name), 0};
}

}  // namespace youbi
