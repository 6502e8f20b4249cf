#include <windows.h>
// After windows.h.
#include <shlobj.h>

#include <string>

#include "settings/settings_path.h"

namespace youbi {
namespace {

std::string Utf8(const wchar_t* text, int length) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), bytes, nullptr, nullptr);
    return out;
}

std::string RoamingAppData() {
    wchar_t buffer[32768];
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", buffer, 32768);
    if (length > 0 && length < 32768) {
        return Utf8(buffer, static_cast<int>(length));
    }
    PWSTR known = nullptr;
    std::string folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known))) {
        folder = Utf8(known, static_cast<int>(wcslen(known)));
    }
    CoTaskMemFree(known);
    return folder;
}

}  // namespace

std::string DefaultSettingsPath() {
    std::string folder = RoamingAppData();
    if (folder.empty()) {
        return {};
    }
    while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) {
        folder.pop_back();
    }
    return folder + "\\youbi\\youbi.conf";
}

std::string SettingsFolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos) {
        return ".";
    }
    return path.substr(0, slash == 2 && path[1] == ':' ? 3 : slash);
}

}  // namespace youbi
