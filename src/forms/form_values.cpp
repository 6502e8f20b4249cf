#include "forms/form_values.h"

#include "dateformat/default_patterns.h"

namespace youbi {

bool FormValues::Checked(FormCheck check) const {
    switch (check) {
        case FormCheck::ShowHint:
            return showHint;
        case FormCheck::EnglishDayNames:
            return englishDayNames;
        case FormCheck::ShowHolidays:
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
    FormValues values;
    for (std::size_t n = 0; n < kDateTextCount; ++n) {
        values.patterns[n] = std::string(kDefaultPatterns[n]);
    }
    return values;
}

std::string SettingsNotSavedMessage(std::string_view reason) {
    return "設定を保存できません。変更はこのウィンドウを閉じるまで有効です。\n\n" +
           std::string(reason);
}

}  // namespace youbi
