#include "platform/shell/shell_texts.h"

#include "platform/system/message_language.h"
#include "text/utf8.h"

namespace youbi {
namespace {

// The length of the well-formed UTF-8 character at the front of `text`; 0 for none.
std::size_t CharacterLength(std::string_view text) {
    const Utf8Char character = DecodeUtf8(text);
    return character.valid ? character.size : 0;
}

std::string ShownAsText(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const std::size_t length = CharacterLength(text);
        if (length == 0) {
            shown += "\xEF\xBF\xBD";
            text.remove_prefix(1);
        } else {
            shown.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return shown;
}

}  // namespace

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = CharacterLength(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

std::string ShellMessageText(ShellMessage message, MessageLanguage language, std::string_view path,
                             std::string_view reason) {
    const bool japanese = language == MessageLanguage::Japanese;
    const std::string shownPath = ShownAsText(path);
    const std::string shownReason = ShownAsText(reason);
    switch (message) {
        case ShellMessage::NoShortcutFolder:
            return japanese ? "ショートカットを作るフォルダーがありません。"
                              "ホームフォルダーが設定されていないか、デスクトップにその"
                              "フォルダーがありません。"
                            : "There is no folder for the shortcut: no home folder is set, or "
                              "the desktop has no such folder.";
        case ShellMessage::CannotCreateFolder:
            return japanese ? "フォルダー " + shownPath + " を作れません。"
                            : "Cannot create the folder " + shownPath + ".";
        case ShellMessage::CannotWriteShortcut:
            return japanese ? "ショートカット " + shownPath + " を書き込めません: " + shownReason
                            : "Cannot write the shortcut " + shownPath + ": " + shownReason;
        case ShellMessage::PathNotForLauncher:
            return japanese ? "プログラムのパス " + shownPath +
                                  " は UTF-8 ではないため、ショートカットに書けません。"
                            : "The program's path " + shownPath +
                                  " is not UTF-8, so no launcher can name it.";
        case ShellMessage::ProgramPathUnknown:
            return japanese ? "プログラムの場所がわかりません。"
                            : "The program's location is unknown.";
        case ShellMessage::CannotShowProperties:
            return japanese ? shownPath + " のプロパティを表示できません: " + shownReason
                            : "Cannot show the properties of " + shownPath + ": " + shownReason;
    }
    return {};
}

MessageLanguage UserMessageLanguage() {
    return UserMessagesAreJapanese() ? MessageLanguage::Japanese : MessageLanguage::English;
}

std::string ShellMessageText(ShellMessage message, std::string_view path, std::string_view reason) {
    return ShellMessageText(message, UserMessageLanguage(), path, reason);
}

}  // namespace youbi
