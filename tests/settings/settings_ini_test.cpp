// The settings file's text: what the writer writes, what the reader makes of files the
// earlier versions wrote, and of broken and partial files.
#include "settings/settings_ini.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dateformat/default_patterns.h"
#include "settings/support/broken_settings_files.h"
#include "settings/support/qsettings_written.h"
#include "settings/support/setting_values_printer.h"

namespace youbi {
namespace {

// Patterns that the INI syntax could take apart: each must come back exactly.
std::vector<std::string> AwkwardPatterns() {
    // A \x escape takes in all hex digits that follow it, so some literals are split: "\x1b" "1f"
    // is the escape character and two more characters. The string with a NUL inside is given its
    // length, 3 + 1 + 6 = 10, because the constructor would otherwise stop at the NUL.
    return {
        "yyyy'/'mm'/'dd'('aaa')'",
        "'<p id=\"d'yyyymmdd'\">'yyyy/mm/dd(aaa)'<ul>'",
        "ggee'年'mmmmd'日'(dddd)",
        "",
        "a,b",
        "x;y # z",
        "key=value",
        "  blanks at both ends  ",
        "\t",
        "\"only quotes\"",
        "\"",
        "back\\slash\\",
        "\\x41 is no escape",
        "@at the start",
        "@@two",
        "@Variant(\\0\\0\\0\\x2)",
        "@ByteArray(abc)",
        "@String(abc)",
        "tab\there\nnewline\rreturn",
        "\x1b"
        "1f: an escape before hex digits",
        std::string("\x01"
                    "a\x7f"
                    "B"),
        std::string("nul\0inside", 10),
        "[Patterns]",
        "; a comment?",
        "令和ｇｇ　全角と😀",
        "\xef\xbb\xbf"
        "a byte order mark first",
        std::string(32767, 'y'),
    };
}

TEST(SettingsIni, EveryPatternAndSwitchComesBackExactly) {
    const std::vector<std::string> patterns = AwkwardPatterns();
    // Takes the patterns in groups that fill one file each. The last group may be short; its
    // remaining places keep their defaults and are compared as well.
    for (std::size_t start = 0; start < patterns.size(); start += kPatternCount) {
        SettingValues values;
        for (std::size_t n = 0; n < kPatternCount && start + n < patterns.size(); ++n) {
            values.SetPattern(n, patterns[start + n]);
        }
        // The switches vary with the group: start 0 has ShowHint on, EnglishDayNames off and
        // ShowHolidays on, and start 5 has each of them the other way round.
        values.SetOn(Setting::ShowHint, start % 2 == 0);
        values.SetOn(Setting::EnglishDayNames, start % 3 != 0);
        values.SetOn(Setting::ShowHolidays, start % 3 == 0);
        const std::string text = SettingsIniText(values);
        EXPECT_EQ(ReadSettingValues(text), values) << text;
    }
}

TEST(SettingsIni, TheFileIsWrittenAsEarlierVersionsWroteIt) {
    SettingValues values;
    // Quotes and backslashes get a backslash, and the escape character becomes \x1b. The 1 after
    // it is a hex digit and would be read as part of that escape, so it is written as \x31; the
    // tab becomes \t.
    values.SetPattern(2,
                      "\"q\"\\,\x1b"
                      "1\t");
    // A leading @ is doubled in the file, because a single one introduces typed values such as
    // @String(x).
    values.SetPattern(4, "@令和");
    values.SetOn(Setting::ShowHint, true);
    // Sections and keys come out in alphabetical order, and values that were never set are written
    // too, with their defaults.
    EXPECT_EQ(SettingsIniText(values),
              "[Options]\n"
              "EnglishDayNames=true\n"
              "ShowHint=true\n"
              "ShowHolidays=true\n"
              "\n"
              "[Patterns]\n"
              "Edit1=\"yyyy'/'mm'/'dd'('aaa')'\"\n"
              "Edit2=\"'<p id=\\\"d'yyyymmdd'\\\">'yyyy/mm/dd(aaa)'<ul>'\"\n"
              "Edit3=\"\\\"q\\\"\\\\,\\x1b\\x31\\t\"\n"
              "Edit4=\"ggee'年'mmmmd'日'(dddd)\"\n"
              "Edit5=\"@@令和\"\n");
}

TEST(SettingsIni, AFileThatQSettingsWroteKeepsItsValues) {
    // Needs no QSettings at run time: the compatibility test checks that the text is what
    // QSettings writes for these values.
    EXPECT_EQ(ReadSettingValues(testing::kQSettingsWrittenFile), testing::QSettingsWrittenValues());
}

TEST(SettingsIni, EachBrokenValueFallsBackAlone) {
    for (const testing::BrokenFile& file : testing::BrokenSettingsFiles()) {
        // Whole sets of values are compared, so a broken entry must neither spoil its neighbours
        // nor keep a value of its own.
        EXPECT_EQ(ReadSettingValues(file.content), file.expected) << file.why;
    }
}

TEST(SettingsIni, AValueTheFileLacksComesFromTheGivenDefaults) {
    SettingValues window;
    window.SetPattern(3, "the window's");
    window.SetOn(Setting::ShowHolidays, false);
    // The second argument supplies what the text lacks; calls without it fall back to the
    // program's defaults.
    const SettingValues read = ReadSettingValues("[Patterns]\nEdit1=file\n", window);
    EXPECT_EQ(read.Pattern(0), "file");
    EXPECT_EQ(read.Pattern(3), "the window's");
    EXPECT_FALSE(read.On(Setting::ShowHolidays));
}

TEST(SettingTable, TheDefaultsAreTheProgramsDefaultPatterns) {
    // Other tests use a freshly made SettingValues as the expected defaults, so they rest on what
    // is checked here.
    const SettingValues defaults;
    for (std::size_t n = 0; n < kPatternCount; ++n) {
        EXPECT_EQ(defaults.Pattern(n), kDefaultPatterns[n]) << n;
    }
    EXPECT_FALSE(defaults.On(Setting::ShowHint));
    EXPECT_TRUE(defaults.On(Setting::EnglishDayNames));
    EXPECT_TRUE(defaults.On(Setting::ShowHolidays));
}

TEST(SettingValues, AMergeTakesOnlyTheNamedValues) {
    SettingValues base;
    base.SetPattern(0, "base");
    base.SetOn(Setting::ShowHint, false);
    SettingValues changes;
    changes.SetPattern(0, "change");
    // Set but never marked, so it must not reach the merged values.
    changes.SetPattern(1, "not named");
    changes.SetOn(Setting::ShowHint, true);
    SettingSet which;
    Mark(which, Setting::Edit1);
    Mark(which, Setting::ShowHint);
    const SettingValues merged = Merged(base, changes, which);
    EXPECT_EQ(merged.Pattern(0), "change");
    EXPECT_EQ(merged.Pattern(1), base.Pattern(1));
    EXPECT_TRUE(merged.On(Setting::ShowHint));
    // The two ends of the range: with all settings marked nothing of base remains, with none
    // marked nothing of changes gets in.
    EXPECT_EQ(Merged(base, changes, AllSettings()), changes);
    EXPECT_EQ(Merged(base, changes, SettingSet()), base);
}

}  // namespace
}  // namespace youbi
