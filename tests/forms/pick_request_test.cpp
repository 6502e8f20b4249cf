// Which command lines ask for pick mode, and the name the running window answers under.
#include "forms/pick_request.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace youbi {
namespace {

TEST(PickRequest, OnlyTheExactOptionAsksForPick) {
    struct Case {
        std::vector<std::string_view> arguments;
        bool pick;
    } const cases[] = {
        {{}, false},
        {{"--pick"}, true},
        // The Windows shortcuts' old "/starup" stays ignored, before or after the option.
        {{"/starup", "--pick"}, true},
        {{"--pick", "/starup"}, true},
        {{"/starup"}, false},
        {{"-pick"}, false},
        {{"/pick"}, false},
        {{"--PICK"}, false},
        {{"--pick=yes"}, false},
        {{"pick"}, false},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string_view argument : c.arguments) {
            line += std::string(argument) + ' ';
        }
        EXPECT_EQ(AsksForPick(c.arguments), c.pick) << "[" << line << "]";
    }
}

TEST(PickRequest, TheNameIsPlainAndOnePerUserAndDisplay) {
    struct Case {
        std::string_view user;
        std::string_view display;
        std::string_view name;
    } const cases[] = {
        {"1000", ":0", "youbi-pick-1000-_0"},
        {"1000", ":0.0", "youbi-pick-1000-_0_0"},
        {"1000", "wayland-0", "youbi-pick-1000-wayland-0"},
        // Windows: the user's SID, the session being the namespace's own.
        {"S-1-5-21-3623811015-3361044348-30300820-1013", "",
         "youbi-pick-S-1-5-21-3623811015-3361044348-30300820-1013-"},
        // A path's separators never reach the name.
        {"..", "/tmp/.X11-unix/X0", "youbi-pick-__-_tmp__X11-unix_X0"},
        {"domain\\user", "", "youbi-pick-domain_user-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PickServerName(c.user, c.display), c.name) << c.user << " " << c.display;
    }
    EXPECT_NE(PickServerName("1000", ":0"), PickServerName("1001", ":0"));
    EXPECT_NE(PickServerName("1000", ":0"), PickServerName("1000", ":1"));
}

}  // namespace
}  // namespace youbi
