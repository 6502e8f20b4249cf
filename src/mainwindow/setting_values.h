// What the main window keeps between runs: the five patterns and the three check boxes.
#pragma once

#include <QString>
#include <array>
#include <bitset>
#include <cstddef>

namespace youbi {

inline constexpr std::size_t kPatternCount = 5;

// One bit per kept value, in this order.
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
inline constexpr std::size_t kSettingCount = 8;
using SettingSet = std::bitset<kSettingCount>;

inline Setting PatternSetting(std::size_t index) {
    return static_cast<Setting>(static_cast<std::size_t>(Setting::Edit1) + index);
}

inline void Mark(SettingSet& set, Setting setting) {
    set.set(static_cast<std::size_t>(setting));
}

inline bool Has(const SettingSet& set, Setting setting) {
    return set.test(static_cast<std::size_t>(setting));
}

struct SettingValues {
    std::array<QString, kPatternCount> patterns;
    bool showHint = false;
    bool englishDayNames = true;
    bool showHolidays = true;

    bool operator==(const SettingValues&) const = default;
};

// `base` with the values named in `which` taken from `changes`.
SettingValues Merged(const SettingValues& base, const SettingValues& changes, SettingSet which);

}  // namespace youbi
