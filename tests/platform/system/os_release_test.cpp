#include <gtest/gtest.h>

#include "platform/system/internal/os_release.h"

namespace youbi {
namespace {

struct ValueCase {
    const char* name;
    std::string line;
    std::optional<std::string> expected;  // the value of KEY, or nullopt when the line is dropped
};

void PrintTo(const ValueCase& row, std::ostream* out) {
    *out << row.name;
}

class OsReleaseValue : public testing::TestWithParam<ValueCase> {};

TEST_P(OsReleaseValue, ReadsTheValueAsAShellWould) {
    const OsReleaseFields fields = ParseOsRelease(GetParam().line);
    const auto found = fields.find("KEY");
    if (!GetParam().expected) {
        EXPECT_EQ(found, fields.end()) << found->second;
        return;
    }
    ASSERT_NE(found, fields.end());
    EXPECT_EQ(found->second, *GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OsReleaseValue,
    testing::Values(ValueCase{"Unquoted", "KEY=debian", "debian"},
                    ValueCase{"DoubleQuotedKeepsBlanks", "KEY=\"Debian GNU/Linux 12 (bookworm)\"",
                              "Debian GNU/Linux 12 (bookworm)"},
                    ValueCase{"SingleQuotedIsLiteral", "KEY='a \\\"b\\\" $c'", "a \\\"b\\\" $c"},
                    ValueCase{"DoubleQuoteEscapes", R"(KEY="say \"hi\" \$HOME \\ \`x\`")",
                              "say \"hi\" $HOME \\ `x`"},
                    ValueCase{"OtherBackslashInDoubleQuotesStays", R"(KEY="C:\temp\n")",
                              "C:\\temp\\n"},
                    ValueCase{"UnquotedBackslashEscapesAnyCharacter", R"(KEY=a\ b\"c)", "a b\"c"},
                    ValueCase{"AdjacentQuotedPiecesJoin", "KEY=\"Ubuntu\"' '22.04", "Ubuntu 22.04"},
                    ValueCase{"EmptyValue", "KEY=", ""},
                    ValueCase{"EmptyQuotedValue", "KEY=\"\"", ""},
                    ValueCase{"TrailingCommentAfterBlank", "KEY=\"Alpine Linux\"  # vendor name",
                              "Alpine Linux"},
                    ValueCase{"HashInsideAWordIsText", "KEY=a#b", "a#b"},
                    ValueCase{"WindowsLineEnding", "KEY=\"Arch\"\r", "Arch"},
                    ValueCase{"LeadingBlanksBeforeTheKey", "   KEY=fedora", "fedora"},
                    ValueCase{"Utf8TextPassesThrough", "KEY=\"ディストリ 1.0\"", "ディストリ 1.0"},
                    ValueCase{"TabInsideQuotesBecomesABlank", "KEY=\"a\tb\"", "a b"},
                    ValueCase{"UnclosedDoubleQuoteDropsTheLine", "KEY=\"Debian", std::nullopt},
                    ValueCase{"UnclosedSingleQuoteDropsTheLine", "KEY='Debian", std::nullopt},
                    ValueCase{"DanglingBackslashDropsTheLine", "KEY=Debian\\", std::nullopt},
                    ValueCase{"SecondWordDropsTheLine", "KEY=Debian GNU", std::nullopt},
                    ValueCase{"BlankBeforeEqualsIsNoAssignment", "KEY =debian", std::nullopt},
                    ValueCase{"CommentLine", "# KEY=debian", std::nullopt},
                    ValueCase{"ExportIsNotAnAssignment", "export KEY=debian", std::nullopt}),
    [](const testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

TEST(OsReleaseFile, ReadsEveryAssignmentOfARealFile) {
    const OsReleaseFields fields = ParseOsRelease(
        "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
        "NAME=\"Debian GNU/Linux\"\n"
        "\n"
        "# The release\n"
        "VERSION_ID=\"12\"\n"
        "VERSION=\"12 (bookworm)\"\n"
        "ID=debian\n"
        "HOME_URL=\"https://www.debian.org/\"");
    EXPECT_EQ(fields.size(), 6u);
    EXPECT_EQ(fields.at("PRETTY_NAME"), "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(fields.at("VERSION"), "12 (bookworm)");
    EXPECT_EQ(fields.at("HOME_URL"), "https://www.debian.org/") << "last line without newline";
}

TEST(OsReleaseFile, LaterAssignmentReplacesEarlierOne) {
    const OsReleaseFields fields = ParseOsRelease("NAME=first\nNAME=second\n");
    EXPECT_EQ(fields.at("NAME"), "second");
}

TEST(OsReleaseFile, BrokenLineDoesNotDisturbTheOthers) {
    const OsReleaseFields fields = ParseOsRelease("NAME=\"unclosed\nPRETTY_NAME=\"Next\"\n");
    EXPECT_EQ(fields.count("NAME"), 0u);
    EXPECT_EQ(fields.at("PRETTY_NAME"), "Next");
}

TEST(OsReleaseFile, EmptyTextHasNoFields) {
    EXPECT_TRUE(ParseOsRelease("").empty());
}

}  // namespace
}  // namespace youbi
