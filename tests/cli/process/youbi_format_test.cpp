// youbi-format run as its own process, as a user or a script would run it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "cli/month_text.h"
#include "cli/process/tool_process.h"

extern char** environ;

namespace {

using youbi::testing::RunTool;
using youbi::testing::ToolRun;

const std::vector<std::string> PinnedEnvironment = {"TZ=UTC", "LANG=en_US.UTF-8"};

std::string JapaneseExampleOutput() {
    return "1980/01/01(Tue)\n"
           "<p id=\"d19800101\">1980/01/01(Tue)<ul>\n"
           "1980年1月1日\n"
           "昭和55年1月1日(火曜日)\n"
           "昭55.1.1(Tue)\n";
}

TEST(YoubiFormat, DefaultPatternsInJapanese) {
    const ToolRun run = RunTool({"--date", "1980-01-01", "--locale", "ja_JP"}, PinnedEnvironment);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, JapaneseExampleOutput());
    EXPECT_EQ(run.err, "");
}

TEST(YoubiFormat, LocaleComesFromTheEnvironment) {
    struct Row {
        const char* name;
        std::vector<std::string> environment;
    };
    const std::vector<Row> rows = {
        {"lc_all_first", {"TZ=UTC", "LC_ALL=ja_JP.UTF-8", "LC_TIME=en_US.UTF-8", "LANG=C"}},
        {"then_lc_time", {"TZ=UTC", "LC_TIME=ja_JP.UTF-8", "LANG=en_US.UTF-8"}},
        {"then_lang", {"TZ=UTC", "LANG=ja_JP.UTF-8"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ToolRun run = RunTool({"--date", "1980-01-01"}, row.environment);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, JapaneseExampleOutput());
    }
}

TEST(YoubiFormat, LocaleDayNamesAndExplicitPatterns) {
    const ToolRun english =
        RunTool({"--date", "1980-01-01", "--locale", "ja_JP", "aaa", "ddd"}, PinnedEnvironment);
    EXPECT_EQ(english.status, 0) << english.err;
    EXPECT_EQ(english.out, "Tue\nTue\n");

    const ToolRun local =
        RunTool({"--date", "1980-01-01", "--locale", "ja_JP", "--locale-day-names", "aaa", "dddd"},
                PinnedEnvironment);
    EXPECT_EQ(local.status, 0) << local.err;
    EXPECT_EQ(local.out, "火\n火曜日\n");
}

TEST(YoubiFormat, DateAndTime) {
    const ToolRun run = RunTool({"--date", "2039-12-31", "--time", "23:59:59.999", "--locale",
                                 "en_US", "yyyy-mm-dd hh:nn:ss.zzz", "yyyy-mm-dd"},
                                PinnedEnvironment);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "2039-12-31 23:59:59.999\n2039-12-31\n");
}

TEST(YoubiFormat, DoubleDashLetsPatternsStartWithDash) {
    const ToolRun run = RunTool({"--date", "1980-01-01", "--locale", "en_US", "--", "-yyyy-", "--"},
                                PinnedEnvironment);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "-1980-\n--\n");
}

TEST(YoubiFormat, MonthGrid) {
    const ToolRun run = RunTool({"--month", "2022-01", "--locale", "ja_JP"}, PinnedEnvironment);
    EXPECT_EQ(run.status, 0) << run.err;
    // The cells themselves are checked against known serials beside MonthGridText.
    EXPECT_EQ(run.out, youbi::MonthGridText({2022, 1}));
}

TEST(YoubiFormat, BadInputExitsWithTwoAndPrintsNothing) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::string mentions;
    };
    const std::vector<Row> rows = {
        {"unknown_option", {"--bogus"}, "--bogus"},
        {"malformed_date", {"--date", "1980-1-1x"}, "--date"},
        {"invalid_date", {"--date", "2023-02-29"}, "2023-02-29"},
        {"year_out_of_range", {"--date", "10000-01-01"}, "year"},
        {"malformed_time", {"--date", "1980-01-01", "--time", "1200"}, "--time"},
        {"missing_value", {"--date"}, "missing value"},
        {"dash_pattern_without_double_dash", {"-yyyy"}, "-yyyy"},
        {"bad_month", {"--month", "2022-13"}, "--month"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ToolRun run = RunTool(row.arguments, PinnedEnvironment);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(row.mentions), std::string::npos) << run.err;
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
}

TEST(YoubiFormat, HelpPrintsUsage) {
    const ToolRun run = RunTool({"--help"}, PinnedEnvironment);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Usage: youbi-format"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

TEST(YoubiFormat, FailedWriteIsNoSuccess) {
    if (access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "no /dev/full to write to";
    }
    // The tool's stdout is replaced by /dev/full through a tiny wrapper-free route: the
    // child inherits it from a dup2 done by posix_spawn's file actions.
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    std::string program = YOUBI_FORMAT_PATH;
    std::vector<std::string> argvText = {program, "--month", "2022-01"};
    std::vector<char*> argv;
    for (auto& text : argvText) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, full, 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(full);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST(YoubiFormat, WithoutDateItIsNow) {
    const std::string libfaketime = YOUBI_LIBFAKETIME;
    if (libfaketime.empty() || access(libfaketime.c_str(), R_OK) != 0) {
        GTEST_SKIP() << "libfaketime is not installed";
    }
    std::vector<std::string> environment = PinnedEnvironment;
    environment.push_back("LD_PRELOAD=" + libfaketime);
    environment.push_back("FAKETIME=@1980-01-01 12:34:56");
    // A sanitized build wants its runtime first; the preloaded clock comes before it here.
    environment.push_back("ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0");
    const ToolRun now = RunTool({"--locale", "en_US", "yyyy-mm-dd hh:nn"}, environment);
    EXPECT_EQ(now.status, 0) << now.err;
    EXPECT_EQ(now.out, "1980-01-01 12:34\n");

    const ToolRun today =
        RunTool({"--locale", "en_US", "--time", "06:00", "yyyy-mm-dd hh:nn"}, environment);
    EXPECT_EQ(today.status, 0) << today.err;
    EXPECT_EQ(today.out, "1980-01-01 06:00\n");
}

}  // namespace
