/*
 * Reads INI text in two stages. The constructor only cuts the data into sections and stores their
 * raw text in unparsed_; Value parses a section when a key first needs it and moves the results to
 * values_. ReadLine serves both stages, so quotes, comments and continued lines are treated alike
 * when finding headers and settings. Full keys have the form "section/key", and top-level keys
 * have no prefix.
 */
#include "settings/internal/ini_file.h"

#include <string_view>

#include "settings/internal/qt_utf8_decoder.h"

namespace youbi::settings_internal {
namespace {

bool IsLineBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsSpecial(char c) {
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsAsciiSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsAsciiSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The second argument must already be in lower case, since only the first is folded.
bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != lower[i]) {
            return false;
        }
    }
    return true;
}

// One logical line from `pos`: its start and length (leading blanks and empty lines skipped,
// comment lines skipped, a quoted part running over line ends) and the offset of its first
// "=" outside quotes. False at the end of the data.
struct IniLine {
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t equals = std::string_view::npos;
};

// Leaves pos where the next call has to go on, so calls in a row walk through the data. The line
// may end in blanks, which callers trim where they matter. Blanks or comments up to the end of the
// data give length zero and so false.
bool ReadLine(std::string_view data, std::size_t& pos, IniLine& line) {
    const std::size_t size = data.size();
    bool inQuotes = false;
    line.equals = std::string_view::npos;
    std::size_t start = pos;
    while (start < size && IsLineBlank(data[start])) {
        ++start;
    }
    std::size_t i = start;
    while (i < size) {
        char c = data[i];
        while (!IsSpecial(c)) {
            if (++i == size) {
                goto done;
            }
            c = data[i];
        }
        // From here i is one past c. The "=" therefore lies at i - 1, and i == start + 1 means
        // that c is the first character of the line.
        ++i;
        if (c == '=') {
            if (!inQuotes && line.equals == std::string_view::npos) {
                line.equals = i - 1;
            }
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                // Gives the line end back; the next call skips it as a leading blank.
                --i;
                goto done;
            }
        } else if (c == '\\') {
            // The character after a backslash is taken unseen, so an escaped quote does not toggle
            // inQuotes and an escaped line end continues the line. A two-character line end, in
            // either order, is swallowed as one.
            if (i < size) {
                const char escaped = data[i++];
                if (i < size) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n')) {
                        ++i;
                    }
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else {  // ';'
            // A leading ";" drops the rest of the line, and the logical line starts afresh behind
            // it and the blanks that follow.
            if (i == start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r') {
                    ++i;
                }
                while (i < size && IsLineBlank(data[i])) {
                    ++i;
                }
                start = i;
            } else if (!inQuotes) {
                // A later ";" ends the line and is left for the next call, which sees it in front
                // and skips the comment: "a=1;note" yields "a=1".
                --i;
                goto done;
            }
        }
    }
done:
    pos = i;
    line.start = start;
    line.length = i - start;
    return line.length > 0;
}

bool IsHex(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

unsigned HexValue(char16_t c) {
    if (c <= u'9') {
        return c - u'0';
    }
    // Setting bit 0x20 folds upper case to lower, so 'A' and 'a' both give 10. The character must
    // have passed IsHex.
    return (c | 0x20) - u'a' + 10;
}

// A key or section name: "%XX" and "%UXXXX" stand for one character, "\" for "/".
std::u16string UnescapedKey(std::string_view key) {
    // A byte order mark in front is dropped, as in every text the reader decodes.
    if (key.substr(0, 3) == "\xEF\xBB\xBF") {
        key.remove_prefix(3);
    }
    const std::u16string decoded = DecodeUtf8Whole(key);
    std::u16string result;
    std::size_t i = 0;
    while (i < decoded.size()) {
        const char16_t c = decoded[i];
        if (c == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        // A "%" at the very end has nothing to escape and is kept; this test also makes the look
        // at decoded[i + 1] valid.
        if (c != u'%' || i == decoded.size() - 1) {
            result += c;
            ++i;
            continue;
        }
        // "%41" takes two digits and gives "A"; "%U3042" starts one further on and takes four
        // digits.
        std::size_t first = i + 1;
        std::size_t digits = 2;
        if (decoded[i + 1] == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = first + digits <= decoded.size();
        unsigned value = 0;
        for (std::size_t k = 0; ok && k < digits; ++k) {
            ok = IsHex(decoded[first + k]);
            value = ok ? (value << 4) | HexValue(decoded[first + k]) : value;
        }
        if (!ok) {
            // A broken escape keeps its "%", and the characters after it are read as ordinary
            // ones, so "%zz" stays "%zz".
            result += u'%';
            ++i;
            continue;
        }
        result += static_cast<char16_t>(value);
        i = first + digits;
    }
    return result;
}

}  // namespace

IniFile::IniFile(std::string_view data) {
    if (data.substr(0, 3) == "\xEF\xBB\xBF") {
        data.remove_prefix(3);
    }
    std::u16string section;  // the top level
    std::size_t sectionStart = 0;
    std::size_t pos = 0;
    IniLine line;
    auto flush = [&](std::size_t end) {
        // A section that occurs again is appended to its earlier text. The line end between them
        // keeps the last line of one part from running into the first of the next.
        std::string& stored = unparsed_[section];
        if (!stored.empty()) {
            stored += '\n';
        }
        stored += data.substr(sectionStart, end - sectionStart);
    };
    while (ReadLine(data, pos, line)) {
        const std::string_view text = data.substr(line.start, line.length);
        if (text.front() != '[') {
            continue;
        }
        flush(line.start);
        std::size_t close = text.find(']');
        if (close == std::string_view::npos) {
            close = text.size();
        }
        const std::string_view name = Trimmed(text.substr(1, close - 1));
        // "[General]" stands for the top level, so its keys get no prefix.
        if (EqualsIgnoringAsciiCase(name, "general")) {
            section.clear();
        } else {
            // "[%General]" names a real section called General. UnescapedKey would keep the "%",
            // as "Ge" is no hex pair, so it is removed here; the letters keep their case.
            if (EqualsIgnoringAsciiCase(name, "%general")) {
                section.clear();
                for (const char c : name.substr(1)) {
                    section += static_cast<char16_t>(static_cast<unsigned char>(c));
                }
            } else {
                section = UnescapedKey(name);
            }
            section += u'/';
        }
        sectionStart = pos;
    }
    // No header follows the last section, so it is stored here. Data without any header ends up
    // whole under the empty name.
    flush(data.size());
}

void IniFile::ParseSection(const std::u16string& section, std::string_view data) {
    std::size_t pos = 0;
    IniLine line;
    while (ReadLine(data, pos, line)) {
        if (line.equals == std::string_view::npos) {
            continue;  // a comment, or a line that is no setting
        }
        const std::string_view key = Trimmed(data.substr(line.start, line.equals - line.start));
        // Everything behind the "=" up to the end of the line, untrimmed: for "a = 1" this is "
        // 1".
        const std::string_view raw =
            data.substr(line.equals + 1, line.start + line.length - line.equals - 1);
        // Assignment lets the last of several equal keys win.
        values_[section + UnescapedKey(key)] = ReadIniValue(raw);
    }
}

std::optional<IniValue> IniFile::Value(const std::u16string& key) {
    if (!unparsed_.empty()) {
        auto section = unparsed_.end();
        if (key.find(u'/') != std::u16string::npos) {
            // The candidate is the section that sorts last at or before the key, and it is used
            // only if its name is a prefix: "Screen/Width" leads to "Screen/". The empty name is
            // excluded because it is a prefix of everything.
            auto after = unparsed_.upper_bound(key);
            if (after != unparsed_.begin()) {
                --after;
                if (!after->first.empty() &&
                    key.compare(0, after->first.size(), after->first) == 0) {
                    section = after;
                }
            }
        } else if (unparsed_.begin()->first.empty()) {
            section = unparsed_.begin();
        }
        if (section != unparsed_.end()) {
            ParseSection(section->first, section->second);
            // Erased only after parsing, because ParseSection works on views into this text. Each
            // stored section is thus parsed once.
            unparsed_.erase(section);
        }
    }
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace youbi::settings_internal
