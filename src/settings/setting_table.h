// Every setting the main window keeps between runs, declared once: where it lives in the
// file, what kind of value it is and what it is when the file has no good value for it.
// Reading, writing, the defaults and the tests all walk this table.
//
// How a value is read back, by kind:
// - a pattern is a text of at most kMaxPatternLength UTF-16 units (what an edit holds);
// - a switch is "true" or "false" in any case;
// - anything else (a list, a typed value, a longer text, nothing at all) is no value, and
//   the setting keeps its default.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace youbi {

// The table's rows, in the order the file is read (the order can matter for a broken file:
// see ini_file.h).
enum class Setting : std::size_t {
    Edit1,
    Edit2,
    Edit3,
    Edit4,
    Edit5,
    ShowHint,
    EnglishDayNames,
    ShowHolidays,
};

enum class SettingKind { Pattern, Switch };

struct SettingDeclaration {
    Setting setting;
    std::string_view section;  // the INI section ("[Patterns]")
    std::string_view name;     // the key inside it
    SettingKind kind;
    std::string_view defaultPattern;  // for a pattern
    bool defaultSwitch;               // for a switch
};

inline constexpr std::size_t kMaxPatternLength = 32767;

inline constexpr std::array<SettingDeclaration, 8> kSettingTable = {{
    {Setting::Edit1, "Patterns", "Edit1", SettingKind::Pattern, "yyyy'/'mm'/'dd'('aaa')'", false},
    {Setting::Edit2, "Patterns", "Edit2", SettingKind::Pattern,
     "'<p id=\"d'yyyymmdd'\">'yyyy/mm/dd(aaa)'<ul>'", false},
    {Setting::Edit3, "Patterns", "Edit3", SettingKind::Pattern, "dddddd", false},
    {Setting::Edit4, "Patterns", "Edit4", SettingKind::Pattern, "ggee'年'mmmmd'日'(dddd)", false},
    {Setting::Edit5, "Patterns", "Edit5", SettingKind::Pattern, "ge'.'m'.'d(aaa)", false},
    {Setting::ShowHint, "Options", "ShowHint", SettingKind::Switch, {}, false},
    {Setting::EnglishDayNames, "Options", "EnglishDayNames", SettingKind::Switch, {}, true},
    {Setting::ShowHolidays, "Options", "ShowHolidays", SettingKind::Switch, {}, true},
}};

inline constexpr std::size_t kSettingCount = kSettingTable.size();
inline constexpr std::size_t kPatternCount = 5;

constexpr const SettingDeclaration& DeclarationOf(Setting setting) {
    return kSettingTable[static_cast<std::size_t>(setting)];
}

// Edit1 .. Edit5 by index 0 .. 4.
constexpr Setting PatternSetting(std::size_t index) {
    return static_cast<Setting>(static_cast<std::size_t>(Setting::Edit1) + index);
}

constexpr bool TableIsInOrder() {
    std::size_t patterns = 0;
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        if (static_cast<std::size_t>(kSettingTable[i].setting) != i) {
            return false;
        }
        if (kSettingTable[i].kind == SettingKind::Pattern) {
            if (kSettingTable[i].setting != PatternSetting(patterns)) {
                return false;
            }
            ++patterns;
        }
    }
    return patterns == kPatternCount;
}
static_assert(TableIsInOrder(), "each row at the index of its Setting; Edit1..Edit5 first");

}  // namespace youbi
