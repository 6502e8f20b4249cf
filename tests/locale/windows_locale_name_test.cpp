/*
 * Checks the translation of POSIX style locale names into Windows ones, and the test of whether a
 * string has the form of a Windows name. WindowsLocaleName returns both a name and a calendar
 * type, which the table compares together; IsWindowsLocaleName judges the form alone.
 */
#include <gtest/gtest.h>

#include "locale/locale_items.h"
#include "locale/windows_locale_name.h"

namespace youbi {
namespace {

// A calendar of 0 means that the given name asks for none, or for one that has no type here, such
// as hebrew.
struct NameCase {
    const char* given;
    const char* name;
    int calendar;
};

class WindowsName : public ::testing::TestWithParam<NameCase> {};

TEST_P(WindowsName, NamesTheWindowsLocale) {
    const NameCase& row = GetParam();
    const WindowsLocaleRequest request = WindowsLocaleName(row.given);
    EXPECT_EQ(request.name, row.name) << row.given;
    EXPECT_EQ(request.calendarType, row.calendar) << row.given;
}

// The codeset is dropped, while a script modifier moves between language and territory:
// sr_RS@latin becomes sr-Latn-RS. C, POSIX and the empty name fall back to en-US.
INSTANTIATE_TEST_SUITE_P(
    Names, WindowsName,
    ::testing::Values(NameCase{"ja-JP", "ja-JP", 0}, NameCase{"ja_JP", "ja-JP", 0},
                      NameCase{"ja_JP.UTF-8", "ja-JP", 0}, NameCase{"de_DE.UTF-8@euro", "de-DE", 0},
                      NameCase{"sr_RS@latin", "sr-Latn-RS", 0},
                      NameCase{"sr_RS.UTF-8@cyrillic", "sr-Cyrl-RS", 0},
                      NameCase{"ja_JP@calendar=japanese", "ja-JP", kCalendarJapan},
                      NameCase{"zh_TW.UTF-8@calendar=roc", "zh-TW", kCalendarTaiwan},
                      NameCase{"ko_KR@calendar=dangi", "ko-KR", kCalendarKorea},
                      NameCase{"ja_JP@calendar=gregorian", "ja-JP", kCalendarGregorian},
                      NameCase{"ja_JP@calendar=hebrew", "ja-JP", 0}, NameCase{"C", "en-US", 0},
                      NameCase{"POSIX", "en-US", 0}, NameCase{"C.UTF-8", "en-US", 0},
                      NameCase{"", "en-US", 0}));

TEST(WindowsLocaleNameForm, TakesLanguageScriptAndTerritory) {
    for (const char* name :
         {"ja-JP", "ja", "en-US", "sr-Latn-RS", "zh-Hant-TW", "es-419", "haw-US", "uz-Cyrl"}) {
        EXPECT_TRUE(IsWindowsLocaleName(name)) << name;
    }
    // The whole string has to fit, so a trailing newline is refused too. Near misses mark the
    // lengths: es-419 passes but ja-4190 does not, and haw passes as a language but japa does not.
    for (const char* name :
         {"", "j", "ja-", "-JP", "ja_JP", "ja-JP.UTF-8", "ja-JP-x", "ja-Latn-JP-JP", "japa-JP",
          "ja-J", "ja-4190", "ja-JP\n", "ja JP", "ja-JP;rm"}) {
        EXPECT_FALSE(IsWindowsLocaleName(name)) << name;
    }
}

}  // namespace
}  // namespace youbi
