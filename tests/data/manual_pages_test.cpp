// The manual pages as man shows them to readers in the C locale and in Japanese, and their
// examples run for real. The pages are formatted from the source tree, so that a fast test run
// catches a page that loses its text in some locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace youbi::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kPages = fs::path(YOUBI_SOURCE_FOLDER) / "data/man";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// man formats a page for the reader's locale: for the ascii device in the C locale, where
// every character the device lacks is dropped with a warning, for utf8 in a UTF-8 locale. The
// lines are long enough that no word is hyphenated.
CommandResult ShowManualPage(const fs::path& page, const std::string& lang) {
    return RunCommand({"man", "--warnings", "--local-file", page.string()},
                      {{"MANPAGER=cat", "MANWIDTH=400", "LANG=" + lang}, {"LC_ALL", "LC_MESSAGES"}},
                      30s);
}

// The words of formatted text with one blank between them, so that a text is found however
// the lines were filled and adjusted.
std::string Collapsed(const std::string& text) {
    return std::regex_replace(text, std::regex("[ \t\n]+"), " ");
}

bool IsAscii(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

TEST(ManualPages, ReadWholeInEveryLocale) {
    ASSERT_NE(std::setlocale(LC_CTYPE, "ja_JP.UTF-8"), nullptr)
        << "the ja_JP.UTF-8 locale is not generated (scripts/setup.sh generates it)";
    std::setlocale(LC_CTYPE, "C");
    struct Case {
        const char* why;
        const char* page;
        const char* lang;
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
    };
    const Case cases[] = {
        {"the window's Japanese texts are described in English",
         "youbi.1",
         "C",
         {"(its window is titled in Japanese", "(\"show holidays in red\")",
          "LANG=C.UTF-8 man youbi"},
         {"()"}},
        {"the window's Japanese texts are shown as written",
         "youbi.1",
         "ja_JP.UTF-8",
         {"youbi (曜日確認ツール)", "日付を入力", "(祝日を赤で表示する)", "令和6年5月6日"},
         {"NOTE"}},
        {"the examples that print no Japanese are there, the others are described",
         "youbi-format.1",
         "C",
         {"Monday, May 6, 2024", "2019-05-01     Wed  12:30", "LANG=C.UTF-8 man youbi-format"},
         {"()", "(, "}},
        {"every example is there",
         "youbi-format.1",
         "ja_JP.UTF-8",
         {"Monday, May 6, 2024", "昭和55年1月1日(火曜日)", "2019-01-14     成人の日",
          "令和6年5月15日 水曜日", "振替休日"},
         {"this locale cannot show"}},
        {"the Japanese page says in English where to read it",
         "ja/youbi.1",
         "C",
         {"This is the Japanese manual page of youbi", "LANG=ja_JP.UTF-8 man youbi"},
         {}},
        {"the Japanese page reads whole",
         "ja/youbi.1",
         "ja_JP.UTF-8",
         {"ユーザーコマンド", "youbi （曜日確認ツール）は", "令和6年5月6日(月曜日)",
          "ホームページ: https://youbi.example.org/"},
         {"This is the Japanese manual page"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " in LANG=" + c.lang + ": " + c.why);
        const CommandResult shown = ShowManualPage(kPages / c.page, c.lang);
        ASSERT_TRUE(shown.started) << "man is not installed";
        EXPECT_EQ(shown.exitCode, 0) << shown.errors;
        EXPECT_EQ(shown.errors, "")
            << "troff warns; in an English page, Japanese text goes inside .ie \\n[ja] with an "
               "English description after .el (see the top of data/man/youbi.1)";
        if (std::string(c.lang) == "C") {
            EXPECT_TRUE(IsAscii(shown.output)) << shown.output;
        }
        const std::string words = Collapsed(shown.output);
        for (const std::string& text : c.shown) {
            EXPECT_NE(words.find(Collapsed(text)), std::string::npos) << text << "\n"
                                                                      << shown.output;
        }
        for (const std::string& text : c.notShown) {
            EXPECT_EQ(words.find(Collapsed(text)), std::string::npos) << text << "\n"
                                                                      << shown.output;
        }
    }
}

// The words of an example's command line: blanks separate them, quotes group them.
std::vector<std::string> ShellWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (const char c : line) {
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            } else {
                word += c;
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
            inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord) {
                words.push_back(word);
            }
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

// The examples of a page's source: each no-fill block that starts with a command, its
// commands and the lines each prints, with the page's escapes for - and \ undone.
struct Example {
    std::string command;
    std::string output;
};

std::vector<Example> PageExamples(const std::string& source) {
    std::vector<Example> examples;
    std::istringstream lines(source);
    bool noFill = false;
    bool commands = false;  // the block's first line is a command
    bool first = false;
    for (std::string line; std::getline(lines, line);) {
        if (line == ".nf") {
            noFill = true;
            first = true;
            continue;
        }
        if (line == ".fi") {
            noFill = false;
            continue;
        }
        if (!noFill || line.starts_with(".")) {
            continue;
        }
        std::string text = std::regex_replace(line, std::regex(R"(\\-)"), "-");
        text = std::regex_replace(text, std::regex(R"(\\e)"), "\\");
        if (first) {
            commands = text.starts_with("$ ");
            first = false;
        }
        if (!commands) {
            continue;
        }
        if (text.starts_with("$ ")) {
            examples.push_back({text.substr(2), ""});
        } else if (!text.empty()) {
            examples.back().output += text + "\n";
        }
    }
    return examples;
}

// Each example of a manual page is what youbi-format prints for it, in the C
// locale and in Japanese alike: no example depends on the reader's locale.
TEST(ManualPages, EveryExampleIsWhatYoubiFormatPrints) {
    const fs::path work = fs::path(YOUBI_TEST_FOLDER) / "examples";
    fs::remove_all(work);
    fs::create_directories(work);
    for (const std::string page : {"youbi-format.1", "ja/youbi.1"}) {
        int run = 0;
        for (const Example& example : PageExamples(ReadFile(kPages / page))) {
            SCOPED_TRACE(page + ": $ " + example.command);
            std::vector<std::string> words = ShellWords(example.command);
            ASSERT_FALSE(words.empty());
            // printf 'TEXT' >FILE makes an input file for the next command.
            if (words[0] == "printf") {
                ASSERT_EQ(words.size(), 3u);
                ASSERT_TRUE(words[2].starts_with(">"));
                std::ofstream(work / words[2].substr(1))
                    << std::regex_replace(words[1], std::regex(R"(\\n)"), "\n");
                continue;
            }
            ASSERT_EQ(words[0], "youbi-format");
            std::size_t keepLines = std::string::npos;
            const auto pipe = std::find(words.begin(), words.end(), "|");
            if (pipe != words.end()) {
                ASSERT_EQ(words.end() - pipe, 3) << "only | head -N is understood";
                ASSERT_EQ(pipe[1], "head");
                keepLines = std::stoul(pipe[2].substr(1));
                words.erase(pipe, words.end());
            }
            // >FILE sends the output to a file: the page shows none.
            fs::path outputFile;
            if (words.back().starts_with(">")) {
                outputFile = work / words.back().substr(1);
                words.pop_back();
            }
            words[0] = YOUBI_FORMAT_PROGRAM;
            for (std::string& word : words) {
                if (fs::exists(work / word)) {
                    word = (work / word).string();
                }
            }
            for (const char* lang : {"C", "ja_JP.UTF-8"}) {
                // No own days off and no newer holiday list of the user's.
                const CommandResult result = RunCommand(
                    words,
                    {{std::string("LANG=") + lang, "TZ=UTC",
                      "XDG_CONFIG_HOME=" + (work / "config").string(),
                      "XDG_DATA_HOME=" + (work / "data").string(), "XDG_DATA_DIRS=/nonexistent"},
                     {"LC_ALL", "LC_TIME"}},
                    30s);
                ASSERT_EQ(result.exitCode, 0) << result.errors;
                if (!outputFile.empty()) {
                    EXPECT_FALSE(result.output.empty());
                    EXPECT_EQ(example.output, "");
                    continue;
                }
                std::istringstream all(result.output);
                std::string output;
                std::string line;
                for (std::size_t i = 0; i < keepLines && std::getline(all, line); ++i) {
                    output += line + "\n";
                }
                EXPECT_EQ(output, example.output) << "LANG=" << lang;
            }
            ++run;
        }
        EXPECT_GT(run, 0) << "no example found in " << page;
    }
}

// Every option that `youbi-format --help` names is described in its manual page.
TEST(ManualPages, YoubiFormatsPageDescribesEveryOptionOfTheHelpText) {
    const CommandResult help = RunCommand({YOUBI_FORMAT_PROGRAM, "--help"}, {}, 30s);
    ASSERT_EQ(help.exitCode, 0) << help.errors;
    const std::string page = ReadFile(kPages / "youbi-format.1");
    const std::regex option("--[a-z][a-z-]*");
    int seen = 0;
    for (auto it = std::sregex_iterator(help.output.begin(), help.output.end(), option);
         it != std::sregex_iterator(); ++it, ++seen) {
        std::string escaped;
        for (const char c : it->str()) {
            escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        }
        // An entry of the OPTIONS list: a tagged paragraph that starts with the option.
        const bool described = page.find(".TP\n.B " + escaped + "\n") != std::string::npos ||
                               page.find(".TP\n.BI " + escaped + " ") != std::string::npos ||
                               page.find(".TP\n.BR " + escaped + " ") != std::string::npos;
        EXPECT_TRUE(described) << "data/man/youbi-format.1 has no OPTIONS entry for " << it->str();
    }
    EXPECT_GT(seen, 3) << "the help text names its options:\n" << help.output;
}

}  // namespace
}  // namespace youbi::e2e
