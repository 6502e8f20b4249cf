/*
 * Checks the text of a desktop entry as strings, without writing a file. An Exec argument passes
 * through two layers: DesktopExecArgument quotes it for the command line, then DesktopStringEscape
 * protects the result as a value in the file. Other values need the second layer alone, and
 * DesktopLauncherText puts both kinds together into the complete entry.
 */
#include "platform/shell/desktop_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace youbi {
namespace {

struct QuoteCase {
    const char* why;
    std::string argument;
    std::string expected;  // as it must stand in the file
};

// Exec is quoted first and then string-escaped, so a literal backslash in a path takes four
// backslashes in the file, and a quoted character's escape two.
TEST(DesktopExec, QuotesEveryArgumentAndEscapesWhatTheShellRulesReserve) {
    // Traced for a"b: quoting puts a backslash before the quote, a\"b, and the string escape
    // doubles that backslash, a\\"b. A newline passes the first step unchanged and becomes a
    // backslash and an n in the second. A percent sign is doubled once, as the string escape
    // leaves it alone.
    const std::vector<QuoteCase> cases = {
        {"a plain path is still quoted", "/usr/bin/youbi", R"("/usr/bin/youbi")"},
        {"a blank stays inside the quotes", "/opt/my tool/youbi", R"("/opt/my tool/youbi")"},
        {"a double quote is escaped", R"(/opt/a"b/youbi)", R"("/opt/a\\"b/youbi")"},
        {"a backtick is escaped", "/opt/a`b/youbi", R"("/opt/a\\`b/youbi")"},
        {"a dollar cannot start a variable", "/opt/$HOME/youbi", R"("/opt/\\$HOME/youbi")"},
        {"a backslash becomes four", R"(/opt/a\b/youbi)", R"("/opt/a\\\\b/youbi")"},
        {"a percent cannot become a field code", "/opt/100%u/youbi", R"("/opt/100%%u/youbi")"},
        {"shell characters need nothing but the quotes", "/opt/a;b&c|d>e<f*g?h#i(j)~k'l",
         R"("/opt/a;b&c|d>e<f*g?h#i(j)~k'l")"},
        {"a newline stays on the Exec line", "/opt/a\nb", R"("/opt/a\nb")"},
        {"Japanese text goes in unchanged", "/home/利用者/曜日確認/youbi",
         R"("/home/利用者/曜日確認/youbi")"},
    };
    for (const QuoteCase& row : cases) {
        EXPECT_EQ(DesktopStringEscape(DesktopExecArgument(row.argument)), row.expected) << row.why;
    }
}

TEST(DesktopExec, ValueHoldsTheQuotedProgramAndTheQuotedArgument) {
    EXPECT_EQ(DesktopExecValue("/opt/my tool/youbi", "/starup"),
              R"("/opt/my tool/youbi" "/starup")");
}

TEST(DesktopString, EscapesWhatWouldEndTheLineOrReadBackDifferently) {
    EXPECT_EQ(DesktopStringEscape("a\\b\nc\td\re"), R"(a\\b\nc\td\re)");
    // These characters matter in Exec alone, so the string escape must not touch them.
    EXPECT_EQ(DesktopStringEscape("%u $x \"q\""), "%u $x \"q\"");
    // Escaping the first blank is enough: the second no longer stands at the start of the value.
    EXPECT_EQ(DesktopStringEscape("  two"), R"(\s two)") << "readers drop the blanks after \"=\"";
}

TEST(DesktopLauncher, FileHasTheLauncherKeysAndOmitsWhatIsMissing) {
    // The empty last field is the icon, and the expected text has no Icon line at all instead of
    // an empty one.
    const DesktopLauncher launcher{"youbi", "/opt/曜日 tool/youbi", "/starup", "/opt/曜日 tool",
                                   ""};
    EXPECT_EQ(DesktopLauncherText(launcher),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Version=1.5\n"
              "Name=youbi\n"
              "Exec=\"/opt/曜日 tool/youbi\" \"/starup\"\n"
              "Path=/opt/曜日 tool\n"
              "Terminal=false\n");

    // Name and Path skip the Exec quoting, so one backslash becomes two in the file, not four. The
    // literals below double them once more for C++.
    const DesktopLauncher withIcon{"a\\b", R"(/x\y/a)", "/starup", R"(/x\y)", "/x/a.png"};
    const std::string text = DesktopLauncherText(withIcon);
    EXPECT_NE(text.find("Name=a\\\\b\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Path=/x\\\\y\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Icon=/x/a.png\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace youbi
