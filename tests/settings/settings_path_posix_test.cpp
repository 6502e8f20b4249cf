// Where the settings file is looked for on POSIX: the XDG configuration folder, else the home
// folder's .config, else nowhere.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/settings_path.h"
#include "support/scoped_environment.h"

namespace youbi {
namespace {

// Sets the two environment variables for each row and compares the path that comes out, then
// checks separately how a file's folder is taken from its path.
TEST(SettingsPath, TheXdgFolderThenTheHomeFolderThenNone) {
    struct Case {
        const char* why;
        // nullopt stands for a variable that is not set and "" for one that is set but empty; both
        // must count as no folder.
        std::optional<std::string> config;
        std::optional<std::string> home;
        std::string expected;
    };
    const Case cases[] = {
        {"the XDG folder", "/x/conf", "/home/u", "/x/conf/youbi/youbi.conf"},
        {"a trailing slash", "/x/conf/", "/home/u", "/x/conf/youbi/youbi.conf"},
        {"an empty XDG folder is none", "", "/home/u", "/home/u/.config/youbi/youbi.conf"},
        {"the home folder", std::nullopt, "/home/u/", "/home/u/.config/youbi/youbi.conf"},
        {"root's home", std::nullopt, "/", "/.config/youbi/youbi.conf"},
        {"no folder at all", std::nullopt, std::nullopt, ""},
        {"an empty home", std::nullopt, "", ""},
    };
    const testing::ScopedEnvironment saved({"XDG_CONFIG_HOME", "HOME"});
    for (const Case& c : cases) {
        // Both variables are given anew for each row, so nothing carries over from the row before.
        testing::ScopedEnvironment::Set("XDG_CONFIG_HOME", c.config);
        testing::ScopedEnvironment::Set("HOME", c.home);
        EXPECT_EQ(DefaultSettingsPath(), c.expected) << c.why;
    }
}

TEST(SettingsPath, TheFolderOfTheFile) {
    EXPECT_EQ(SettingsFolderOf("/x/conf/youbi/youbi.conf"), "/x/conf/youbi");
    // Cutting at the last slash would leave nothing here, yet the folder is the root. A bare name
    // has no slash at all and belongs to the current folder.
    EXPECT_EQ(SettingsFolderOf("/youbi.conf"), "/");
    EXPECT_EQ(SettingsFolderOf("youbi.conf"), ".");
}

}  // namespace
}  // namespace youbi
