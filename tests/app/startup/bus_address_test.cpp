// Which sockets of a D-Bus address a client would try, and the first line it sends.
#include "app/startup/bus_address.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace youbi {

// GoogleTest finds this by the argument's namespace, so it has to stand in `youbi`, outside the
// unnamed namespace. Failures then show "abstract:b" or "path:/a".
void PrintTo(const BusSocket& socket, std::ostream* out) {
    *out << (socket.abstract ? "abstract:" : "path:") << socket.path;
}

namespace {

struct Row {
    const char* why;
    const char* address;
    std::vector<BusSocket> expected;
};

// The escaped row fixes the order of work: entries are split at ";" and keys at "," before
// decoding, so %2c and %3B become part of the path and do not cut it. An entry that gives no
// socket is dropped without spoiling the ones after it.
TEST(LocalBusSockets, TakesUnixPathsAndAbstractNamesInOrder) {
    const Row rows[] = {
        {"the usual session bus", "unix:path=/run/user/1000/bus", {{false, "/run/user/1000/bus"}}},
        {"a guid after the path", "unix:path=/tmp/bus,guid=0123abcd", {{false, "/tmp/bus"}}},
        {"a guid before the path", "unix:guid=0123abcd,path=/tmp/bus", {{false, "/tmp/bus"}}},
        {"an abstract name", "unix:abstract=/tmp/dbus-XYZ,guid=1", {{true, "/tmp/dbus-XYZ"}}},
        {"escaped bytes",
         "unix:path=/tmp/with%20blank%2cand%3Bmore",
         {{false, "/tmp/with blank,and;more"}}},
        {"several entries, other transports left out",
         "tcp:host=localhost,port=1234;unix:path=/a;autolaunch:;unix:abstract=b",
         {{false, "/a"}, {true, "b"}}},
        {"nothing", "", {}},
        {"only a server-side entry", "unix:runtime=yes", {}},
        {"a broken escape drops its entry", "unix:path=/tmp/%zz;unix:path=/ok", {{false, "/ok"}}},
        {"an escape cut short", "unix:path=/tmp/%4", {}},
        {"an empty path", "unix:path=", {}},
        {"not a transport at all", "disabled:", {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LocalBusSockets(row.address), row.expected) << row.why;
    }
}

TEST(AuthExternalRequest, ZeroByteThenTheUserIdInHexadecimalAscii) {
    // The id's decimal digits are sent as hexadecimal ASCII: "1000" becomes 31 30 30 30. The
    // length is given because the text starts with a NUL: 1 + 14 + 8 + 2 = 25 bytes.
    EXPECT_EQ(AuthExternalRequest(1000), std::string("\0AUTH EXTERNAL 31303030\r\n", 25));
    EXPECT_EQ(AuthExternalRequest(0), std::string("\0AUTH EXTERNAL 30\r\n", 19));
}

}  // namespace
}  // namespace youbi
