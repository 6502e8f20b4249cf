#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <string>

#include "platform/shell/path_special_folders.h"
#include "platform/system/path_rules.h"
#include "text/wide_text_win32.h"

namespace youbi {

namespace {

const KNOWNFOLDERID& KnownFolderOf(SpecialFolder folderId) {
    switch (folderId) {
        case SpecialFolder::Startup:
            return FOLDERID_Startup;
        case SpecialFolder::SendTo:
            return FOLDERID_SendTo;
        case SpecialFolder::Desktop:
            break;
    }
    return FOLDERID_Desktop;
}

}  // namespace

void GetSpecialFolder(SpecialFolder folderId, std::string& folderPath) {
    folderPath.clear();
    PWSTR path = nullptr;
    // The folder as the user has placed it (a desktop moved to another drive included); it
    // is not created when missing, CreateShortcut does that.
    const HRESULT result =
        ::SHGetKnownFolderPath(KnownFolderOf(folderId), KF_FLAG_DONT_VERIFY, nullptr, &path);
    const std::string text = SUCCEEDED(result) && path != nullptr ? Utf8FromWide(path) : "";
    ::CoTaskMemFree(path);
    if (!text.empty()) {
        folderPath = WithTrailingDelimiter(text);
    }
}

}  // namespace youbi
