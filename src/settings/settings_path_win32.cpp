/*
 * Finds the roaming application data folder as UTF-8, appends the settings file's place to it, and
 * cuts the folder off such a path. The APPDATA variable wins over the folder that Windows names.
 */
#include <windows.h>
// After windows.h.
#include <shlobj.h>

#include <string>

#include "settings/settings_path.h"
#include "text/wide_text_win32.h"

namespace youbi {
namespace {

std::string RoamingAppData() {
    wchar_t buffer[32768];
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", buffer, 32768);
    // Zero means unset or empty, and a value past the buffer returns the size it needs; both fall
    // through to the known folder.
    if (length > 0 && length < 32768) {
        return Utf8FromWide(std::wstring_view(buffer, length));
    }
    PWSTR known = nullptr;
    std::string folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known))) {
        folder = Utf8FromWide(known);
    }
    // Needed on failure too; a null pointer is allowed here.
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

std::string NoSettingsFolderReason() {
    return "no configuration folder: APPDATA is not set and Windows names no application data "
           "folder";
}

std::string SettingsFolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos) {
        return ".";
    }
    // "C:\youbi.conf" gives "C:\", because "C:" alone would mean the current folder of that drive.
    return path.substr(0, slash == 2 && path[1] == ':' ? 3 : slash);
}

}  // namespace youbi
