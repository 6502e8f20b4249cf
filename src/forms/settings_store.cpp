/*
 * Carries values between the form and the settings file, converting on the way in and out.
 * Patterns are matched by index and switches through the settings table, so both sides must keep
 * the same order. The store holds no values itself; each read or write goes to the shared file
 * object.
 */
#include "forms/settings_store.h"

#include <utility>

namespace youbi {
namespace {

static_assert(kDateTextCount == kPatternCount, "a date text for each pattern of the table");

// Every setting without its own case maps to ShowHolidays, so a new switch in the table needs a
// case here.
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

// The pointer must not be null, as Read and Write dereference it unchecked.
SettingsFileStore::SettingsFileStore(std::shared_ptr<const SettingsFile> file)
    : file_(std::move(file)) {}

FormValues SettingsFileStore::Read(const FormValues& defaults) {
    return ToFormValues(file_->Read(ToSettingValues(defaults)));
}

SettingsWrite SettingsFileStore::Write(const FormValues& values, FormValueSet changed,
                                       std::chrono::milliseconds lockWait) {
    // The change set is carried over bit by bit: bit 2 of the form's set becomes bit 2 of the
    // settings' set.
    return file_->Write(ToSettingValues(values), SettingSet(changed.to_ulong()), lockWait);
}

}  // namespace youbi
