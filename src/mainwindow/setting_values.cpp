/*
 * Overlays one set of values on another: a marked value comes from `changes`, an unmarked one
 * stays as in `base`. A value added to SettingValues needs its own step here, or changes to it are
 * dropped.
 */
#include "mainwindow/setting_values.h"

namespace youbi {

SettingValues Merged(const SettingValues& base, const SettingValues& changes, SettingSet which) {
    SettingValues merged = base;
    for (std::size_t n = 0; n < kPatternCount; ++n) {
        if (Has(which, PatternSetting(n))) {
            merged.patterns[n] = changes.patterns[n];
        }
    }
    if (Has(which, Setting::ShowHint)) {
        merged.showHint = changes.showHint;
    }
    if (Has(which, Setting::EnglishDayNames)) {
        merged.englishDayNames = changes.englishDayNames;
    }
    if (Has(which, Setting::ShowHolidays)) {
        merged.showHolidays = changes.showHolidays;
    }
    return merged;
}

}  // namespace youbi
