// youbi-format --dates-from run as its own process: a file, standard input, bad lines, a
// file that cannot be opened and an output that cannot be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "cli/process/tool_process.h"

namespace {

using youbi::testing::RunTool;
using youbi::testing::RunToolIntoFullDevice;
using youbi::testing::ToolRun;

// Time zone and language are fixed here, so that the expected texts do not hang on the settings of
// whoever runs the suite.
const std::vector<std::string> kEnvironment = {"TZ=UTC", "LANG=ja_JP.UTF-8"};

// Gives a test one input file of its own: the test's name in the path keeps the tests of one
// process apart. The file exists only once Write is called, and removing a missing one in TearDown
// does no harm.
class DatesFrom : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number keeps two runs of the suite at once (two builds) apart.
        path_ = ::testing::TempDir() + "dates_from_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    }
    void TearDown() override { std::remove(path_.c_str()); }

    // The stream is a temporary, closed at the end of its statement, so the content is on file
    // before the tool is started. Binary mode keeps the bytes as given, and a second call replaces
    // the content. The reference returned is to path_ and lives as long as the fixture.
    const std::string& Write(const std::string& content) {
        std::ofstream(path_, std::ios::binary) << content;
        return path_;
    }

    std::string path_;
};

TEST_F(DatesFrom, EveryFormOfTheIssueThroughTheFirstDefaultPattern) {
    const std::string& file = Write(
        "2024-05-06\n2024/5/6\n2024.5.6\n20240506\n2024年5月6日\n令和6年5月6日\n"
        "R6.5.6\nR06/05/06\n２０２４年５月６日\n 2024/5/6(月) \n令和6年5月6日（月）\n"
        "2024-05-06 (Mon)\n令和元年5月1日\nH1.1.8\nS64.1.7\n平成31年4月30日\n");
    const ToolRun run = RunTool({"--dates-from", file, "yyyy'/'mm'/'dd'('aaa')'"}, kEnvironment);
    EXPECT_EQ(run.status, 0) << run.err;
    std::string expected;
    // The first twelve lines are spellings of one day, 2024-05-06. The other four lie at era
    // changes: S64.1.7 and H1.1.8 are neighbouring days, and so are 平成31年4月30日 and 令和元年5月1日.
    for (int i = 0; i < 12; ++i) {
        expected += "2024/05/06(Mon)\n";
    }
    expected += "2019/05/01(Wed)\n1989/01/08(Sun)\n1989/01/07(Sat)\n2019/04/30(Tue)\n";
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
}

TEST_F(DatesFrom, StandardInputWithTimesAndTheDefaultPatterns) {
    const std::string& file = Write("1980-01-01 12:34:56\n");
    // With "-" the dates come from standard input, which RunTool takes from the file named last.
    // Here nn stands for the minutes, 34.
    const ToolRun run = RunTool({"--dates-from", "-", "--locale", "ja_JP", "yyyy", "hh:nn:ss"},
                                kEnvironment, YOUBI_FORMAT_PATH, file);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "1980\t12:34:56\n");
}

TEST_F(DatesFrom, BadLinesExitWithTwoAfterTheGoodOnes) {
    const std::string& file = Write("2024-05-06\n2024/5/6(火)\nX6.5.6\n2024-05-07\n");
    // Status 2 does not mean that nothing was written: the good lines before and after the bad
    // ones are printed all the same. The value is joined with "=" here, the other accepted form.
    const ToolRun run = RunTool({"--dates-from=" + file, "mmdd"}, kEnvironment);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "0506\n0507\n");
    EXPECT_EQ(run.err,
              "youbi-format: line 2: \"2024/5/6\" is a Monday\n"
              "youbi-format: line 3: unknown era \"X\"\n");
}

TEST_F(DatesFrom, ATrailingBlankLineIsNoError) {
    const std::string& file = Write("2024-05-06\n\n");
    const ToolRun run =
        RunTool({"--dates-from", "-", "yyyy/mm/dd"}, kEnvironment, YOUBI_FORMAT_PATH, file);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "2024/05/06\n\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(DatesFrom, ACp932FileIsNamedAndReadWithItsEncoding) {
    // 令和6年5月6日 as Japanese Windows saves it.
    const std::string& file = Write(
        "\x97\xdf\x98\x61"
        "6\x94\x4e"
        "5\x8c\x8e"
        "6\x93\xfa\r\n");
    // The same file is run twice, so only the option can account for the change from status 2 to
    // 0.
    const ToolRun asUtf8 = RunTool({"--dates-from", file, "yyyy/mm/dd"}, kEnvironment);
    EXPECT_EQ(asUtf8.status, 2);
    EXPECT_EQ(asUtf8.err,
              "youbi-format: line 1: the file is not UTF-8 (CP932?); save it as UTF-8 or use "
              "--input-encoding cp932\n");
    const ToolRun asCp932 =
        RunTool({"--dates-from", file, "--input-encoding", "cp932", "yyyy/mm/dd"}, kEnvironment);
    EXPECT_EQ(asCp932.status, 0) << asCp932.err;
    EXPECT_EQ(asCp932.out, "2024/05/06\n");
}

TEST_F(DatesFrom, ControlsInABadLineAreEscapedInItsMessage) {
    const std::string& file =
        Write("2024年\r5月6日(火)\n2024年\v5月\f6日(火)\n2024/5/6(\x1b[2J)\n");
    const ToolRun run = RunTool({"--dates-from", file, "mmdd"}, kEnvironment);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "youbi-format: line 1: \"2024年\\r5月6日\" is a Monday\n"
              "youbi-format: line 2: \"2024年\\x0b5月\\x0c6日\" is a Monday\n"
              "youbi-format: line 3: unknown weekday \"\\x1b[2J\"\n");
}

TEST_F(DatesFrom, AFileThatCannotBeOpenedIsBadInput) {
    // The second name is a directory. On POSIX systems one can be opened for reading and fails
    // only when read, yet the same message is expected as for a missing file.
    for (const std::string& name : {path_ + ".missing", ::testing::TempDir()}) {
        SCOPED_TRACE(name);
        const ToolRun run = RunTool({"--dates-from", name}, kEnvironment);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("cannot open"), std::string::npos) << run.err;
    }
}

TEST_F(DatesFrom, ItCannotBeCombinedWithAFixedDate) {
    // The conflicting option stands before or after --dates-from, and the message is the same for
    // all three of them.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--dates-from", "-", "--date", "2024-05-06"},
          std::vector<std::string>{"--time", "12:00", "--dates-from", "-"},
          std::vector<std::string>{"--dates-from", "-", "--month", "2024-05"}}) {
        const ToolRun run = RunTool(arguments, kEnvironment);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err,
                  "youbi-format: --dates-from cannot be combined with --date, --time or --month\n");
    }
}

TEST_F(DatesFrom, AnOutputThatCannotBeWrittenExitsWithOne) {
    if (access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "no /dev/full to write to";
    }
    const std::string& file = Write("2024-05-06\n");
    // 1 is for output that fails, as against 2 for bad input or arguments.
    EXPECT_EQ(RunToolIntoFullDevice({"--dates-from", file}), 1);
}

}  // namespace
