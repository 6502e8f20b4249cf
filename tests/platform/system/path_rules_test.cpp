/*
 * Checks how a path is cut into directory, file name, base name and folder, and how a trailing
 * delimiter is added or removed, under Windows and POSIX syntax. A test is mostly a table of rows:
 * ExpectAll calls the rule of each row with its path and syntax and compares the returned text.
 * Because the syntax is an argument, both sets of rows run on either platform, and no file on disk
 * is needed. Just the last test depends on the platform it is built for.
 */
#include "platform/system/path_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace youbi {
namespace {

using Rule = std::string (*)(std::string_view, PathSyntax);

// One row: the rule, its two arguments and the text it has to return. The row stores a plain
// function pointer, so a rule must have exactly the signature of Rule.
struct PathCase {
    const char* why;
    Rule rule;
    PathSyntax syntax;
    std::string path;
    std::string expected;
};

void ExpectAll(const std::vector<PathCase>& cases) {
    for (const PathCase& row : cases) {
        // EXPECT_EQ lets the loop go on after a failed row, so one run reports every wrong row.
        // Failures all point at this shared line, which is why the reason and the path are
        // streamed into the message.
        EXPECT_EQ(row.rule(row.path, row.syntax), row.expected)
            << row.why << " (path \"" << row.path << "\")";
    }
}

constexpr PathSyntax kWin = kWindowsPathSyntax;
constexpr PathSyntax kPosix = kPosixPathSyntax;

// The separator stays with the directory, so C:DATES.EXE splits into C: and DATES.EXE with nothing
// lost. The colon separates under Windows syntax only.
TEST(PathRules, DirectoryAndFileNamePartsSplitAtTheLastSeparator) {
    ExpectAll({
        {"folder path keeps its final backslash", DirectoryPart, kWin, R"(C:\Tools\DATES.EXE)",
         R"(C:\Tools\)"},
        {"a colon separates a drive-relative name", DirectoryPart, kWin, "C:DATES.EXE", "C:"},
        {"no separator, no directory", DirectoryPart, kWin, "DATES.EXE", ""},
        {"a mail link splits at its colon", DirectoryPart, kWin,
         "MailTo:a?subject=from [x.exe] user", "MailTo:"},
        {"a folder ending in a backslash is its own directory", DirectoryPart, kWin, R"(C:\Tools\)",
         R"(C:\Tools\)"},
        {"the name is everything after the last separator", FileNamePart, kWin,
         R"(C:\Tools\my.tool.exe)", "my.tool.exe"},
        {"after a drive colon", FileNamePart, kWin, "C:DATES.EXE", "DATES.EXE"},
        {"a folder path has an empty name", FileNamePart, kWin, R"(C:\Tools\)", ""},
        {"POSIX folder keeps its final slash", DirectoryPart, kPosix, "/usr/local/bin/youbi",
         "/usr/local/bin/"},
        {"POSIX name", FileNamePart, kPosix, "/usr/local/bin/youbi", "youbi"},
        {"a colon is an ordinary character on POSIX", FileNamePart, kPosix, "/opt/a:b", "a:b"},
        {"a backslash is an ordinary character on POSIX", FileNamePart, kPosix, R"(/opt/a\b)",
         R"(a\b)"},
    });
}

TEST(PathRules, FolderOfAFileKeepsTheRootSeparator) {
    ExpectAll({
        {"the final backslash goes", FolderOfFile, kWin, R"(C:\Tools\DATES.EXE)", R"(C:\Tools)"},
        {"the drive root keeps it: the colon before it is a separator", FolderOfFile, kWin,
         R"(C:\DATES.EXE)", R"(C:\)"},
        {"a leading backslash stays", FolderOfFile, kWin, R"(\DATES.EXE)", R"(\)"},
        {"a backslash after another backslash stays", FolderOfFile, kWin, R"(C:\a\\DATES.EXE)",
         R"(C:\a\\)"},
        {"a drive colon alone is no backslash to remove", FolderOfFile, kWin, "C:DATES.EXE", "C:"},
        {"no directory, no folder", FolderOfFile, kWin, "DATES.EXE", ""},
        {"POSIX folder", FolderOfFile, kPosix, "/usr/local/bin/youbi", "/usr/local/bin"},
        {"POSIX root stays", FolderOfFile, kPosix, "/youbi", "/"},
        {"a doubled slash stays", FolderOfFile, kPosix, "/opt//youbi", "/opt//"},
    });
}

// The cut is at the last dot of the name, once the folders are gone. A leading dot counts too, so
// .youbi gives an empty text, unlike std::filesystem::path::stem, which keeps such a name.
TEST(PathRules, BaseNameDropsOnlyTheLastExtension) {
    ExpectAll({
        {"only the last extension goes", BaseName, kWin, R"(C:\Tools\my.tool.exe)", "my.tool"},
        {"a name without a dot stays whole", BaseName, kWin, R"(C:\Tools\youbi)", "youbi"},
        {"a dot in a folder name is no extension", BaseName, kWin, R"(C:\my.dir\youbi)", "youbi"},
        {"a name that is all extension leaves nothing", BaseName, kPosix, "/opt/.youbi", ""},
        {"upper case stays", BaseName, kWin, R"(C:\DATES.EXE)", "DATES"},
        {"POSIX executable", BaseName, kPosix, "/usr/local/bin/youbi", "youbi"},
        {"Japanese name", BaseName, kPosix, "/home/利用者/曜日確認.bin", "曜日確認"},
    });
}

TEST(PathRules, TrailingDelimiterIsAddedOnceAndRemovedOnce) {
    ExpectAll({
        {"appended when missing", WithTrailingDelimiter, kWin, R"(C:\Users\Desktop)",
         R"(C:\Users\Desktop\)"},
        {"not doubled", WithTrailingDelimiter, kWin, R"(C:\Users\Desktop\)",
         R"(C:\Users\Desktop\)"},
        {"an empty text becomes a lone delimiter", WithTrailingDelimiter, kWin, "", R"(\)"},
        {"a colon is no trailing backslash", WithTrailingDelimiter, kWin, "C:", R"(C:\)"},
        {"POSIX appends a slash", WithTrailingDelimiter, kPosix, "/home/u/Desktop",
         "/home/u/Desktop/"},
        {"one final backslash goes", WithoutTrailingDelimiter, kWin, R"(C:\Users\Desktop\)",
         R"(C:\Users\Desktop)"},
        {"only one of two", WithoutTrailingDelimiter, kWin, R"(C:\a\\)", R"(C:\a\)"},
        {"nothing to remove", WithoutTrailingDelimiter, kWin, R"(C:\a)", R"(C:\a)"},
        {"empty stays empty", WithoutTrailingDelimiter, kPosix, "", ""},
    });
}

// In the Japanese code page the second byte of "ソ" and of "表" is the backslash, so a
// byte-wise search there would end the path or split it inside a character. In UTF-8 these
// characters hold no such byte.
TEST(PathRules, CharactersWhoseCodePageFormEndsInABackslashNeverSplitAPath) {
    ExpectAll({
        {"a path ending in ソ does not end in a backslash", WithTrailingDelimiter, kWin, R"(C:\ソ)",
         R"(C:\ソ\)"},
        {"nor is anything removed from it", WithoutTrailingDelimiter, kWin, R"(C:\ソ)", R"(C:\ソ)"},
        {"表 inside a folder name is no separator", FileNamePart, kWin, R"(C:\表示ソフト\曜日.exe)",
         "曜日.exe"},
        {"the directory keeps the whole folder name", DirectoryPart, kWin,
         R"(C:\表示ソフト\曜日.exe)", R"(C:\表示ソフト\)"},
        {"the folder loses only the real backslash", FolderOfFile, kWin, R"(C:\ソ\曜日.exe)",
         R"(C:\ソ)"},
    });
}

TEST(PathRules, NativeSyntaxIsThePlatformOne) {
#ifdef _WIN32
    EXPECT_EQ(kNativePathSyntax.delimiter, '\\');
#else
    EXPECT_EQ(kNativePathSyntax.delimiter, '/');
    // The call names no syntax, so this checks that the native one applies when the caller leaves
    // it out.
    EXPECT_EQ(FileNamePart("/usr/bin/youbi"), "youbi");
#endif
}

}  // namespace
}  // namespace youbi
