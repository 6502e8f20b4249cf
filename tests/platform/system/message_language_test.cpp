#include "platform/system/message_language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/scoped_environment.h"

namespace youbi {
namespace {

TEST(IsJapaneseLocaleName, TheLanguageDecidesNotTheTerritory) {
    for (const char* name :
         {"ja", "ja_JP", "ja_JP.UTF-8", "ja_JP.eucJP", "ja_JP@calendar=japanese", "ja.UTF-8"}) {
        EXPECT_TRUE(IsJapaneseLocaleName(name)) << name;
    }
    for (const char* name : {"", "C", "POSIX", "en_US.UTF-8", "en_JP", "jv_ID", "jam", "j"}) {
        EXPECT_FALSE(IsJapaneseLocaleName(name)) << name;
    }
}

TEST(UserMessagesAreJapanese, FollowsTheLocaleOfTheMessagesCategory) {
    testing::ScopedEnvironment environment{"LC_ALL", "LC_MESSAGES", "LANG"};
    struct Row {
        const char* why;
        std::optional<std::string> lcAll, lcMessages, lang;
        bool japanese;
    };
    const Row rows[] = {
        {"nothing set", std::nullopt, std::nullopt, std::nullopt, false},
        {"LANG alone", std::nullopt, std::nullopt, "ja_JP.UTF-8", true},
        {"LC_MESSAGES over LANG", std::nullopt, "C", "ja_JP.UTF-8", false},
        {"LC_MESSAGES Japanese", std::nullopt, "ja_JP.UTF-8", "en_US.UTF-8", true},
        {"LC_ALL over both", "en_US.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", false},
        {"empty values are skipped", "", "", "ja_JP.UTF-8", true},
    };
    for (const Row& row : rows) {
        testing::ScopedEnvironment::Set("LC_ALL", row.lcAll);
        testing::ScopedEnvironment::Set("LC_MESSAGES", row.lcMessages);
        testing::ScopedEnvironment::Set("LANG", row.lang);
        EXPECT_EQ(UserMessagesAreJapanese(), row.japanese) << row.why;
    }
}

}  // namespace
}  // namespace youbi
