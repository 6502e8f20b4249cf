// The values of the settings of the table, as the window holds them. Text is UTF-8.
#pragma once

#include <array>
#include <bitset>
#include <string>

#include "settings/setting_table.h"

namespace youbi {

using SettingSet = std::bitset<kSettingCount>;

inline void Mark(SettingSet& set, Setting setting) {
    set.set(static_cast<std::size_t>(setting));
}

inline bool Has(const SettingSet& set, Setting setting) {
    return set.test(static_cast<std::size_t>(setting));
}

inline SettingSet AllSettings() {
    return SettingSet().set();
}

class SettingValues {
  public:
    // Every setting at its default.
    SettingValues();

    // A pattern's text; a switch's state. Asking a switch for its text (or the other way
    // round) is a programming error.
    const std::string& Text(Setting setting) const;
    bool On(Setting setting) const;
    void SetText(Setting setting, std::string text);
    void SetOn(Setting setting, bool on);

    const std::string& Pattern(std::size_t index) const { return Text(PatternSetting(index)); }
    void SetPattern(std::size_t index, std::string text) {
        SetText(PatternSetting(index), std::move(text));
    }

    bool operator==(const SettingValues&) const = default;

  private:
    std::array<std::string, kSettingCount> texts_;
    std::bitset<kSettingCount> switches_;
};

// `base` with the values named in `which` taken from `changes`.
SettingValues Merged(const SettingValues& base, const SettingValues& changes, SettingSet which);

}  // namespace youbi
