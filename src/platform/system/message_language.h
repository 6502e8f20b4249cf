// Whether the program speaks Japanese in the messages it writes itself (error boxes, the
// start-up line). The system's own reasons (strerror, Qt, FormatMessage) stay as the system
// gives them.
#pragma once

#include <string_view>

namespace youbi {

// True for a POSIX locale name of the Japanese language: "ja", "ja_JP", "ja_JP.UTF-8",
// "ja_JP@calendar=japanese"; false for "C", "jv_ID", "en_JP" and the empty name.
bool IsJapaneseLocaleName(std::string_view localeName);

// POSIX: the locale of the messages category, the first non-empty of LC_ALL, LC_MESSAGES and
// LANG. Windows: the user's interface language.
bool UserMessagesAreJapanese();

}  // namespace youbi
