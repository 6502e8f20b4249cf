// What `cmake --install` puts into a fresh prefix: the two programs, the menu entry, the
// AppStream description, the icons and the manual pages, each checked by the tool that the
// desktop itself would read it with.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace youbi::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Every test works on its own staged install: the fixture runs the install step before the body
// and deletes the folder afterwards, so the bodies only read below usr_. Presence, permissions and
// icon sizes are checked directly, while the desktop entry and the metainfo go through an external
// validator first and are then searched for the values the project relies on. Outside programs run
// through RunCommand, and its started flag is tested before the exit code so that a missing tool
// is reported as such.
const std::string kId = "org.example.youbi";

// A file that cannot be opened reads as an empty string, which makes PngSize return (0, 0) and
// DesktopEntryKeys an empty map.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Width and height from a PNG's header chunk; (0, 0) when the file is no PNG.
std::array<std::uint32_t, 2> PngSize(const fs::path& path) {
    const std::string bytes = ReadFile(path);
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type and
    // 4 for each dimension. The length is tested first because compare throws when its start lies
    // beyond the end.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return {0, 0};
    }
    auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // PNG numbers are big-endian, so 00 00 01 00 becomes 256. Without the cast, a byte
            // from 0x80 up would be sign-extended where char is signed and overwrite the higher
            // bits.
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    return {number(16), number(20)};
}

// The keys of the [Desktop Entry] group.
std::map<std::string, std::string> DesktopEntryKeys(const fs::path& path) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(ReadFile(path));
    std::string line;
    bool inEntry = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("[")) {
            // Any other group header ends the entry, so a Name or Exec in a later group cannot
            // replace the one read here.
            inEntry = line == "[Desktop Entry]";
        } else if (inEntry && line.find('=') != std::string::npos && !line.starts_with("#")) {
            // The split is at the first '=', so a value may contain more of them. Localized keys
            // keep their brackets, as in "Name[en]", and a repeated key keeps its last value.
            keys[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        }
    }
    return keys;
}

class InstalledFiles : public testing::Test {
  protected:
    void SetUp() override {
        // A prefix of each test's own: tests of this file may run side by side.
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        stage_ = fs::path(YOUBI_INSTALL_STAGE) / info->name();
        // Leftovers of an interrupted run would let a file that is no longer installed pass as
        // present.
        fs::remove_all(stage_);
        // DESTDIR is put in front of the prefix: the files land in stage_/usr while the install
        // itself still sees /usr as its prefix.
        const CommandResult install =
            RunCommand({"cmake", "--install", YOUBI_BUILD_FOLDER, "--prefix", "/usr"},
                       {{"DESTDIR=" + stage_.string()}, {}}, 120s);
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on with an
        // empty usr_; TearDown still runs.
        ASSERT_TRUE(install.started && !install.timedOut && install.exitCode == 0)
            << "cmake --install failed:\n"
            << install.output << install.errors;
        usr_ = stage_ / "usr";
    }
    // The stage is removed after a failed test too, so the failure messages have to carry whatever
    // is needed to understand it.
    void TearDown() override { fs::remove_all(stage_); }

    fs::path stage_;
    fs::path usr_;
};

TEST_F(InstalledFiles, EveryFileIsInItsPlace) {
    // The years are part of two of these names, so renaming the data files for another range means
    // changing them here as well.
    const std::vector<std::string> files = {
        "bin/youbi",
        "bin/youbi-format",
        "share/applications/" + kId + ".desktop",
        "share/metainfo/" + kId + ".metainfo.xml",
        "share/icons/hicolor/scalable/apps/" + kId + ".svg",
        "share/man/man1/youbi.1",
        "share/man/man1/youbi-format.1",
        "share/man/ja/man1/youbi.1",
        "share/youbi/syukujitsu-1955-2027.csv",
        "share/youbi/syukujitsu-1955-2027.md",
    };
    for (const std::string& file : files) {
        EXPECT_TRUE(fs::is_regular_file(usr_ / file)) << file;
    }
    for (const std::string program : {"bin/youbi", "bin/youbi-format"}) {
        const auto permissions = fs::status(usr_ / program).permissions();
        // The execute bit for others is what lets a user who is neither the owner nor in the group
        // start the program.
        EXPECT_NE(permissions & fs::perms::others_exec, fs::perms::none) << program;
    }
}

TEST_F(InstalledFiles, TheIconThemeHasEveryPngSizeRenderedFromTheSvg) {
    for (const std::uint32_t size : {16u, 24u, 32u, 48u, 64u, 128u, 256u}) {
        const std::string name = std::to_string(size);
        const fs::path png =
            usr_ / "share/icons/hicolor" / (name + "x" + name) / "apps" / (kId + ".png");
        SCOPED_TRACE(png.string());
        ASSERT_TRUE(fs::is_regular_file(png));
        // The pixels have to match the folder's name: 48x48 must hold an image of exactly 48 by
        // 48.
        EXPECT_EQ(PngSize(png), (std::array<std::uint32_t, 2>{size, size}));
    }
    const std::string svg = ReadFile(usr_ / "share/icons/hicolor/scalable/apps" / (kId + ".svg"));
    EXPECT_NE(svg.find("viewBox=\"0 0 32 32\""), std::string::npos);
}

TEST_F(InstalledFiles, TheDesktopEntryPassesDesktopFileValidate) {
    const fs::path entry = usr_ / "share/applications" / (kId + ".desktop");
    const CommandResult check = RunCommand({"desktop-file-validate", entry.string()}, {}, 30s);
    ASSERT_TRUE(check.started) << "desktop-file-validate is not installed";
    EXPECT_EQ(check.exitCode, 0) << check.output << check.errors;
    // Hints are suggestions; errors and warnings are not allowed.
    EXPECT_EQ(check.output.find("error:"), std::string::npos) << check.output;
    EXPECT_EQ(check.output.find("warning:"), std::string::npos) << check.output;

    // Not const, because operator[] inserts an empty value for a missing key; such a key then
    // fails its check below like an empty one.
    auto keys = DesktopEntryKeys(entry);
    EXPECT_EQ(keys["Type"], "Application");
    EXPECT_EQ(keys["Name"], "曜日確認ツール");
    EXPECT_EQ(keys["Name[en]"], "youbi — day of the week");
    EXPECT_FALSE(keys["Comment"].empty());
    EXPECT_FALSE(keys["Comment[en]"].empty());
    EXPECT_FALSE(keys["Keywords"].empty());
    EXPECT_EQ(keys["Categories"], "Utility;Calendar;");
    EXPECT_EQ(keys["Exec"], "youbi");
    EXPECT_EQ(keys["Icon"], kId) << "the theme's icon is found under the id";
}

TEST_F(InstalledFiles, TheMetainfoPassesAppstreamValidation) {
    const fs::path metainfo = usr_ / "share/metainfo" / (kId + ".metainfo.xml");
    // --no-net keeps the validator off the network, so the result does not depend on a connection.
    const CommandResult check = RunCommand(
        {"appstreamcli", "validate", "--no-net", "--no-color", metainfo.string()}, {}, 60s);
    ASSERT_TRUE(check.started) << "appstreamcli is not installed";
    EXPECT_EQ(check.exitCode, 0) << check.output << check.errors;

    const std::string text = ReadFile(metainfo);
    EXPECT_NE(text.find("<id>" + kId + "</id>"), std::string::npos);
    // This ties the description to the menu entry, whose file name is the same id with .desktop
    // added.
    EXPECT_NE(text.find("<launchable type=\"desktop-id\">" + kId + ".desktop</launchable>"),
              std::string::npos);
    EXPECT_NE(text.find("<project_license>MIT</project_license>"), std::string::npos)
        << "software centres show the licence";
    EXPECT_TRUE(std::regex_search(
        text, std::regex("<metadata_license>(CC0-1\\.0|FSFAP)</metadata_license>")))
        << "the metadata itself may be copied freely";
    // The closing quote is part of the search, so a version 1.2 is not found in 1.20.
    EXPECT_NE(text.find("<release version=\"" YOUBI_VERSION "\""), std::string::npos)
        << "the newest release is the project's version, " YOUBI_VERSION;
    // The caption must follow the opening screenshot tag with nothing but white space between
    // them, and must not be empty.
    EXPECT_TRUE(
        std::regex_search(text, std::regex("<screenshot[^>]*>\\s*<caption>[^<]+</caption>")))
        << "the screenshot says what it shows";
}

}  // namespace
}  // namespace youbi::e2e
