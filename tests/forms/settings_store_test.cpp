// The form's values in the real settings file, with another window holding the file's lock.
#include "forms/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/files/file_lock.h"

namespace youbi {
namespace {

// Gives each test a folder of its own with no settings file in it, so a test can tell whether the
// store created one.
class Store : public ::testing::Test {
  protected:
    void SetUp() override {
        // Two random numbers in the name keep test processes running at the same time out of each
        // other's folder.
        std::random_device seed;
        folder = std::filesystem::temp_directory_path() /
                 ("youbi-store-" + std::to_string(seed()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(folder);
        path = (folder / "youbi.conf").string();
    }
    void TearDown() override {
        // With an error_code the removal reports failure instead of throwing, so a file that
        // cannot be deleted does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
    std::string path;
};

TEST_F(Store, TheFormsValuesAreTheSettingsTableInTheSameOrder) {
    FormValues values = DefaultFormValues();
    EXPECT_EQ(ToSettingValues(values), SettingValues()) << "one set of defaults";
    // Three values are moved away from their defaults and ShowHolidays is left alone, so a value
    // landing in a neighbour's place shows up below.
    values.patterns[3] = "令和";
    values.showHint = true;
    values.englishDayNames = false;
    const SettingValues settings = ToSettingValues(values);
    EXPECT_EQ(settings.Pattern(3), "令和");
    EXPECT_TRUE(settings.On(Setting::ShowHint));
    EXPECT_FALSE(settings.On(Setting::EnglishDayNames));
    EXPECT_TRUE(settings.On(Setting::ShowHolidays));
    EXPECT_EQ(ToFormValues(settings), values);
}

TEST_F(Store, WhileAnotherWindowHoldsTheLockNothingIsWrittenAndBothChangesStayAfter) {
    SettingsFileStore store(std::make_shared<SettingsFile>(path));
    FormValues window = DefaultFormValues();
    window.patterns[0] = "this window";
    FormValueSet changed;
    Mark(changed, FormValue::Edit1);
    {
        // The inner block is the lifetime of this lock: the first Write must meet it, and the
        // second comes after it is released.
        const FileLock other(path + ".lock", std::chrono::milliseconds(0));
        ASSERT_EQ(other.Get(), FileLock::State::Held);
        const SettingsWrite busy = store.Write(window, changed, kSettingsLockWait);
        EXPECT_EQ(busy.outcome, SettingsWrite::Outcome::Busy);
        EXPECT_FALSE(std::filesystem::exists(path)) << "written without the lock";
        // The other window's write, of another value.
        std::ofstream(path, std::ios::binary) << "[Patterns]\nEdit2=\"the other window\"\n";
    }
    ASSERT_EQ(store.Write(window, changed, kSettingsLockWait).outcome,
              SettingsWrite::Outcome::Written);
    // Edit2 was not marked as changed, so the window's own default for it must not overwrite the
    // text found in the file.
    const FormValues kept = store.Read(DefaultFormValues());
    EXPECT_EQ(kept.patterns[0], "this window");
    EXPECT_EQ(kept.patterns[1], "the other window");
}

}  // namespace
}  // namespace youbi
