// What the main window keeps between runs: the five patterns and the three check boxes, with
// the values a first start has.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "settings/setting_table.h"
#include "settings/setting_values.h"

namespace youbi {

// Edit1 … Edit5 and Label1 … Label5.
inline constexpr std::size_t kDateTextCount = 5;

enum class FormCheck {
    ShowHint,         // ChkShowHint "ヒントを表示する"
    EnglishDayNames,  // ChkShowAAA "曜日を短縮英語表記にする"
    ShowHolidays,     // ChkShowHoliday "祝日を赤で表示する"
};

// One bit per kept value: the values are the settings of the table, in its order.
// Mark and Has work on them as on the settings.
using FormValue = Setting;
inline constexpr std::size_t kFormValueCount = kSettingCount;
using FormValueSet = SettingSet;

inline FormValue PatternValue(std::size_t index) {
    return PatternSetting(index);
}

inline FormValue CheckValue(FormCheck check) {
    switch (check) {
        case FormCheck::ShowHint:
            return FormValue::ShowHint;
        case FormCheck::EnglishDayNames:
            return FormValue::EnglishDayNames;
        case FormCheck::ShowHolidays:
            break;
    }
    return FormValue::ShowHolidays;
}

struct FormValues {
    std::array<std::string, kDateTextCount> patterns;
    bool showHint = false;
    bool englishDayNames = true;
    bool showHolidays = true;

    bool Checked(FormCheck check) const;
    void SetChecked(FormCheck check, bool checked);
    bool operator==(const FormValues&) const = default;
};

// The values of a first start, the defaults of the settings table (settings/setting_table.h):
// the five default patterns, hints off, English short day names and holidays on.
FormValues DefaultFormValues();

// The message for values that cannot be kept, with the system's reason.
std::string SettingsNotSavedMessage(std::string_view reason);

// The longest pattern an edit holds, in UTF-16 code units as the edits count.
inline constexpr int kPatternEditMaxLength = 32767;

}  // namespace youbi
