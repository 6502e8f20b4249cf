// The real program started where there is no display: one clear line and status 1, where Qt
// would abort with advice to reinstall the application.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/child_process.h"

namespace youbi::e2e {
namespace {

Environment WithoutDisplay(const std::string& lang) {
    return {{"LANG=" + lang},
            {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES"}};
}

TEST(NoDisplay, SaysSoInOneLineAndExitsWithOne) {
    struct Row {
        const char* lang;
        const char* says;
    };
    const Row rows[] = {
        {"C", "no graphical display was found"},
        {"en_US.UTF-8", "no graphical display was found"},
        {"ja_JP.UTF-8", "グラフィカルなディスプレイが見つかりません"},
    };
    for (const Row& row : rows) {
        const CommandResult result = RunCommand({YOUBI_E2E_PROGRAM}, WithoutDisplay(row.lang));
        ASSERT_TRUE(result.started) << row.lang;
        ASSERT_FALSE(result.timedOut) << row.lang;
        EXPECT_EQ(result.exitCode, 1) << row.lang << ": " << result.errors;
        EXPECT_EQ(result.output, "") << row.lang;
        EXPECT_NE(result.errors.find(row.says), std::string::npos) << result.errors;
        EXPECT_NE(result.errors.find("youbi-format"), std::string::npos) << result.errors;
        EXPECT_EQ(result.errors.find('\n'), result.errors.size() - 1)
            << "one line: " << result.errors;
    }
}

// Where Qt would abort with exit 134 and its advice to reinstall: a display that is set but
// that nothing serves.
TEST(NoDisplay, ADisplayThatPointsNowhereIsSaidInOneLine) {
    struct Row {
        const char* lang;
        const char* says;
    };
    const Row rows[] = {
        {"C", "the graphical display cannot be reached (DISPLAY=:59123)"},
        {"ja_JP.UTF-8", "グラフィカルなディスプレイに接続できません（DISPLAY=:59123）"},
    };
    for (const Row& row : rows) {
        Environment environment = WithoutDisplay(row.lang);
        environment.set.push_back("DISPLAY=:59123");
        const CommandResult result = RunCommand({YOUBI_E2E_PROGRAM}, environment);
        ASSERT_TRUE(result.started) << row.lang;
        ASSERT_FALSE(result.timedOut) << row.lang;
        EXPECT_EQ(result.exitCode, 1) << row.lang << ": " << result.errors;
        EXPECT_NE(result.errors.find(row.says), std::string::npos) << result.errors;
        EXPECT_EQ(result.errors.find('\n'), result.errors.size() - 1)
            << "one line: " << result.errors;
    }
}

}  // namespace
}  // namespace youbi::e2e
