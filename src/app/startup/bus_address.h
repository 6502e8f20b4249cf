// The parts of a D-Bus address that a client can reach by a local socket: libdbus tries the
// entries of an address in order ("unix:path=/run/user/1000/bus;unix:abstract=/tmp/x"),
// each a transport with key=value pairs whose values escape bytes as %XX.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace youbi {

struct BusSocket {
    bool abstract = false;  // a name in the abstract socket namespace, not a file
    std::string path;
    bool operator==(const BusSocket&) const = default;
};

// The local sockets of the address, in order. Entries of other transports (tcp, autolaunch,
// …) and entries without a path are left out; a malformed escape leaves its entry out.
std::vector<BusSocket> LocalBusSockets(std::string_view address);

// The first thing a client sends: a zero byte and the request to authenticate as the user
// with this id, the id in hexadecimal ASCII as the protocol wants it ("1000" → "31303030").
std::string AuthExternalRequest(unsigned long uid);

}  // namespace youbi
