// The locale names that youbi-format takes, in --locale and from the environment alike.
#include <gtest/gtest.h>

#include <string>

#include "cli/option_values.h"

namespace youbi {
namespace {

// Only the spelling is judged. The rows cover a language of two or three letters, a script of four
// letters, a territory of two letters or three digits, an encoding after a dot and a modifier
// after "@". C and POSIX are names in their own right.
TEST(IsLocaleName, TakesTheNamesThatTheEnvironmentSpells) {
    for (const char* name : {
             "ja_JP",
             "ja",
             "en_US",
             "ast_ES",
             "es_419",
             "ja_JP.UTF-8",
             "en_US.utf8",
             "zh_CN.GB18030",
             "de_DE.ISO-8859-15",
             "C",
             "POSIX",
             "C.UTF-8",
             "de_DE@euro",
             "sr_RS@latin",
             "ca_ES@valencia",
             "zh_Hant_TW",
             "zh_Hant",
             "ja_JP@calendar=japanese",
             "ja_JP.UTF-8@calendar=japanese",
             "zh_TW@calendar=roc",
             "th_TH@calendar=buddhist",
             "ko_KR@calendar=dangi",
             "en_US@calendar=islamic-civil",
             "jp_JP",  // a name all the same; that no data exists for it is decided later
         }) {
        EXPECT_TRUE(IsLocaleName(name)) << name;
    }
}

// Each row breaks the spelling in some way: a one-letter language, a path, an empty encoding or
// modifier, a calendar in capitals, another keyword than calendar, a script given twice, or a
// trailing newline. "C_JP" and "POSIXLY" show that the two special names do not serve as prefixes,
// and "ja-JP" that a hyphen does not replace the underscore.
TEST(IsLocaleName, RefusesWhatIsNoLocaleName) {
    for (const char* name : {
             "",
             "j",
             "japanese",
             "ja JP",
             "../ja_JP",
             "/usr/share/i18n/ja_JP",
             "ja_JP/",
             "ja_JP.",
             "ja_JP.UTF-8.x",
             "ja_JP@",
             "ja_JP@calendar=",
             "ja_JP@calendar=Japanese",
             "ja_JP@numbers=jpan",
             "ja_JP@calendar=japanese;numbers=jpan",
             "ja_JAPAN",
             "ja_J",
             "ja_1234",
             "ja_Jpan_Jpan",
             "ja_JP_TRADITIONAL",
             "ja_JP\n",
             "ja_JP\x1b[2J",
             "C_JP",
             "POSIXLY",
             "ja-JP",
         }) {
        EXPECT_FALSE(IsLocaleName(name)) << name;
    }
}

}  // namespace
}  // namespace youbi
