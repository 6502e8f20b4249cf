// The os-release file: KEY=value lines with shell-style quoting.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace youbi {

using OsReleaseFields = std::map<std::string, std::string, std::less<>>;

// Parses the text of an os-release file. Comments, blank lines and lines that are not a
// valid assignment are skipped; a later assignment of a key replaces an earlier one. Values
// lose their quotes and escapes; control characters in them become blanks, because the
// texts end up on a single-line label.
OsReleaseFields ParseOsRelease(std::string_view text);

}  // namespace youbi
