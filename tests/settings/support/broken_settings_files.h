// Broken and partial settings files, each with what the window reads from it: the same
// values the earlier versions read (qsettings_compat_test checks that against QSettings on
// Linux; settings_ini_test checks the values everywhere).
#pragma once

#include <string>
#include <vector>

#include "settings/setting_values.h"

namespace youbi::testing {

// One row: the reason names the case, the content is the raw bytes of the file, and the expected
// values are complete, so a setting the file fails to give must come out as its default.
struct BrokenFile {
    const char* why;
    std::string content;
    SettingValues expected;
};

// Pattern numbers count from 0, so Edit1 is pattern 0. The row with bytes that are no INI passes
// its length of 16, since the zero bytes inside would otherwise end the text early.
inline std::vector<BrokenFile> BrokenSettingsFiles() {
    const SettingValues defaults;
    // Applies a change to a copy of the defaults, so each row states just what differs from them.
    auto with = [&](auto change) {
        SettingValues values = defaults;
        change(values);
        return values;
    };
    // The longest pattern accepted; one more d gives the default. Length counts UTF-16 units:
    // 32766 d and an emoji of two units make 32768, one too many.
    const std::string longest(32767, 'd');
    return {
        {"a list is no pattern", "[Patterns]\nEdit1=a,b\nEdit2=kept\n",
         with([](SettingValues& v) { v.SetPattern(1, "kept"); })},
        {"a word is no switch", "[Options]\nShowHint=maybe\nShowHolidays=false\n",
         with([](SettingValues& v) { v.SetOn(Setting::ShowHolidays, false); })},
        {"a number is no switch", "[Options]\nShowHint=1\nEnglishDayNames=0\n", defaults},
        {"a typed value is no switch", "[Options]\nShowHint=@Variant(\\0\\0\\0\\x1\\x1)\n",
         defaults},
        {"a typed value is no pattern", "[Patterns]\nEdit3=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n",
         defaults},
        {"a serialised text is a pattern",
         "[Patterns]\nEdit3=@Variant(\\0\\0\\0\\n\\0\\0\\0\\x6\\0\\x61\\0\\x62\\0\\x63)\n",
         with([](SettingValues& v) { v.SetPattern(2, "abc"); })},
        {"a marked text is a pattern", "[Patterns]\nEdit1=@String(yyyy)\nEdit2=@@mm\n",
         with([](SettingValues& v) {
             v.SetPattern(0, "yyyy");
             // A doubled @ at the start stands for one literal @.
             v.SetPattern(1, "@mm");
         })},
        {"other typed values are none",
         "[Patterns]\nEdit1=@ByteArray(x)\nEdit2=@Rect(1 2 3 4)\nEdit3=@Invalid()\n"
         "Edit4=@Size(1 2)\nEdit5=@Point(1 2)\n",
         defaults},
        {"an unknown mark is text", "[Patterns]\nEdit1=@Rect(1 2 3)\nEdit2=@at\n",
         with([](SettingValues& v) {
             // Three numbers do not make a rectangle, so the text stays as written; the row above
             // has four and yields the default.
             v.SetPattern(0, "@Rect(1 2 3)");
             v.SetPattern(1, "@at");
         })},
        {"switches in any case", "[Options]\nShowHint=TRUE\nEnglishDayNames=False\n",
         with([](SettingValues& v) {
             v.SetOn(Setting::ShowHint, true);
             v.SetOn(Setting::EnglishDayNames, false);
         })},
        {"a pattern longer than an edit holds", "[Patterns]\nEdit1=" + longest + "d\n", defaults},
        {"a pattern as long as an edit holds", "[Patterns]\nEdit1=" + longest + "\n",
         with([&](SettingValues& v) { v.SetPattern(0, longest); })},
        {"an emoji counts two towards the length",
         "[Patterns]\nEdit1=" + std::string(32766, 'd') + "😀\n", defaults},
        {"bytes that are no INI at all",
         std::string("\xff\xfe\0\0[[[=\n\\\n\"\"\"\n", 16) + std::string(1000, '\x01'), defaults},
        {"an empty file", "", defaults},
        {"values outside their sections", "Edit1=loose\nShowHint=true\n", defaults},
        {"a section of the top level is not looked in",
         "[General]\nPatterns\\Edit1=top\n[Patterns]\nEdit2=kept\n",
         with([](SettingValues& v) { v.SetPattern(1, "kept"); })},
        {"a section between hides the one before",
         "[Patterns]\nEdit1=hidden\n[Patterns/E]\nx=1\n[Options]\nShowHint=true\n",
         with([](SettingValues& v) { v.SetOn(Setting::ShowHint, true); })},
        {"a section twice is one, the last value counts",
         "[Patterns]\nEdit1=first\n[Options]\nShowHint=true\n[Patterns]\nEdit1=second\n",
         with([](SettingValues& v) {
             // The second [Patterns] continues the first although [Options] stands between them,
             // so its Edit1 replaces the earlier one.
             v.SetPattern(0, "second");
             v.SetOn(Setting::ShowHint, true);
         })},
        {"section names are escaped and case matters",
         "[%50atterns]\nEdit1=escaped\n[options]\nShowHint=true\n",
         with([](SettingValues& v) { v.SetPattern(0, "escaped"); })},
        {"a section that is never closed", "[Patterns\nEdit1=open\n",
         with([](SettingValues& v) { v.SetPattern(0, "open"); })},
        {"blanks, comments and line ends of every kind",
         "\xef\xbb\xbf; comment\r\n  [Patterns]  \r Edit1 =  spaced out  \n\n"
         "Edit2=\"  quoted  \" \rEdit3=a;b\nEdit4=\"x\ny\"\n",
         with([](SettingValues& v) {
             v.SetPattern(0, "spaced out");
             // Quotes keep the blanks that are cut from an unquoted value such as Edit1.
             v.SetPattern(1, "  quoted  ");
             // Outside quotes a semicolon starts a comment, so a;b leaves a.
             v.SetPattern(2, "a");
             // Inside quotes a line end belongs to the value.
             v.SetPattern(3, "x\ny");
         })},
        {"escapes of every kind",
         "[Patterns]\nEdit1=\\a\\b\\f\\v\\?\\'\\101\\x42\\q\nEdit3=\\xd83d\\xde00\\x3042\n"
         "Edit4=one \\\n two\nEdit2=tail \\",
         with([](SettingValues& v) {
             // Octal 101 is A and hex 42 is B; the unknown escape \q leaves nothing behind.
             v.SetPattern(0, "\a\b\f\v?'AB");
             // The backslash at the end of the file has nothing to escape and disappears, but the
             // blank before it stays.
             v.SetPattern(1, "tail ");
             // The two escapes d83d and de00 are a surrogate pair and join into one emoji.
             v.SetPattern(2, "😀あ");
             // A backslash before a line end joins the lines and keeps the blanks on both sides,
             // hence two of them.
             v.SetPattern(3, "one  two");
         })},
        {"broken UTF-8 as the earlier reader took it",
         "[Patterns]\nEdit1=a\xff"
         "b\xe3\x81"
         "c\nEdit2=\xe3\x81\\n\x81\nEdit3=\xe3\x81\\nxy\n"
         "Edit4=\xef\xbb\xbfx\xe6\x97\n",
         with([](SettingValues& v) {
             // The stray ff becomes one replacement character, the cut-off e3 81 becomes two.
             v.SetPattern(0, "a\uFFFDb\uFFFD\uFFFDc");
             // The sequence e3 81 is held across the escape and completed by the 81 after it, so
             // the line end comes out before the letter.
             v.SetPattern(1, "\nぁ");
             // Here x follows instead of a continuation byte: the held bytes and x together become
             // one replacement character.
             v.SetPattern(2, "\n\uFFFDy");
             // The byte order mark at the start of the value and the unfinished sequence at its
             // end both vanish.
             v.SetPattern(3, "x");
         })},
    };
}

}  // namespace youbi::testing
