// The settings file against the reader and writer of earlier versions (QSettings and the
// window's rules, run as a separate program): files it wrote keep their values, files this
// writer writes read back the same there, and broken files of every kind give the same
// values in both.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "settings/settings_ini.h"
#include "settings/support/broken_settings_files.h"
#include "settings/support/ini_file_generator.h"
#include "settings/support/qsettings_probe_client.h"
#include "settings/support/qsettings_written.h"
#include "settings/support/setting_values_printer.h"
#include "support/file_bytes.h"

namespace youbi {
namespace {

using testing::PutBytes;
using testing::ReadBytes;

// Each test puts settings files into a temporary folder and compares what QSettings, reached
// through the probe client, makes of them with this program's own text and values. The probe takes
// a list of paths and gives values back by position, so entry n belongs to File(n) throughout. One
// test pins the stored fixture text, one the writer, one the expected values of the listed broken
// files, and the last runs the reader against generated ones. The folder is made before each test
// and removed after it, so the numbered names can be used again.
class QSettingsCompatibility : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array, and it is
        // read only after the call.
        char pattern[] = "/tmp/youbi-qsettings-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // With an error_code remove_all does not throw, so a failed cleanup cannot fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string File(std::size_t n) const { return folder + "/" + std::to_string(n) + ".conf"; }

    std::string folder;
};

TEST_F(QSettingsCompatibility, TheFixtureIsWhatQSettingsWrites) {
    ASSERT_TRUE(testing::WriteWithQSettings(File(0), testing::QSettingsWrittenKeys()));
    // The INI tests read this same text without running the probe, so they speak for real
    // QSettings files only while this comparison holds.
    EXPECT_EQ(ReadBytes(File(0)), testing::kQSettingsWrittenFile);
}

TEST_F(QSettingsCompatibility, FilesThisWriterWritesReadTheSameThere) {
    // Each awkward pattern in each place, with the switches both ways.
    const std::vector<std::string> patterns = {
        "",
        "a,b",
        " x ",
        "\\",
        "\"",
        "@a",
        "@@a",
        "\x1b"
        "1f",
        "\t\n\r",
        std::string("\0z", 2),
        "令和😀",
        "\xef\xbb\xbf"
        "bom",
        ";c",
        "=",
        "[S]",
        "@String(x)",
        "a\x7f"
        "b",
    };
    std::vector<std::string> files;
    std::vector<SettingValues> written;
    for (std::size_t n = 0; n < patterns.size(); ++n) {
        SettingValues values;
        for (std::size_t k = 0; k < kPatternCount; ++k) {
            // The shift by n moves each pattern through each place once over the whole run; the
            // remainder wraps the end, so with 17 patterns file 15 has patterns[15], patterns[16],
            // then patterns[0].
            values.SetPattern(k, patterns[(n + k) % patterns.size()]);
        }
        // The periods 2, 3 and 5 bring up all eight combinations of the switches by file 15: file
        // 0 has all three on, file 1 none.
        values.SetOn(Setting::ShowHint, n % 2 == 0);
        values.SetOn(Setting::EnglishDayNames, n % 3 == 0);
        values.SetOn(Setting::ShowHolidays, n % 5 == 0);
        files.push_back(File(n));
        PutBytes(files.back(), SettingsIniText(values));
        written.push_back(values);
    }
    EXPECT_EQ(testing::ReadWithQSettings(files), written);
}

TEST_F(QSettingsCompatibility, TheBrokenFilesOfTheTestsReadAsBefore) {
    const std::vector<testing::BrokenFile> broken = testing::BrokenSettingsFiles();
    std::vector<std::string> files;
    for (std::size_t n = 0; n < broken.size(); ++n) {
        files.push_back(File(n));
        PutBytes(files.back(), broken[n].content);
    }
    const std::vector<SettingValues> before = testing::ReadWithQSettings(files);
    // The loop below indexes by file number, so a short answer has to end the test here.
    ASSERT_EQ(before.size(), broken.size());
    for (std::size_t n = 0; n < broken.size(); ++n) {
        EXPECT_EQ(before[n], broken[n].expected) << broken[n].why;
    }
}

TEST_F(QSettingsCompatibility, GeneratedBrokenFilesGiveTheSameValuesAsBefore) {
    // The seed is fixed, so mt19937 gives the same sequence on each run and a reported file number
    // can be looked up again.
    std::mt19937 random(20270101);
    constexpr std::size_t kFiles = 20000;
    std::vector<std::string> files;
    std::vector<std::string> contents;
    for (std::size_t n = 0; n < kFiles; ++n) {
        contents.push_back(testing::GeneratedIniFile(random));
        files.push_back(File(n));
        PutBytes(files.back(), contents.back());
    }
    const std::vector<SettingValues> before = testing::ReadWithQSettings(files);
    ASSERT_EQ(before.size(), kFiles);
    int differences = 0;
    // Ten differing files are enough to show a pattern; without the limit one changed rule could
    // print thousands of files.
    for (std::size_t n = 0; n < kFiles && differences < 10; ++n) {
        const SettingValues now = ReadSettingValues(contents[n]);
        if (now != before[n]) {
            ++differences;
            std::string shown;
            for (const SettingDeclaration& row : kSettingTable) {
                if (row.kind == SettingKind::Pattern) {
                    if (now.Text(row.setting) != before[n].Text(row.setting)) {
                        shown += std::string(row.name) + ": now [" + now.Text(row.setting) +
                                 "] before [" + before[n].Text(row.setting) + "]\n";
                    }
                } else if (now.On(row.setting) != before[n].On(row.setting)) {
                    shown += std::string(row.name) + " differs\n";
                }
            }
            // ADD_FAILURE does not leave the test, so further differing files are still reported.
            ADD_FAILURE() << "file " << n << ":\n" << contents[n] << "\n----\n" << shown;
        }
    }
}

}  // namespace
}  // namespace youbi
