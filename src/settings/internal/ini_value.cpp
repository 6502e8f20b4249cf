#include "settings/internal/ini_value.h"

#include <cstdint>
#include <vector>

#include "settings/internal/qt_utf8_decoder.h"
#include "text/integer_text.h"

namespace youbi::settings_internal {
namespace {

int OctalDigit(char c) {
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

char SimpleEscape(char c) {
    switch (c) {
        case 'a':
            return '\a';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        case 'v':
            return '\v';
        case '"':
        case '?':
        case '\'':
        case '\\':
            return c;
        default:
            return 0;
    }
}

void ChopTrailingBlanks(std::u16string& text, std::size_t limit) {
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t')) {
        text.pop_back();
    }
}

struct Unescaped {
    bool isList = false;
    std::u16string text;  // the last item of a list
};

// Escapes, quotes and the commas of a list. Only whether it is a list and the text of a
// value that is not matter here: a list is never a setting.
Unescaped Unescape(std::string_view str) {
    Unescaped result;
    std::u16string& text = result.text;
    Utf8PieceDecoder decoder;
    bool inQuotes = false;
    bool quoted = false;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < str.size() && (str[i] == ' ' || str[i] == '\t')) {
            ++i;
        }
    };
    skipBlanks();
    std::size_t chopLimit = text.size();
    // A backslash or "\x" that ends the value ends it at once, blanks before it kept.
    bool cutShort = false;
    while (i < str.size()) {
        const char c = str[i];
        if (c == '\\') {
            ++i;
            if (i >= str.size()) {
                cutShort = true;
                break;
            }
            const char e = str[i++];
            if (const char simple = SimpleEscape(e); simple != 0) {
                text += static_cast<char16_t>(simple);
                chopLimit = text.size();
                continue;
            }
            if (e == 'x') {
                if (i >= str.size()) {
                    cutShort = true;
                    break;
                }
                if (HexDigitValue(str[i]) >= 0) {
                    char16_t value = 0;
                    while (i < str.size() && HexDigitValue(str[i]) >= 0) {
                        value = static_cast<char16_t>((value << 4) + HexDigitValue(str[i]));
                        ++i;
                    }
                    text += value;
                    chopLimit = text.size();
                    continue;
                }
            } else if (OctalDigit(e) >= 0) {
                char16_t value = static_cast<char16_t>(OctalDigit(e));
                while (i < str.size() && OctalDigit(str[i]) >= 0) {
                    value = static_cast<char16_t>((value << 3) + OctalDigit(str[i]));
                    ++i;
                }
                text += value;
                chopLimit = text.size();
                continue;
            } else if (e == '\n' || e == '\r') {
                // A line continued after a backslash.
                if (i < str.size() && (str[i] == '\n' || str[i] == '\r') && str[i] != e) {
                    ++i;
                }
            }
            // Any other escaped character is dropped.
            chopLimit = text.size();
            continue;
        }
        if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                chopLimit = text.size();
            }
            continue;
        }
        if (c == ',' && !inQuotes) {
            if (!quoted) {
                ChopTrailingBlanks(text, chopLimit);
            }
            result.isList = true;
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
            chopLimit = text.size();
            continue;
        }
        std::size_t j = i + 1;
        while (j < str.size() && str[j] != '\\' && str[j] != '"' && str[j] != ',') {
            ++j;
        }
        decoder.Decode(str.substr(i, j - i), text);
        i = j;
    }
    if (!cutShort && !quoted) {
        ChopTrailingBlanks(text, chopLimit);
    }
    return result;
}

bool StartsWith(std::u16string_view text, std::u16string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The number of arguments "@Rect(1 2 3 4)" and its kind have, counted as their reader
// counts them: one per blank and one per closing parenthesis after the opening one.
std::size_t ArgumentCount(std::u16string_view text, std::size_t open) {
    std::size_t count = 0;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == u')' || text[i] == u' ') {
            ++count;
        }
    }
    return count;
}

// "@Variant(...)": a serialised value, a text only when it holds a string.
IniValue SerialisedValue(std::u16string_view payload) {
    // Each unit as one byte, as Latin-1 takes them ("?" for what it cannot hold).
    std::vector<unsigned char> bytes;
    bytes.reserve(payload.size());
    for (const char16_t unit : payload) {
        bytes.push_back(unit <= 0xFF ? static_cast<unsigned char>(unit) : '?');
    }
    auto readNumber = [&](std::size_t at, std::uint32_t& value) {
        value = 0;
        if (at + 4 > bytes.size()) {
            return false;
        }
        for (std::size_t k = 0; k < 4; ++k) {
            value = (value << 8) | bytes[at + k];
        }
        return true;
    };
    std::uint32_t type = 0;
    if (!readNumber(0, type) || type != 10) {  // 10: a string
        return {};
    }
    IniValue value{IniValue::Kind::Text, {}};
    std::uint32_t length = 0;
    if (!readNumber(4, length) || length == 0xFFFFFFFFu || length % 2 != 0 ||
        8 + static_cast<std::size_t>(length) > bytes.size()) {
        return value;  // no text, or one cut short: an empty one
    }
    for (std::size_t k = 0; k < length; k += 2) {
        value.text += static_cast<char16_t>((bytes[8 + k] << 8) | bytes[9 + k]);
    }
    return value;
}

// What a leading "@" makes of a text.
IniValue TypedValue(const std::u16string& text) {
    if (!text.empty() && text.front() == u'@') {
        if (text.back() == u')') {
            const std::u16string_view view(text);
            if (StartsWith(view, u"@ByteArray(")) {
                return {};
            }
            if (StartsWith(view, u"@String(")) {
                return {IniValue::Kind::Text, text.substr(8, text.size() - 9)};
            }
            if (StartsWith(view, u"@Variant(")) {
                return SerialisedValue(view.substr(9, view.size() - 10));
            }
            if (StartsWith(view, u"@DateTime(")) {
                return SerialisedValue(view.substr(10, view.size() - 11));
            }
            if (StartsWith(view, u"@Rect(")) {
                if (ArgumentCount(view, 5) == 4) {
                    return {};
                }
            } else if (StartsWith(view, u"@Size(")) {
                if (ArgumentCount(view, 5) == 2) {
                    return {};
                }
            } else if (StartsWith(view, u"@Point(")) {
                if (ArgumentCount(view, 6) == 2) {
                    return {};
                }
            } else if (view == u"@Invalid()") {
                return {};
            }
        }
        if (StartsWith(text, u"@@")) {
            return {IniValue::Kind::Text, text.substr(1)};
        }
    }
    return {IniValue::Kind::Text, text};
}

void AppendHexEscape(std::string& out, char32_t c) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[c & 0xF]);
        c >>= 4;
    } while (c != 0);
    out += "\\x";
    out += digits;
}

bool IsHexDigitChar(char c) {
    return HexDigitValue(c) >= 0;
}

}  // namespace

IniValue ReadIniValue(std::string_view raw) {
    Unescaped unescaped = Unescape(raw);
    if (unescaped.isList) {
        return {};
    }
    return TypedValue(unescaped.text);
}

std::string IniQuotedValue(std::string_view utf8) {
    std::string out = "\"";
    // A leading "@" would mark a typed value; "@@" reads as a plain "@".
    if (!utf8.empty() && utf8.front() == '@') {
        out += '@';
    }
    // The reader takes every hex digit after "\x", so a digit right after a hex escape is
    // escaped too.
    bool afterHexEscape = false;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        // A byte order mark that the reader meets before any other character it decodes
        // would be dropped: it is always escaped.
        if (utf8.compare(i, 3, "\xEF\xBB\xBF") == 0) {
            AppendHexEscape(out, 0xFEFF);
            afterHexEscape = true;
            i += 2;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        const bool hexEscapeNeeded =
            byte < 0x20 || byte == 0x7f || (afterHexEscape && IsHexDigitChar(c));
        afterHexEscape = false;
        switch (c) {
            case '"':
                out += "\\\"";
                continue;
            case '\\':
                out += "\\\\";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '\t':
                out += "\\t";
                continue;
            default:
                break;
        }
        if (hexEscapeNeeded) {
            AppendHexEscape(out, byte);
            afterHexEscape = true;
            continue;
        }
        // Bytes of a non-ASCII character go out as they are: the file is UTF-8.
        out += c;
    }
    out += '"';
    return out;
}

}  // namespace youbi::settings_internal
