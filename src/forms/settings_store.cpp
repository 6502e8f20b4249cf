#include "forms/settings_store.h"

#include <utility>

namespace youbi {
namespace {

static_assert(kFormValueCount == kSettingCount && kDateTextCount == kPatternCount,
              "the form keeps exactly the settings of the table");
static_assert(static_cast<std::size_t>(FormValue::ShowHint) ==
                  static_cast<std::size_t>(Setting::ShowHint) &&
              static_cast<std::size_t>(FormValue::EnglishDayNames) ==
                  static_cast<std::size_t>(Setting::EnglishDayNames) &&
              static_cast<std::size_t>(FormValue::ShowHolidays) ==
                  static_cast<std::size_t>(Setting::ShowHolidays));

FormCheck CheckOf(Setting setting) {
    switch (setting) {
        case Setting::ShowHint:
            return FormCheck::ShowHint;
        case Setting::EnglishDayNames:
            return FormCheck::EnglishDayNames;
        default:
            return FormCheck::ShowHolidays;
    }
}

}  // namespace

FormValues ToFormValues(const SettingValues& settings) {
    FormValues values;
    for (std::size_t n = 0; n < kPatternCount; ++n) {
        values.patterns[n] = settings.Pattern(n);
    }
    for (const SettingDeclaration& row : kSettingTable) {
        if (row.kind == SettingKind::Switch) {
            values.SetChecked(CheckOf(row.setting), settings.On(row.setting));
        }
    }
    return values;
}

SettingValues ToSettingValues(const FormValues& values) {
    SettingValues settings;
    for (std::size_t n = 0; n < kPatternCount; ++n) {
        settings.SetPattern(n, values.patterns[n]);
    }
    for (const SettingDeclaration& row : kSettingTable) {
        if (row.kind == SettingKind::Switch) {
            settings.SetOn(row.setting, values.Checked(CheckOf(row.setting)));
        }
    }
    return settings;
}

SettingsFileStore::SettingsFileStore(std::shared_ptr<const SettingsFile> file)
    : file_(std::move(file)) {}

FormValues SettingsFileStore::Read(const FormValues& defaults) {
    return ToFormValues(file_->Read(ToSettingValues(defaults)));
}

SettingsWrite SettingsFileStore::Write(const FormValues& values, FormValueSet changed,
                                       std::chrono::milliseconds lockWait) {
    return file_->Write(ToSettingValues(values), SettingSet(changed.to_ulong()), lockWait);
}

}  // namespace youbi
