#include "platform/system/internal/os_release.h"

#include <optional>

namespace youbi {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsKeyStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsKeyChar(char c) {
    return IsKeyStart(c) || (c >= '0' && c <= '9');
}

// Inside double quotes the shell drops a backslash only before these characters.
bool IsDoubleQuoteEscapable(char c) {
    return c == '$' || c == '"' || c == '\\' || c == '`';
}

// The value of one assignment as a shell would read it; nullopt when the line is not one a
// shell could source (an open quote, a dangling backslash, a second word).
std::optional<std::string> ParseValue(std::string_view rest) {
    std::string value;
    std::size_t i = 0;
    while (i < rest.size()) {
        const char c = rest[i];
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < rest.size()) {
                const char d = rest[i];
                if (d == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                if (d == '\\' && i + 1 < rest.size() && IsDoubleQuoteEscapable(rest[i + 1])) {
                    value += rest[i + 1];
                    i += 2;
                    continue;
                }
                value += d;
                ++i;
            }
            if (!closed) {
                return std::nullopt;
            }
        } else if (c == '\'') {
            const std::size_t close = rest.find('\'', i + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            value.append(rest.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (c == '\\') {
            if (i + 1 >= rest.size()) {
                return std::nullopt;
            }
            value += rest[i + 1];
            i += 2;
        } else if (IsBlank(c)) {
            while (i < rest.size() && IsBlank(rest[i])) {
                ++i;
            }
            if (i < rest.size() && rest[i] != '#') {
                return std::nullopt;
            }
            break;
        } else {
            value += c;
            ++i;
        }
    }
    for (char& c : value) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            c = ' ';
        }
    }
    return value;
}

}  // namespace

OsReleaseFields ParseOsRelease(std::string_view text) {
    OsReleaseFields fields;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        std::size_t i = 0;
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        if (i == line.size() || line[i] == '#' || !IsKeyStart(line[i])) {
            continue;
        }
        const std::size_t keyStart = i;
        while (i < line.size() && IsKeyChar(line[i])) {
            ++i;
        }
        if (i == line.size() || line[i] != '=') {
            continue;
        }
        const std::string_view key = line.substr(keyStart, i - keyStart);
        if (std::optional<std::string> value = ParseValue(line.substr(i + 1))) {
            fields.insert_or_assign(std::string(key), std::move(*value));
        }
    }
    return fields;
}

}  // namespace youbi
