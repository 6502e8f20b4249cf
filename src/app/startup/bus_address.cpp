/*
 * Splits a bus address into the Unix sockets it names and builds the opening bytes of the
 * authentication. The address is cut at semicolons, each entry at commas, and a value is unescaped
 * only once its key is known to matter. An entry that yields no socket is dropped without
 * disturbing its neighbours, so the order of the rest survives.
 */
#include "app/startup/bus_address.h"

#include <optional>

#include "text/integer_text.h"

namespace youbi {

namespace {

std::optional<std::string> Unescape(std::string_view value) {
    std::string result;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            result += value[i];
            continue;
        }
        // Both digits must lie inside the value: "%4" fails here, while "%41" passes and gives 4 *
        // 16 + 1 = 65, the letter A.
        if (i + 2 >= value.size()) {
            return std::nullopt;
        }
        const int high = HexDigitValue(value[i + 1]);
        const int low = HexDigitValue(value[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        result += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return result;
}

std::optional<BusSocket> SocketOf(std::string_view entry) {
    constexpr std::string_view kUnix = "unix:";
    if (!entry.starts_with(kUnix)) {
        return std::nullopt;
    }
    std::string_view pairs = entry.substr(kUnix.size());
    while (!pairs.empty()) {
        const std::size_t comma = pairs.find(',');
        const std::string_view pair = pairs.substr(0, comma);
        // Without a further comma the pair was the last one, and the empty view ends the loop.
        pairs = comma == std::string_view::npos ? std::string_view() : pairs.substr(comma + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = pair.substr(0, equals);
        // Other keys, such as guid, are passed over; the first path or abstract key decides the
        // entry, even when its value turns out unusable.
        if (key != "path" && key != "abstract") {
            continue;
        }
        std::optional<std::string> path = Unescape(pair.substr(equals + 1));
        if (!path || path->empty()) {
            return std::nullopt;
        }
        return BusSocket{key == "abstract", std::move(*path)};
    }
    return std::nullopt;
}

}  // namespace

std::vector<BusSocket> LocalBusSockets(std::string_view address) {
    std::vector<BusSocket> sockets;
    while (!address.empty()) {
        const std::size_t semicolon = address.find(';');
        if (auto socket = SocketOf(address.substr(0, semicolon))) {
            sockets.push_back(std::move(*socket));
        }
        address = semicolon == std::string_view::npos ? std::string_view()
                                                      : address.substr(semicolon + 1);
    }
    return sockets;
}

std::string AuthExternalRequest(unsigned long uid) {
    constexpr char kHex[] = "0123456789abcdef";
    const std::string id = std::to_string(uid);
    // The count constructor is needed for the zero byte: a string built from the literal "\0"
    // would be empty.
    std::string request(1, '\0');
    request += "AUTH EXTERNAL ";
    for (const char c : id) {
        // Each decimal digit becomes the two hex digits of its character code: '1' is 0x31 and
        // gives "31".
        request += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
        request += kHex[static_cast<unsigned char>(c) & 0xF];
    }
    request += "\r\n";
    return request;
}

}  // namespace youbi
