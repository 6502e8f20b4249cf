/*
 * Links each check box to its field and words the first-start values and the save failure.
 */
#include "forms/form_values.h"

#include "forms/settings_store.h"
#include "settings/setting_values.h"

namespace youbi {

bool FormValues::Checked(FormCheck check) const {
    switch (check) {
        case FormCheck::ShowHint:
            return showHint;
        case FormCheck::EnglishDayNames:
            return englishDayNames;
        case FormCheck::ShowHolidays:
            // ShowHolidays leaves the switch so that the return below it ends every path.
            break;
    }
    return showHolidays;
}

void FormValues::SetChecked(FormCheck check, bool checked) {
    switch (check) {
        case FormCheck::ShowHint:
            showHint = checked;
            return;
        case FormCheck::EnglishDayNames:
            englishDayNames = checked;
            return;
        case FormCheck::ShowHolidays:
            showHolidays = checked;
            return;
    }
}

FormValues DefaultFormValues() {
    // The defaults come from a default-built SettingValues, so changing the member initialisers in
    // FormValues does not change a first start.
    return ToFormValues(SettingValues());
}

std::string SettingsNotSavedMessage(std::string_view reason) {
    return "設定を保存できません。変更はこのウィンドウを閉じるまで有効です。\n\n" +
           std::string(reason);
}

}  // namespace youbi
