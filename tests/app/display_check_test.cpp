/*
 * Checks when a message about a missing display is due and what it says. MissingDisplayMessage
 * receives the environment as a lookup function and the arguments as a list, so the tests supply
 * both without touching the process's own environment. A returned value means the message is due,
 * and an empty optional means a display or platform was named.
 */
#include "app/display_check.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace youbi {
namespace {

struct Row {
    const char* why;
    std::map<std::string, std::string> variables;
    std::vector<const char*> arguments;
    bool missing;
};

TEST(MissingDisplayMessage, OnlyWithoutAnyDisplayOrAChosenPlatform) {
    const Row rows[] = {
        {"nothing at all", {}, {}, true},
        {"empty values count as unset", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {}, true},
        {"an X display", {{"DISPLAY", ":0"}}, {}, false},
        {"a Wayland display", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, false},
        {"a platform chosen through the environment",
         {{"QT_QPA_PLATFORM", "offscreen"}},
         {},
         false},
        {"a platform chosen on the command line", {}, {"-platform", "offscreen"}, false},
        {"the same with an equals sign", {}, {"-platform=vnc"}, false},
        {"other arguments change nothing", {}, {"/starup"}, true},
    };
    for (const Row& row : rows) {
        DisplayCheckInput input;
        // Answers null for an unset name, as getenv does, so that unset and empty stay two
        // separate cases. The returned pointer refers into the row's map, which outlives the call.
        input.variable = [&row](const char* name) -> const char* {
            const auto found = row.variables.find(name);
            return found == row.variables.end() ? nullptr : found->second.c_str();
        };
        input.arguments = row.arguments;
        EXPECT_EQ(MissingDisplayMessage(input).has_value(), row.missing) << row.why;
    }
}

TEST(MissingDisplayMessage, OneLineThatPointsToYoubiFormat) {
    DisplayCheckInput input;
    input.variable = [](const char*) -> const char* { return nullptr; };
    // With no variables and no arguments the message is due in both languages, and each must meet
    // the same conditions.
    for (const bool japanese : {false, true}) {
        input.japanese = japanese;
        const auto message = MissingDisplayMessage(input);
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(message->find('\n'), std::string::npos);
        EXPECT_NE(message->find("youbi-format"), std::string::npos);
        EXPECT_NE(message->find("DISPLAY"), std::string::npos);
    }
    input.japanese = true;
    // Only the Japanese text is pinned word for word, so a change to its wording has to be made
    // here too.
    EXPECT_EQ(*MissingDisplayMessage(input),
              "youbi: グラフィカルなディスプレイが見つかりません（DISPLAY も WAYLAND_DISPLAY "
              "も設定されていません）。youbi-format はディスプレイなしで使えます。");
}

}  // namespace
}  // namespace youbi
