// The settings file's text: INI as QSettings reads and writes it, so that a youbi.conf of any
// earlier version keeps its values. Values are written so that they read back exactly (see
// internal/ini_value.h), and read so that a value of the wrong kind is no value at all.
#pragma once

#include <string>
#include <string_view>

#include "settings/setting_values.h"

namespace youbi {

// The whole file: a section per section of the table, in sorted order, each with its keys
// in sorted order ("[Options]" with the switches, "[Patterns]" with Edit1 .. Edit5).
std::string SettingsIniText(const SettingValues& values);

// The values `bytes` hold, each one that is missing or not of its kind (setting_table.h)
// taken from `defaults`.
SettingValues ReadSettingValues(std::string_view bytes, const SettingValues& defaults = {});

}  // namespace youbi
