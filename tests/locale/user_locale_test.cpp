// The user's locale name from the environment: LC_ALL over LC_TIME over LANG, empty values
// skipped, "C" when nothing is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "locale/user_locale.h"
#include "support/scoped_environment.h"

namespace youbi {
namespace {

// Each row sets the three variables (nullopt: unset) and restores the caller's afterwards.
struct EnvironmentRow {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    // nullopt and "" are different inputs, unset and set to nothing, though both are expected to
    // be passed over.
    std::optional<std::string> lcAll, lcTime, lang;
    const char* expected;
};

class UserLocale : public ::testing::TestWithParam<EnvironmentRow> {
  protected:
    static void Set(const char* variable, const std::optional<std::string>& value) {
        testing::ScopedEnvironment::Set(variable, value);
    }

  private:
    // GoogleTest builds a new fixture for each row, so this member exists before the first Set and
    // is destroyed after the test body, even when the expectation fails. A variable newly set by
    // the test belongs in this list too.
    testing::ScopedEnvironment environment_{"LC_ALL", "LC_TIME", "LANG"};
};

TEST_P(UserLocale, FollowsThePosixPrecedence) {
    const EnvironmentRow& row = GetParam();
    // All three are set in each row, so an LC_ALL inherited from the calling shell cannot decide
    // the result.
    Set("LC_ALL", row.lcAll);
    Set("LC_TIME", row.lcTime);
    Set("LANG", row.lang);
    EXPECT_EQ(UserLocaleName(), row.expected);
}

using std::nullopt;

// In EmptyLcAllIsSkipped, LC_ALL is "" and falls through to LC_TIME, giving de_DE.UTF-8 before
// LANG is considered.
INSTANTIATE_TEST_SUITE_P(
    Table, UserLocale,
    ::testing::Values(
        EnvironmentRow{"NothingSetIsC", nullopt, nullopt, nullopt, "C"},
        EnvironmentRow{"AllEmptyIsC", "", "", "", "C"},
        EnvironmentRow{"LangAlone", nullopt, nullopt, "ja_JP.UTF-8", "ja_JP.UTF-8"},
        EnvironmentRow{"TimeCategoryOverridesLang", nullopt, "de_DE.UTF-8", "ja_JP.UTF-8",
                       "de_DE.UTF-8"},
        EnvironmentRow{"LcAllOverridesEverything", "en_US.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8",
                       "en_US.UTF-8"},
        EnvironmentRow{"EmptyLcAllIsSkipped", "", "de_DE.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8"},
        EnvironmentRow{"EmptyTimeCategoryIsSkipped", nullopt, "", "ja_JP.UTF-8", "ja_JP.UTF-8"},
        EnvironmentRow{"LcAllWithoutLang", "ko_KR.UTF-8", nullopt, nullopt, "ko_KR.UTF-8"},
        EnvironmentRow{"NamesAreHandedOnUnchanged", nullopt, nullopt,
                       "ja_JP.UTF-8@calendar=japanese", "ja_JP.UTF-8@calendar=japanese"}),
    [](const ::testing::TestParamInfo<EnvironmentRow>& info) { return info.param.name; });

}  // namespace
}  // namespace youbi
