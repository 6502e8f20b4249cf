// One value of the settings file, the text after "key=", read the way the INI reader that
// wrote youbi.conf first reads it: blanks around it dropped unless quoted, C escapes
// (\n, \x1b, \033, ...), a comma outside quotes making a list, and a leading "@" marking a
// typed value ("@ByteArray(...)", "@Variant(...)", "@@" for a plain "@"). Internal to
// settings.
#pragma once

#include <string>
#include <string_view>

namespace youbi::settings_internal {

struct IniValue {
    // Text: a plain text value. Other: a list, a typed value or no value at all.
    enum class Kind { Text, Other } kind = Kind::Other;
    std::u16string text;
};

IniValue ReadIniValue(std::string_view raw);

// `utf8` inside double quotes, escaped so that ReadIniValue gives back exactly the same text
// (quotes, backslashes, commas, semicolons, blanks at either end, control characters, a
// leading "@", a byte order mark, any Unicode).
std::string IniQuotedValue(std::string_view utf8);

}  // namespace youbi::settings_internal
