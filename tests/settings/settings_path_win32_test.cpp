// Where the settings file is looked for on Windows: %APPDATA%\youbi\youbi.conf.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "settings/settings_path.h"

namespace youbi {
namespace {

// Tests here change APPDATA for the whole process, so the fixture restores it afterwards and later
// tests see the original value.
class AppData : public ::testing::Test {
  protected:
    void SetUp() override {
        wchar_t buffer[32768];
        const DWORD length = GetEnvironmentVariableW(L"APPDATA", buffer, 32768);
        // A length of 0 means unset or empty, and 32768 or more is the size a larger buffer would
        // need; neither leaves a value to save.
        had_ = length > 0 && length < 32768;
        if (had_) {
            saved_.assign(buffer, length);
        }
    }
    void TearDown() override {
        // A null value removes the variable.
        SetEnvironmentVariableW(L"APPDATA", had_ ? saved_.c_str() : nullptr);
    }

  private:
    bool had_ = false;
    std::wstring saved_;
};

TEST_F(AppData, TheFileIsInTheRoamingApplicationDataFolder) {
    SetEnvironmentVariableW(L"APPDATA", L"C:\\Users\\山田\\AppData\\Roaming");
    EXPECT_EQ(DefaultSettingsPath(), "C:\\Users\\山田\\AppData\\Roaming\\youbi\\youbi.conf");
    // A folder that already ends in a backslash must not get a second one.
    SetEnvironmentVariableW(L"APPDATA", L"D:\\conf\\");
    EXPECT_EQ(DefaultSettingsPath(), "D:\\conf\\youbi\\youbi.conf");
}

TEST_F(AppData, WithoutTheVariableTheKnownFolderIsAsked) {
    SetEnvironmentVariableW(L"APPDATA", nullptr);
    const std::string path = DefaultSettingsPath();
    ASSERT_FALSE(path.empty());
    // The folder differs between machines, so the test compares just the last 17 characters, the
    // length of \youbi\youbi.conf.
    EXPECT_EQ(path.substr(path.size() - 17), "\\youbi\\youbi.conf");
}

TEST(SettingsFolder, TheFolderOfTheFile) {
    EXPECT_EQ(SettingsFolderOf("C:\\a\\youbi\\youbi.conf"), "C:\\a\\youbi");
    // The root keeps its backslash, because C: alone means the current folder of that drive.
    EXPECT_EQ(SettingsFolderOf("C:\\youbi.conf"), "C:\\");
}

}  // namespace
}  // namespace youbi
