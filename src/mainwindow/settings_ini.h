// The settings file's text: INI as QSettings reads it. Values are written so that QSettings
// gives back exactly the same text for every pattern (quotes, backslashes, commas,
// semicolons, blanks at either end, control characters, a leading "@", any Unicode), and read
// back so that a value of the wrong kind is no value at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>

#include "mainwindow/setting_values.h"

class QSettings;

namespace youbi {

// The whole file: [Options] with the three switches, [Patterns] with Edit1 .. Edit5.
QByteArray SettingsIniText(const SettingValues& values);

// One value inside double quotes, escaped for QSettings' INI reader.
QByteArray IniQuotedValue(const QString& value);

// A pattern is a text of at most `maxLength` characters; a switch is "true" or "false" in
// any case. Anything else (a list, a number, a longer text, nothing) is no value.
std::optional<QString> PatternFrom(const QVariant& value, int maxLength);
std::optional<bool> SwitchFrom(const QVariant& value);

// The values `settings` holds, each one that is missing or not of its kind taken from
// `defaults`.
SettingValues ReadSettingValues(const QSettings& settings, const SettingValues& defaults,
                                int maxPatternLength);

}  // namespace youbi
