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

struct LoopRun {
    int status = -1;
    std::string out;
    std::string err;
};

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
    void SetUp() override {
        tables_ = LoadDateLocaleFor("ja_JP");
        if (tables_.Era == nullptr || JapaneseEras().Eras().empty()) {
            GTEST_SKIP() << "ICU has no Japanese era calendar here";
        }
        UseEnglishShortDayNames(tables_);
    }

    LoopRun Format(const std::string& input, const std::vector<std::string>& patterns,
                   std::FILE* output = nullptr) {
        std::FILE* in = std::tmpfile();
        std::FILE* out = output != nullptr ? output : std::tmpfile();
        std::FILE* err = std::tmpfile();
        std::fwrite(input.data(), 1, input.size(), in);
        std::fflush(in);
        std::rewind(in);
        LoopRun run;
        run.status = FormatDatesFrom(fileno(in), out, err, tables_, patterns, JapaneseEras());
        std::fclose(in);
        if (output == nullptr) {
            run.out = ReadBack(out);
        }
        run.err = ReadBack(err);
        return run;
    }

    DateLocaleTables tables_;
};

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

TEST_F(FormatDatesFromTest, AnOutputThatCannotBeWrittenIsAFailure) {
    std::FILE* full = std::fopen("/dev/full", "w");
    if (full == nullptr) {
        GTEST_SKIP() << "no /dev/full to write to";
    }
    const LoopRun run = Format("2024-05-06\nbad\n", {"yyyy"}, full);
    std::fclose(full);
    EXPECT_EQ(run.status, kExitFailure);
    EXPECT_NE(run.err.find("cannot write the output"), std::string::npos) << run.err;
}

TEST_F(FormatDatesFromTest, AnInputThatCannotBeReadIsAFailure) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = FormatDatesFrom(-1, out, err, tables_, {"yyyy"}, JapaneseEras());
    std::fclose(out);
    EXPECT_EQ(status, kExitFailure);
    EXPECT_NE(ReadBack(err).find("cannot read the input"), std::string::npos);
}

}  // namespace
}  // namespace youbi
