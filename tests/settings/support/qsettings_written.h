// A settings file as QSettings wrote it (Qt 6, INI format) for the values below: the file
// of an earlier version, byte for byte. qsettings_compat_test checks on Linux that QSettings
// still writes exactly this; the other tests read it everywhere, Windows too.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/setting_values.h"

namespace youbi::testing {

inline constexpr std::string_view kQSettingsWrittenFile =
    "[Options]\n"
    "EnglishDayNames=false\n"
    "ShowHint=true\n"
    "ShowHolidays=FALSE\n"
    "\n"
    "[Patterns]\n"
    "Edit1=yyyy'年'm'月'd'日'(aaa)\n"
    "Edit2=\" \\\"quoted\\\", a;b = c \"\n"
    "Edit3=back\\\\slash\\ttab\\nnew\\x1\\x1b\\x31\\x46\x7f\n"
    "Edit4=\"@@at, 令和😀　全角\"\n"
    "Edit5=\n";

inline SettingValues QSettingsWrittenValues() {
    SettingValues values;
    values.SetPattern(0, "yyyy'年'm'月'd'日'(aaa)");
    values.SetPattern(1, " \"quoted\", a;b = c ");
    values.SetPattern(2,
                      "back\\slash\ttab\nnew\x01\x1b"
                      "1F\x7f");
    values.SetPattern(3, "@at, 令和😀　全角");
    values.SetPattern(4, "");
    values.SetOn(Setting::ShowHint, true);
    values.SetOn(Setting::EnglishDayNames, false);
    values.SetOn(Setting::ShowHolidays, false);
    return values;
}

// The same values as QSettings is handed them: key and UTF-8 text.
inline std::vector<std::pair<std::string, std::string>> QSettingsWrittenKeys() {
    const SettingValues values = QSettingsWrittenValues();
    std::vector<std::pair<std::string, std::string>> keys;
    for (const SettingDeclaration& row : kSettingTable) {
        const std::string key = std::string(row.section) + "/" + std::string(row.name);
        if (row.kind == SettingKind::Pattern) {
            keys.emplace_back(key, values.Text(row.setting));
        }
    }
    keys.emplace_back("Options/ShowHint", "true");
    keys.emplace_back("Options/EnglishDayNames", "false");
    keys.emplace_back("Options/ShowHolidays", "FALSE");
    return keys;
}

}  // namespace youbi::testing
