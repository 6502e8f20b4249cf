// The --dates-from loop in the process: output lines, messages for bad lines and the exit
// status, over the Japanese tables with English short day names, as youbi-format uses them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/dates_from.h"
#include "locale/date_locale.h"
#include "locale/english_day_names.h"
#include "locale/japanese_eras.h"

namespace youbi {
namespace {

// `out` stays empty when the test supplies its own output stream, because that stream is not read
// back.
struct LoopRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Takes the stream over: it is closed here, which also deletes a tmpfile(), so a caller must not
// use it afterwards. The rewind is required between writing and reading one stream; it also writes
// out what is still buffered.
std::string ReadBack(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, count);
    }
    std::fclose(file);
    return text;
}

class FormatDatesFromTest : public ::testing::Test {
  protected:
    // A skip in SetUp keeps the test's body from running, so the tests can count on era names in
    // the tables. The English short day names go in after the load, as they replace part of what
    // was loaded.
    void SetUp() override {
        tables_ = LoadDateLocaleFor("ja_JP");
        if (tables_.Era == nullptr || JapaneseEras().Eras().empty()) {
            GTEST_SKIP() << "ICU has no Japanese era calendar here";
        }
        UseEnglishShortDayNames(tables_);
    }

    // Runs the loop over `input` through real temporary files. A stream passed as `output` is left
    // open and stays the caller's to close.
    LoopRun Format(const std::string& input, const std::vector<std::string>& patterns,
                   std::FILE* output = nullptr, InputEncoding encoding = InputEncoding::Utf8) {
        std::FILE* in = std::tmpfile();
        std::FILE* out = output != nullptr ? output : std::tmpfile();
        std::FILE* err = std::tmpfile();
        std::fwrite(input.data(), 1, input.size(), in);
        // The loop gets the bare descriptor, not the stream. Without the flush and the rewind,
        // bytes could still be in the stream's buffer and reading would begin at the end of the
        // file.
        std::fflush(in);
        std::rewind(in);
        LoopRun run;
        run.status =
            FormatDatesFrom(fileno(in), out, err, tables_, patterns, JapaneseEras(), encoding);
        std::fclose(in);
        if (output == nullptr) {
            run.out = ReadBack(out);
        }
        run.err = ReadBack(err);
        return run;
    }

    DateLocaleTables tables_;
};

// 2024 is 令和06 (2024 - 2018), and 1989-01-07 is still 昭和64 (1989 - 1925). A line without a time
// gives 00:00 for hh:nn.
TEST_F(FormatDatesFromTest, OneLinePerDateTheTextsSeparatedByTabs) {
    const LoopRun run =
        Format("2024-05-06\n令和元年5月1日\nS64.1.7 23:59\n", {"yyyy/mm/dd(aaa)", "ggee", "hh:nn"});
    EXPECT_EQ(run.status, kExitSuccess) << run.err;
    EXPECT_EQ(run.out,
              "2024/05/06(Mon)\t令和06\t00:00\n"
              "2019/05/01(Wed)\t令和01\t00:00\n"
              "1989/01/07(Sat)\t昭和64\t23:59\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(FormatDatesFromTest, WithoutPatternsTheFiveDefaults) {
#ifdef _WIN32
    GTEST_SKIP() << "the texts of ICU's ja_JP long date; locale_source_win32_test checks the "
                    "default texts of the Windows data";
#endif
    const LoopRun run = Format("1980-01-01", {});
    EXPECT_EQ(run.status, kExitSuccess) << run.err;
    EXPECT_EQ(run.out,
              "1980/01/01(Tue)\t<p id=\"d19800101\">1980/01/01(Tue)<ul>\t1980年1月1日\t"
              "昭和55年1月1日(火曜日)\t昭55.1.1(Tue)\n");
}

TEST_F(FormatDatesFromTest, BadLinesAreNamedAndSkippedAndTheRestGoesOn) {
    const std::string tooLong(5000, '1');
    // Six input lines give three output lines: 1 and 6 are dates, the blank 3 stays as an empty
    // line, and 2, 4 and 5 leave only their messages. The messages count input lines, so skipped
    // ones do not shift the numbers. The 5000 digits are one line, whose rest must not be taken
    // for another.
    const LoopRun run = Format(
        "\xEF\xBB\xBF"
        "2024-05-06\n"
        "2024-02-30\n"
        "\n"
        "2024/5/6(火)\r\n" +
            tooLong +
            "\n"
            "R6.5.7\r\n",
        {"yyyymmdd"});
    EXPECT_EQ(run.status, kExitBadInput);
    EXPECT_EQ(run.out, "20240506\n\n20240507\n") << "the byte order mark is no part of the date";
    EXPECT_EQ(run.err,
              "youbi-format: line 2: no such day in that month\n"
              "youbi-format: line 4: \"2024/5/6\" is a Monday\n"
              "youbi-format: line 5: line longer than 4096 bytes\n");
}

TEST_F(FormatDatesFromTest, BlankLinesGiveEmptyLinesAndNoError) {
    // The output lines stay beside their input lines, for paste(1); a file that ends in a
    // blank line, as many editors leave one, is no bad input.
    const LoopRun run =
        Format("\xEF\xBB\xBF\n2024-05-06\n \t\r\n　\n2024-05-07\n\n", {"yyyymmdd", "aaa"});
    EXPECT_EQ(run.status, kExitSuccess) << run.err;
    EXPECT_EQ(run.out, "\n20240506\tMon\n\n\n20240507\tTue\n\n");
    EXPECT_EQ(run.err, "");
}

// The lines of the issue as Japanese Windows saves them, in code page 932: 令和6年5月6日,
// 平成31年4月30日 and ２０２４年５月６日（月）.
const std::string kCp932Lines =
    "2024-05-06\n"
    "\x97\xdf\x98\x61"
    "6\x94\x4e"
    "5\x8c\x8e"
    "6\x93\xfa\r\n"
    "\x95\xbd\x90\xac"
    "31\x94\x4e"
    "4\x8c\x8e"
    "30\x93\xfa\n"
    "\x82\x51\x82\x4f\x82\x51\x82\x53\x94\x4e\x82\x54\x8c\x8e\x82\x55\x93\xfa"
    "\x81\x69\x8c\x8e\x81\x6a\n";

TEST_F(FormatDatesFromTest, ACp932FileIsNamedAsSuchLineByLine) {
    const LoopRun run = Format(kCp932Lines, {"yyyymmdd"});
    EXPECT_EQ(run.status, kExitBadInput);
    EXPECT_EQ(run.out, "20240506\n");
    const std::string advice =
        ": the file is not UTF-8 (CP932?); save it as UTF-8 or use --input-encoding cp932\n";
    EXPECT_EQ(run.err, "youbi-format: line 2" + advice + "youbi-format: line 3" + advice +
                           "youbi-format: line 4" + advice);
}

TEST_F(FormatDatesFromTest, ACp932FileIsReadWithItsEncoding) {
    const LoopRun run = Format(kCp932Lines, {"yyyymmdd", "gg"}, nullptr, InputEncoding::Cp932);
    EXPECT_EQ(run.status, kExitSuccess) << run.err;
    EXPECT_EQ(run.out, "20240506\t令和\n20240506\t令和\n20190430\t平成\n20240506\t令和\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(FormatDatesFromTest, ALineInNeitherEncodingSaysSo) {
    struct Row {
        const char* name;
        InputEncoding encoding;
        const char* line;
        const char* problem;
    };
    // 0x81 opens a two-byte character in CP932 and cannot start one in UTF-8. With nothing after
    // it the line is valid in neither, so the message suggests no other encoding.
    const std::vector<Row> rows = {
        {"utf8_read_as_cp932", InputEncoding::Cp932, "令和6年5月6日",
         "the file is not CP932 (UTF-8?); leave out --input-encoding cp932"},
        {"lead_byte_cut_off_in_utf8_mode", InputEncoding::Utf8, "2024-05-06\x81",
         "the file is not UTF-8; save it as UTF-8"},
        {"lead_byte_cut_off_in_cp932_mode", InputEncoding::Cp932, "2024-05-06\x81",
         "the file is not CP932"},
        // Text that is both: it is read as the encoding says and fails as a date.
        {"ascii_is_both", InputEncoding::Cp932, "soon",
         "expected a date such as 2024-05-06, 2024/5/6, 20240506 or 令和6年5月6日"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LoopRun run =
            Format(std::string(row.line) + "\n2024-05-07\n", {"yyyymmdd"}, nullptr, row.encoding);
        EXPECT_EQ(run.status, kExitBadInput);
        EXPECT_EQ(run.out, "20240507\n");
        EXPECT_EQ(run.err, std::string("youbi-format: line 1: ") + row.problem + "\n");
    }
}

TEST_F(FormatDatesFromTest, AnOutputThatCannotBeWrittenIsAFailure) {
    std::FILE* full = std::fopen("/dev/full", "w");
    if (full == nullptr) {
        GTEST_SKIP() << "no /dev/full to write to";
    }
    // A text this short can sit in the stream's buffer, so the error may show only at a flush. The
    // second line is no date, yet the status is kExitFailure and not kExitBadInput.
    const LoopRun run = Format("2024-05-06\nbad\n", {"yyyy"}, full);
    std::fclose(full);
    EXPECT_EQ(run.status, kExitFailure);
    EXPECT_NE(run.err.find("cannot write the output"), std::string::npos) << run.err;
}

TEST_F(FormatDatesFromTest, AnInputThatCannotBeReadIsAFailure) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // Called directly, since Format hands over a readable file; -1 is no open descriptor, so
    // reading fails.
    const int status = FormatDatesFrom(-1, out, err, tables_, {"yyyy"}, JapaneseEras());
    std::fclose(out);
    EXPECT_EQ(status, kExitFailure);
    EXPECT_NE(ReadBack(err).find("cannot read the input"), std::string::npos);
}

}  // namespace
}  // namespace youbi
