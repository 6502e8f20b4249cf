// The settings reader and writer of earlier versions, for the tests to compare with: Qt's
// QSettings in INI format, with the rules the window applied to what it read. No part of
// the program uses it.
//
//   qsettings_probe read FILE...               one block per file: a line per setting
//                                              ("text:<UTF-16 hex>", "on", "off" or
//                                              "default"), then "--"
//   qsettings_probe write FILE KEY HEX...      QSettings::setValue(KEY, the UTF-16 text
//                                              given in hex) for each pair, then sync
#include <QSettings>
#include <QString>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The settings in the order the window looked them up.
constexpr const char* kKeys[] = {
    "Patterns/Edit1", "Patterns/Edit2",   "Patterns/Edit3",          "Patterns/Edit4",
    "Patterns/Edit5", "Options/ShowHint", "Options/EnglishDayNames", "Options/ShowHolidays",
};
constexpr int kPatternKeys = 5;
constexpr int kEditLength = 32767;

void PrintPattern(const QVariant& value) {
    if (value.typeId() != QMetaType::QString || value.toString().size() > kEditLength) {
        std::printf("default\n");
        return;
    }
    std::printf("text:");
    for (const QChar c : value.toString()) {
        std::printf("%04x", c.unicode());
    }
    std::printf("\n");
}

void PrintSwitch(const QVariant& value) {
    const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
    if (value.typeId() == QMetaType::QString && text.compare(u"true", Qt::CaseInsensitive) == 0) {
        std::printf("on\n");
    } else if (value.typeId() == QMetaType::QString &&
               text.compare(u"false", Qt::CaseInsensitive) == 0) {
        std::printf("off\n");
    } else {
        std::printf("default\n");
    }
}

QString FromHex(const char* hex) {
    QString text;
    const std::size_t size = std::strlen(hex);
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        text += QChar(static_cast<char16_t>(std::stoul(std::string(hex + i, 4), nullptr, 16)));
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "read") == 0) {
        for (int i = 2; i < argc; ++i) {
            const QSettings settings(QString::fromLocal8Bit(argv[i]), QSettings::IniFormat);
            for (int k = 0; k < 8; ++k) {
                const QVariant value = settings.value(QLatin1String(kKeys[k]));
                if (k < kPatternKeys) {
                    PrintPattern(value);
                } else {
                    PrintSwitch(value);
                }
            }
            std::printf("--\n");
        }
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], "write") == 0) {
        QSettings settings(QString::fromLocal8Bit(argv[2]), QSettings::IniFormat);
        for (int i = 3; i + 1 < argc; i += 2) {
            settings.setValue(QString::fromLatin1(argv[i]), FromHex(argv[i + 1]));
        }
        settings.sync();
        return settings.status() == QSettings::NoError ? 0 : 1;
    }
    std::fprintf(stderr, "usage: qsettings_probe read FILE... | write FILE KEY HEX...\n");
    return 2;
}
