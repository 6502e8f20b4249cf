// The settings file's structure read the way the INI reader that wrote youbi.conf first
// reads it, so that every file keeps the values it had:
// - lines end at "\n" or "\r" outside double quotes; a line starting with ";" is a comment;
// - "[name]" starts a section ("%XX" and "%UXXXX" escapes, "\" as "/"; "[General]" is the
//   top level), and a section that comes twice is one section;
// - "key=value" inside it; of a key that comes twice the last one counts;
// - a lookup parses only the section that sorts last at or before the key it looks for,
//   and only if that section's name begins the key. A section such as "[Patterns/E]" hides
//   "[Patterns]" that way, and a value is therefore looked up in the table's order.
// Internal to settings.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "settings/internal/ini_value.h"

namespace youbi::settings_internal {

class IniFile {
  public:
    explicit IniFile(std::string_view bytes);

    // The value of `key` ("Patterns/Edit1"), or nothing when the file does not give one.
    std::optional<IniValue> Value(const std::u16string& key);

  private:
    void ParseSection(const std::u16string& section, std::string_view data);

    std::map<std::u16string, std::string> unparsed_;  // by section name with its "/"
    std::map<std::u16string, IniValue> values_;
};

}  // namespace youbi::settings_internal
