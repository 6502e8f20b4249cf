/*
 * Checks how ChooseLocale settles on a locale from a name given outright or else from the
 * environment's setting. A given name without data produces an error with a suggestion and no
 * source, while a poor environment setting still produces a source and at most a notice. Tests
 * that depend on Japanese data ask HasJapanese first and skip without it, since ICU can be built
 * with fewer locales.
 */
#include "cli/locale_choice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace youbi {
namespace {

using ::testing::HasSubstr;

bool HasJapanese() {
    return IcuLocaleSource("ja_JP").Known();
}

// The environment offers a usable ja_JP.UTF-8 here, and it must not stand in for the name that was
// asked for.
TEST(ChooseLocale, ANamedLocaleWithoutDataIsBadInputThatNamesAWorkingOne) {
    if (!HasJapanese()) {
        GTEST_SKIP() << "ICU has no Japanese data here";
    }
    struct Row {
        const char* name;
        const char* suggestion;
    };
    const Row rows[] = {
        {"jp_JP", "the closest known locale is ja_JP"},  // the language mistyped
        {"xx", "names such as ja_JP or en_US work"},     // nothing to go by
    };
    for (const Row& row : rows) {
        const LocaleChoice choice = ChooseLocale(std::string(row.name), {"LANG", "ja_JP.UTF-8"});
        EXPECT_EQ(choice.source, nullptr) << row.name;
        EXPECT_THAT(choice.error, HasSubstr(std::string("\"") + row.name + "\"")) << row.name;
        EXPECT_THAT(choice.error, HasSubstr(row.suggestion)) << row.name;
        EXPECT_EQ(choice.notice, "") << row.name;
    }
}

TEST(ChooseLocale, ANamedLocaleWithDataIsTakenAndTheEnvironmentIgnored) {
    if (!HasJapanese()) {
        GTEST_SKIP() << "ICU has no Japanese data here";
    }
    // The empty notice below shows that the setting "x" was not considered once a name was given.
    const LocaleChoice choice = ChooseLocale(std::string("ja_JP@calendar=japanese"), {"LANG", "x"});
    ASSERT_NE(choice.source, nullptr);
    EXPECT_TRUE(choice.source->Known());
    EXPECT_EQ(choice.error, "");
    EXPECT_EQ(choice.notice, "") << "the environment's odd name does not matter";
}

// With no name given, there are two ways to fall back. "jp_JP.UTF-8" is well formed but has no
// data, so the source is not Known() and the names are the built-in English ones; "ja JP" followed
// by an escape byte is no name at all, so C is used, which is Known(). The notice shows that byte
// as \x1b.
TEST(ChooseLocale, TheEnvironmentsLocaleFallsBackWithOneNotice) {
    struct Row {
        const char* why;
        LocaleSetting setting;
        std::string notice;
        bool known;
    };
    const Row rows[] = {
        {"a locale with data", {"LANG", "en_US.UTF-8"}, "", true},
        {"nothing set", {"", "C"}, "", true},
        {"no data for the name",
         {"LC_TIME", "jp_JP.UTF-8"},
         "no locale data for \"jp_JP.UTF-8\" (from LC_TIME); using the built-in English names",
         false},
        {"no locale name at all",
         {"LC_ALL", "ja JP\x1b[2J"},
         "the locale \"ja JP\\x1b[2J\" (from LC_ALL) is no locale name; using C",
         true},
    };
    for (const Row& row : rows) {
        const LocaleChoice choice = ChooseLocale(std::nullopt, row.setting);
        ASSERT_NE(choice.source, nullptr) << row.why;
        EXPECT_EQ(choice.source->Known(), row.known) << row.why;
        EXPECT_EQ(choice.notice, row.notice) << row.why;
        EXPECT_EQ(choice.error, "") << row.why << ": a desktop's locale never stops the tool";
    }
}

// "jp" leads nowhere as a language, so the territory JP leads to ja_JP, without the encoding or
// calendar of the name asked for. "xx" has no territory to fall back on and gives an empty string.
TEST(ClosestKnownLocale, FromTheLanguageElseFromTheTerritory) {
    if (!HasJapanese()) {
        GTEST_SKIP() << "ICU has no Japanese data here";
    }
    EXPECT_EQ(ClosestKnownLocale("jp_JP"), "ja_JP");
    EXPECT_EQ(ClosestKnownLocale("jp_JP.UTF-8@calendar=japanese"), "ja_JP");
    EXPECT_EQ(ClosestKnownLocale("xx"), "");
}

}  // namespace
}  // namespace youbi
