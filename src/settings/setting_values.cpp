/*
 * Holds one value per row of the setting table, in two arrays indexed by the Setting itself. The
 * constructor fills them from the table's defaults, and the accessors assert that the row's kind
 * fits the array they touch.
 */
#include "settings/setting_values.h"

#include <cassert>
#include <utility>

namespace youbi {
namespace {

std::size_t IndexOf(Setting setting) {
    return static_cast<std::size_t>(setting);
}

}  // namespace

SettingValues::SettingValues() {
    for (const SettingDeclaration& row : kSettingTable) {
        // The slot in the other array stays empty or false, so the defaulted comparison of whole
        // arrays sees only real differences.
        if (row.kind == SettingKind::Pattern) {
            texts_[IndexOf(row.setting)] = row.defaultPattern;
        } else {
            switches_[IndexOf(row.setting)] = row.defaultSwitch;
        }
    }
}

const std::string& SettingValues::Text(Setting setting) const {
    assert(DeclarationOf(setting).kind == SettingKind::Pattern);
    return texts_[IndexOf(setting)];
}

bool SettingValues::On(Setting setting) const {
    assert(DeclarationOf(setting).kind == SettingKind::Switch);
    return switches_[IndexOf(setting)];
}

void SettingValues::SetText(Setting setting, std::string text) {
    assert(DeclarationOf(setting).kind == SettingKind::Pattern);
    texts_[IndexOf(setting)] = std::move(text);
}

void SettingValues::SetOn(Setting setting, bool on) {
    assert(DeclarationOf(setting).kind == SettingKind::Switch);
    switches_[IndexOf(setting)] = on;
}

SettingValues Merged(const SettingValues& base, const SettingValues& changes, SettingSet which) {
    SettingValues merged = base;
    for (const SettingDeclaration& row : kSettingTable) {
        if (!Has(which, row.setting)) {
            continue;
        }
        // The kind must be checked first, since the accessors assert it. With only ShowHint in the
        // set, every other value stays as in base.
        if (row.kind == SettingKind::Pattern) {
            merged.SetText(row.setting, changes.Text(row.setting));
        } else {
            merged.SetOn(row.setting, changes.On(row.setting));
        }
    }
    return merged;
}

}  // namespace youbi
