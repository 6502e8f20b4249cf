/*
 * Turns setting values into INI text and back, both ways driven by kSettingTable. Writing sorts
 * the table's rows so that the keys of a section stand together under one header. Reading looks up
 * each row's key in the parsed bytes and lays what it finds over a copy of the defaults, so a
 * value that is missing or of the wrong kind leaves the default in place.
 */
#include "settings/settings_ini.h"

#include <algorithm>
#include <array>
#include <optional>

#include "settings/internal/ini_file.h"
#include "settings/internal/qt_utf8_decoder.h"

namespace youbi {
namespace {

using settings_internal::IniValue;

// Joins section and name with a slash: "Patterns" and "Edit1" give "Patterns/Edit1". Each char is
// widened on its own, which is correct for ASCII names only.
std::u16string KeyOf(const SettingDeclaration& row) {
    std::u16string key;
    for (const char c : row.section) {
        key += static_cast<char16_t>(c);
    }
    key += u'/';
    for (const char c : row.name) {
        key += static_cast<char16_t>(c);
    }
    return key;
}

// The limit counts UTF-16 units, before the conversion to UTF-8, so a character outside the basic
// plane counts twice. A text exactly at the limit is taken; a longer one is refused whole, not
// cut.
std::optional<std::string> PatternFrom(const IniValue& value) {
    if (value.kind != IniValue::Kind::Text || value.text.size() > kMaxPatternLength) {
        return std::nullopt;
    }
    return settings_internal::EncodeUtf8(value.text);
}

// "true" or "false" compared as the reader compares without case: ASCII letters, and the
// long s that folds to "s".
bool MatchesWord(std::u16string_view text, std::string_view word) {
    // Equal lengths rule out a mere prefix and keep word[i] in range below.
    if (text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        } else if (c == u'\u017F') {
            c = u's';
        }
        if (c != static_cast<char16_t>(word[i])) {
            return false;
        }
    }
    return true;
}

// Any other word, such as "1" or "yes", gives nothing rather than false, so that the caller keeps
// its default.
std::optional<bool> SwitchFrom(const IniValue& value) {
    if (value.kind != IniValue::Kind::Text) {
        return std::nullopt;
    }
    if (MatchesWord(value.text, "true")) {
        return true;
    }
    if (MatchesWord(value.text, "false")) {
        return false;
    }
    return std::nullopt;
}

}  // namespace

std::string SettingsIniText(const SettingValues& values) {
    std::array<const SettingDeclaration*, kSettingCount> rows{};
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        rows[i] = &kSettingTable[i];
    }
    // Only pointers are sorted, so the table keeps its own order. Rows of one section must end up
    // side by side, or the loop below would write that section's header twice.
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return a->section != b->section ? a->section < b->section : a->name < b->name;
    });
    std::string text;
    std::string_view section;
    for (const SettingDeclaration* row : rows) {
        if (row->section != section) {
            if (!text.empty()) {
                text += '\n';
            }
            section = row->section;
            text += '[';
            text += section;
            text += "]\n";
        }
        text += row->name;
        text += '=';
        if (row->kind == SettingKind::Pattern) {
            text += settings_internal::IniQuotedValue(values.Text(row->setting));
        } else {
            text += values.On(row->setting) ? "true" : "false";
        }
        text += '\n';
    }
    return text;
}

SettingValues ReadSettingValues(std::string_view bytes, const SettingValues& defaults) {
    settings_internal::IniFile file(bytes);
    SettingValues values = defaults;
    // In the table's order: which values a broken file gives can depend on it.
    for (const SettingDeclaration& row : kSettingTable) {
        const std::optional<IniValue> value = file.Value(KeyOf(row));
        if (!value) {
            continue;
        }
        if (row.kind == SettingKind::Pattern) {
            if (auto pattern = PatternFrom(*value)) {
                values.SetText(row.setting, std::move(*pattern));
            }
        } else if (const auto on = SwitchFrom(*value)) {
            values.SetOn(row.setting, *on);
        }
    }
    return values;
}

}  // namespace youbi
