/*
 * Follows a request to open a target or show its properties from the public functions down to the
 * URL and D-Bus message made for it. The first tests pass a recording or a throwing Shell to
 * ShellOpen and ShowFileProperties, so nothing is really opened. The later ones call the helpers
 * directly: HasUrlScheme separates addresses from paths, ShellTargetUrl and LocalFileUri encode
 * them, and ShowItemPropertiesMessage builds a message without sending it, so no bus is needed.
 */
#include <gtest/gtest.h>

#include <QUrlQuery>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/shell/internal/shell_target.h"
#include "platform/shell/internal/shell_xdg.h"
#include "platform/shell/shell.h"
#include "platform/system/support/fake_systems.h"

namespace youbi {
namespace {

using testing::RecordingShell;

// Both calls fail with an exception, to show that the functions in front of the shell let none
// through.
class FailingShell : public Shell {
  public:
    void Open(const ShellOpenRequest&) override { throw std::runtime_error("no handler"); }
    void ShowProperties(const std::string&) override { throw std::runtime_error("no bus"); }
};

TEST(ShellOpen, PassesTheTargetWithItsDirectoryPartAsWorkingFolder) {
    RecordingShell shell;
    ShellOpen(shell, "/opt/youbi/", "");
    ShellOpen(shell, "https://youbi.example.org/index.html", "");
    ASSERT_EQ(shell.opened.size(), 2u);
    // The directory is the target up to and including its last delimiter. "/opt/youbi/" ends in
    // one and stays whole, while "index.html" is cut from the address below.
    EXPECT_EQ(shell.opened[0], (ShellOpenRequest{"/opt/youbi/", "", "/opt/youbi/"}))
        << "a folder ending in its delimiter is its own working folder";
    EXPECT_EQ(shell.opened[1].directory, "https://youbi.example.org/")
        << "an address is split by the same rule";
}

TEST(ShellOpen, OpensNothingForAnEmptyTarget) {
    RecordingShell shell;
    ShellOpen(shell, "", "");
    // The request must be stopped before it reaches the shell; an empty request recorded here
    // would be a failure.
    EXPECT_TRUE(shell.opened.empty());
}

TEST(ShellOpen, DropsWhatTheShellThrows) {
    FailingShell shell;
    EXPECT_NO_THROW(ShellOpen(shell, "https://youbi.example.org/", ""));
    EXPECT_NO_THROW(ShowFileProperties(shell, "/usr/bin/youbi"));
}

TEST(ShowFileProperties, AsksTheShellForTheFile) {
    RecordingShell shell;
    ShowFileProperties(shell, "/opt/曜日/youbi");
    EXPECT_EQ(shell.properties, std::vector<std::string>{"/opt/曜日/youbi"});
}

struct SchemeCase {
    const char* why;
    const char* target;
    bool isUrl;
};

TEST(HasUrlScheme, TellsAddressesFromPaths) {
    // A scheme is a letter followed by letters, digits or signs such as "+", up to a colon. "C:"
    // would fit that rule, so a single letter has to be excluded separately. "./a:b" and "1abc:x"
    // fail at their first character, and "my file:x" at the blank before the colon.
    const std::vector<SchemeCase> cases = {
        {"web address", "https://youbi.example.org/", true},
        {"mail link in mixed case", "MailTo:a?subject=x", true},
        {"scheme with digits and signs", "svn+ssh://host/", true},
        {"absolute POSIX path", "/opt/youbi", false},
        {"a drive letter is no scheme", "C:\\Tools\\DATES.EXE", false},
        {"relative path with a colon later", "./a:b", false},
        {"a scheme starts with a letter", "1abc:x", false},
        {"a blank ends a scheme", "my file:x", false},
        {"empty", "", false},
    };
    for (const SchemeCase& row : cases) {
        EXPECT_EQ(HasUrlScheme(row.target), row.isUrl) << row.why;
    }
}

TEST(ShellTargetUrl, KeepsAddressesAndTurnsPathsIntoFileUrls) {
    const QUrl mail = ShellTargetUrl("MailTo:a?subject=from [x.exe] user");
    // QUrl turns the scheme into lower case, so "MailTo" is compared as "mailto".
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), "a");
    // FullyDecoded is needed for the comparison: the blanks in the subject may be held as %20. The
    // brackets must not make the whole address invalid.
    EXPECT_EQ(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded), "from [x.exe] user");

    const QUrl web = ShellTargetUrl("https://youbi.example.org/");
    EXPECT_EQ(web.toString(), "https://youbi.example.org/");

    // A path's "#" and "?" belong to the file name, not to a fragment or a query.
    const QUrl file = ShellTargetUrl("/opt/a #1?/曜日/");
    EXPECT_TRUE(file.isLocalFile());
    EXPECT_EQ(file.toLocalFile(), QString::fromUtf8("/opt/a #1?/曜日/"));
}

TEST(ShowItemPropertiesMessage, CallsTheFileManagerWithTheFilesUri) {
    const QDBusMessage message = ShowItemPropertiesMessage("/opt/my tool/曜日");
    EXPECT_EQ(message.type(), QDBusMessage::MethodCallMessage);
    EXPECT_EQ(message.service(), "org.freedesktop.FileManager1");
    EXPECT_EQ(message.path(), "/org/freedesktop/FileManager1");
    EXPECT_EQ(message.interface(), "org.freedesktop.FileManager1");
    EXPECT_EQ(message.member(), "ShowItemProperties");
    // The method takes a list of URIs and a startup id; the list holds the one file and the id
    // stays empty.
    ASSERT_EQ(message.arguments().size(), 2);
    const QStringList uris = message.arguments().at(0).toStringList();
    ASSERT_EQ(uris.size(), 1);
    EXPECT_EQ(QUrl(uris.front()).toLocalFile(), QString::fromUtf8("/opt/my tool/曜日"));
    EXPECT_EQ(message.arguments().at(1).toString(), "");
}

// A blank, kanji, "%" and "#": a raw address would be cut at "#" and read "%" as an escape.
TEST(ShowItemPropertiesMessage, NamesTheFileByItsEncodedUri) {
    const std::string path = "/opt/my tool/曜日 100%#1/youbi";
    const QDBusMessage message = ShowItemPropertiesMessage(path);
    ASSERT_EQ(message.arguments().size(), 2);
    const QStringList uris = message.arguments().at(0).toStringList();
    ASSERT_EQ(uris.size(), 1);
    // The kanji take three bytes each and so three escapes, the blanks become %20, "%" becomes %25
    // and "#" becomes %23: "100%#1" turns into "100%25%231".
    EXPECT_EQ(uris.front(), "file:///opt/my%20tool/%E6%9B%9C%E6%97%A5%20100%25%231/youbi");
    EXPECT_EQ(uris.front().toLatin1(),
              QUrl::fromLocalFile(QString::fromStdString(path)).toEncoded());
    // The way back, as a receiver would take it: decoding the URI must give the original path
    // again.
    EXPECT_EQ(QUrl::fromEncoded(uris.front().toLatin1()).toLocalFile(),
              QString::fromStdString(path));
}

// Linux lets a file name hold any bytes; QString would turn the stray ones into U+FFFD and
// name a file that does not exist.
TEST(LocalFileUri, KeepsTheBytesOfAPathThatIsNotUtf8) {
    // The stray byte E9 is escaped as it stands, %E9. A detour through Unicode text could not give
    // that: a real é is %C3%A9 in UTF-8.
    EXPECT_EQ(LocalFileUri("/opt/caf\xE9 #1/youbi"), "file:///opt/caf%E9%20%231/youbi");
    EXPECT_EQ(ShellTargetUrl("/opt/caf\xE9/").toEncoded(), "file:///opt/caf%E9/");
    EXPECT_EQ(ShowItemPropertiesMessage("/opt/caf\xE9/youbi").arguments().at(0).toStringList(),
              QStringList{"file:///opt/caf%E9/youbi"});
    // Punctuation that a URL path may partly hold unescaped, compared with QUrl's own output so
    // that both ways of encoding agree on each character.
    const std::string tricky = "/opt/a!$&'()*+,;=:@[]~ é/b";
    EXPECT_EQ(LocalFileUri(tricky), QUrl::fromLocalFile(QString::fromStdString(tricky)).toEncoded())
        << "the same encoding as QUrl's for a UTF-8 path";
}

}  // namespace
}  // namespace youbi
