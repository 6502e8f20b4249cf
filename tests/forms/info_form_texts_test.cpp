/*
 * Checks the functions that compose the information window's texts: title, caption, version label,
 * system name and mail link. They are plain functions from strings to a string, so each test feeds
 * in literals and compares the result whole. The caption test passes the title in ready-made,
 * which keeps an error in cutting the name from showing up there as well.
 */
#include "forms/info_form_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace youbi {
namespace {

// A path in the platform's own syntax: on Windows each "/" becomes a backslash, on drive C.
std::string Native(std::string path) {
#ifdef _WIN32
    // Only the separators change, so one table of expectations serves both platforms.
    std::replace(path.begin(), path.end(), '/', '\\');
    return "C:" + path;
#else
    return path;
#endif
}

struct TitleCase {
    const char* why;
    std::string executablePath;
    std::string expected;
};

TEST(ApplicationTitle, IsTheNameCutAtItsFirstDotWithTheRestInLowerCase) {
    // The folder is removed first, then the name is cut at its first dot; the other order would
    // turn "/opt/v1.2/YOUBI" into something cut inside the folder. Lowering starts at the second
    // character, so "yOUBI" becomes "youbi" and not "Youbi". It works on whole letters and not
    // bytes, as "ÄÖÜ" shows.
    const std::vector<TitleCase> cases = {
        {"the Windows example", "/Tools/DATES.EXE", "Dates"},
        {"upper-case name", "/opt/DATES.EXE", "Dates"},
        {"cut at the first dot, not the last", "/opt/My.Tool.exe", "My"},
        {"a name without a dot stays whole", "/usr/bin/youbi", "youbi"},
        {"the first character keeps its case", "/usr/bin/yOUBI", "youbi"},
        {"a dot in the folder does not count", "/opt/v1.2/YOUBI", "Youbi"},
        {"non-ASCII letters are lowered too", "/opt/ÄÖÜ", "Äöü"},
        {"Japanese has no case", "/opt/曜日確認ツール.bin", "曜日確認ツール"},
        {"a name starting with a dot leaves nothing", "/opt/.hidden", ""},
    };
    for (const TitleCase& row : cases) {
        EXPECT_EQ(ApplicationTitle(Native(row.executablePath)), row.expected) << row.why;
    }
}

TEST(InfoFormCaption, JoinsTitleVersionAndComponentName) {
    EXPECT_EQ(InfoFormCaption("youbi", "0.6.9.1", "InfoForm"), "youbi Ver.0.6.9.1 - InfoForm");
    EXPECT_EQ(InfoFormCaption("Dates", "0.6.9.1", "InfoForm"), "Dates Ver.0.6.9.1 - InfoForm");
    EXPECT_EQ(InfoFormCaption("youbi", "", "InfoForm"), "youbi Ver. - InfoForm")
        << "a file without a version record";
}

TEST(VersionLabelText, IsVerFollowedByTheVersion) {
    EXPECT_EQ(VersionLabelText("0.6.9.1"), "Ver.0.6.9.1");
    EXPECT_EQ(VersionLabelText(""), "Ver.");
}

TEST(OsVersionText, DropsOnlyTheFirstMicrosoft) {
    // The word is removed together with the blank after it, and once only: a second occurrence
    // further on stays.
    EXPECT_EQ(OsVersionText("Microsoft Windows XP Professional"), "Windows XP Professional");
    EXPECT_EQ(OsVersionText("Microsoft Windows Microsoft Edition"), "Windows Microsoft Edition");
    EXPECT_EQ(OsVersionText("Debian GNU/Linux 12 (bookworm)"), "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(OsVersionText("Microsoft"), "Microsoft") << "needs the blank after it";
    EXPECT_EQ(OsVersionText(""), "");
}

struct MailCase {
    const char* why;
    std::string address;
    std::string fileName;
    std::string expected;
};

TEST(MailLink, CarriesTheProgramsNameInTheSubject) {
    // In the file name "&", "#" and "%" are escaped because they have a meaning in the link; "%"
    // must be among them, or "100%25" would be read back as "100%". Control characters are
    // dropped, including those encoded as C2 followed by 80 to 9F, so ESC goes but the "[2J"
    // behind it stays, while C2 A9 is the sign © and is kept. One literal is split before its "c",
    // since that letter would otherwise extend the hex escape.
    const std::vector<MailCase> cases = {
        {"the plain case, blanks and brackets unchanged", "a", "x.exe",
         "MailTo:a?subject=from [x.exe] user"},
        {"Japanese name unchanged", "youbi@example.org", "曜日.exe",
         "MailTo:youbi@example.org?subject=from [曜日.exe] user"},
        {"a name cannot add a header", "a", "x&bcc=b@c.d",
         "MailTo:a?subject=from [x%26bcc=b@c.d] user"},
        {"a name cannot cut the subject", "a", "x#y", "MailTo:a?subject=from [x%23y] user"},
        {"a percent in a name is not an escape", "a", "100%25",
         "MailTo:a?subject=from [100%2525] user"},
        {"CR and LF cannot start another header line", "a", "x\r\nBcc: b@c.d\r\n.exe",
         "MailTo:a?subject=from [xBcc: b@c.d.exe] user"},
        {"every other control character goes too", "a",
         "a\tb\x1b[2J\x7f\xc2\x9b"
         "c",
         "MailTo:a?subject=from [ab[2Jc] user"},
        {"a lone C2 lead byte is no control", "a", "\xc2\xa9x", "MailTo:a?subject=from [©x] user"},
    };
    for (const MailCase& row : cases) {
        EXPECT_EQ(MailLink(row.address, row.fileName), row.expected) << row.why;
    }
}

}  // namespace
}  // namespace youbi
