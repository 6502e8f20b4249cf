// The messages of the shell actions that the program writes itself, in English or Japanese.
// The system's reason that some of them carry stays as the system gave it.
#pragma once

#include <string>
#include <string_view>

namespace youbi {

enum class ShellMessage {
    NoShortcutFolder,      // the desktop has no such folder, or no home folder is set
    CannotCreateFolder,    // {path}
    CannotWriteShortcut,   // {path}, {reason}
    PathNotForLauncher,    // {path}: a launcher can only name a UTF-8 path
    ProgramPathUnknown,    // the system did not tell where the program is
    CannotShowProperties,  // {path}, {reason}: the shell refused the property sheet
};

enum class MessageLanguage { English, Japanese };

// The message with its path and reason filled in. Both are outside text and are shown as
// they are; a path that is not UTF-8 has its stray bytes replaced by U+FFFD.
std::string ShellMessageText(ShellMessage message, MessageLanguage language,
                             std::string_view path = {}, std::string_view reason = {});

// The language of the user's messages (UserMessagesAreJapanese).
MessageLanguage UserMessageLanguage();

// ShellMessageText in the user's language.
std::string ShellMessageText(ShellMessage message, std::string_view path = {},
                             std::string_view reason = {});

// Whether the text is well-formed UTF-8.
bool IsUtf8(std::string_view text);

}  // namespace youbi
