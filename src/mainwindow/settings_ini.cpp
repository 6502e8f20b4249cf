/*
 * Turns SettingValues into the text of an INI file and takes them back out of a QSettings. The
 * text is built by hand, with each pattern quoted and escaped the way QSettings' reader expects.
 * Reading checks each value by itself: PatternFrom and SwitchFrom return nothing for a missing or
 * wrong one, and ReadSettingValues then keeps the default, so one bad entry does not cost the
 * others.
 */
#include "mainwindow/settings_ini.h"

#include <QSettings>

namespace youbi {
namespace {

// Section and key as QSettings joins them. SettingsIniText spells the same names in its own
// literals, so a rename has to be made in both places.
constexpr const char* kPatternKeys[kPatternCount] = {
    "Patterns/Edit1", "Patterns/Edit2", "Patterns/Edit3", "Patterns/Edit4", "Patterns/Edit5",
};
constexpr const char* kShowHintKey = "Options/ShowHint";
constexpr const char* kEnglishDayNamesKey = "Options/EnglishDayNames";
constexpr const char* kShowHolidaysKey = "Options/ShowHolidays";

bool IsHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

void AppendHexEscape(QByteArray& out, char16_t c) {
    out += "\\x";
    out += QByteArray::number(static_cast<unsigned>(c), 16);
}

const char* SwitchText(bool on) {
    return on ? "true" : "false";
}

}  // namespace

QByteArray IniQuotedValue(const QString& value) {
    // QSettings reads a leading "@" as the mark of a typed value and "@@" as a plain "@".
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    // The quotes keep a comma inside the value; unquoted, QSettings would split the text into a
    // list, which PatternFrom refuses.
    QByteArray out = "\"";
    // QSettings' reader takes every hex digit after "\x", so a digit right after a hex escape
    // is escaped too.
    bool afterHexEscape = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // U+0001 followed by "a" goes out as \x1\x61; a plain "a" would be read as part of the
        // number, giving U+001A.
        const bool hexEscapeNeeded = c < 0x20 || c == 0x7f || (afterHexEscape && IsHexDigit(c));
        afterHexEscape = false;
        switch (c) {
            case u'"':
                out += "\\\"";
                continue;
            case u'\\':
                out += "\\\\";
                continue;
            case u'\n':
                out += "\\n";
                continue;
            case u'\r':
                out += "\\r";
                continue;
            case u'\t':
                out += "\\t";
                continue;
            default:
                break;
        }
        if (hexEscapeNeeded) {
            AppendHexEscape(out, c);
            afterHexEscape = true;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        // A surrogate pair goes out as one UTF-8 character.
        qsizetype length = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            length = 2;
        }
        out += text.mid(i, length).toUtf8();
        // The loop's own step covers one unit, so only the second half of a pair is skipped here.
        i += length - 1;
    }
    out += '"';
    return out;
}

QByteArray SettingsIniText(const SettingValues& values) {
    QByteArray text = "[Options]\n";
    text += QByteArray("EnglishDayNames=") + SwitchText(values.englishDayNames) + "\n";
    text += QByteArray("ShowHint=") + SwitchText(values.showHint) + "\n";
    text += QByteArray("ShowHolidays=") + SwitchText(values.showHolidays) + "\n";
    text += "\n[Patterns]\n";
    for (std::size_t n = 0; n < kPatternCount; ++n) {
        // Keys count from 1: patterns[0] is Edit1, as in kPatternKeys.
        text += "Edit" + QByteArray::number(static_cast<int>(n + 1)) + "=" +
                IniQuotedValue(values.patterns[n]) + "\n";
    }
    return text;
}

// A missing key gives an invalid variant and an unquoted comma a string list, so both fail the
// type check. A text over the limit, counted in UTF-16 units, is refused whole, not cut; an empty
// one is accepted.
std::optional<QString> PatternFrom(const QVariant& value, int maxLength) {
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    QString text = value.toString();
    if (text.size() > maxLength) {
        return std::nullopt;
    }
    return text;
}

// Takes "true" and "false" in any letter case; other spellings, such as "1" or "yes", give nothing
// and so the default.
std::optional<bool> SwitchFrom(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    const QString text = value.toString();
    if (text.compare(u"true", Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (text.compare(u"false", Qt::CaseInsensitive) == 0) {
        return false;
    }
    return std::nullopt;
}

SettingValues ReadSettingValues(const QSettings& settings, const SettingValues& defaults,
                                int maxPatternLength) {
    SettingValues values = defaults;
    for (std::size_t n = 0; n < kPatternCount; ++n) {
        values.patterns[n] =
            PatternFrom(settings.value(QLatin1String(kPatternKeys[n])), maxPatternLength)
                .value_or(defaults.patterns[n]);
    }
    values.showHint =
        SwitchFrom(settings.value(QLatin1String(kShowHintKey))).value_or(defaults.showHint);
    values.englishDayNames = SwitchFrom(settings.value(QLatin1String(kEnglishDayNamesKey)))
                                 .value_or(defaults.englishDayNames);
    values.showHolidays =
        SwitchFrom(settings.value(QLatin1String(kShowHolidaysKey))).value_or(defaults.showHolidays);
    return values;
}

}  // namespace youbi
