#include <windows.h>

#include <shlobj.h>

#include <string>

#include "info/shell/path_special_folders.h"
#include "info/system/path_rules.h"

namespace youbi {

namespace {

std::string Utf8FromWide(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string result(static_cast<std::size_t>(size - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    return result;
}

}  // namespace

void GetSpecialFolder(SpecialFolder folderId, std::string& folderPath) {
    folderPath.clear();
    PIDLIST_ABSOLUTE list = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, static_cast<int>(folderId), &list)) ||
        list == nullptr) {
        return;
    }
    wchar_t buffer[MAX_PATH + 1] = {};
    const BOOL found = SHGetPathFromIDListW(list, buffer);
    CoTaskMemFree(list);
    const std::string path = found ? Utf8FromWide(buffer) : std::string();
    if (!path.empty()) {
        folderPath = WithTrailingDelimiter(path);
    }
}

}  // namespace youbi
