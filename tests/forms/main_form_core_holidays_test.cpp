// The main window's holidays, day count and pick mode without a window: the user's files read
// at start and again when they change, the CONFIG page's editing of holidays.txt, Ctrl+D and
// its Enter, and the window closing after a copy in pick mode.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "forms/main_form_core.h"
#include "forms/support/japanese_locale.h"
#include "forms/support/recording_view.h"
#include "forms/window_holidays.h"

namespace youbi {
namespace {

using testing::At;
using testing::RecordingView;

// Every test gets an empty folder of its own and decides which files exist before it calls Create.
// The holiday paths point into that folder, so the user's real files are neither read nor written.
class MainFormHolidays : public testing::JapaneseLocaleTest {
  protected:
    void SetUp() override {
        testing::JapaneseLocaleTest::SetUp();
        // The process id keeps test processes that run side by side apart. The folder is still
        // emptied first, because an earlier process with the same id may have left files behind.
        folder_ = std::filesystem::temp_directory_path() /
                  ("youbi-main-form-holidays-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        paths_.lists = {folder_ / "data/youbi/syukujitsu.csv"};
        paths_.ownDays = folder_ / "config/youbi/holidays.txt";
    }
    void TearDown() override {
        // The holiday book is set through a free function and not through the core, so it outlives
        // the window. Without this reset the own days of one test would show up in the next.
        UseWindowHolidays(HolidayBook());
        std::filesystem::remove_all(folder_);
    }
    // Each call replaces the whole file. The temporary stream is closed at the end of the
    // statement, so the text is on disk before the core reads it.
    void WriteOwnDays(const std::string& text) {
        std::filesystem::create_directories(paths_.ownDays.parent_path());
        std::ofstream(paths_.ownDays, std::ios::binary) << text;
    }
    // A window created on 2027-04-28 (a Wednesday) with the files of this test.
    std::unique_ptr<TMainFormCore> Create(bool useFiles = true) {
        auto core = std::make_unique<TMainFormCore>(view_, [] { return At(2027, 4, 28, 0.5); });
        if (useFiles) {
            // The paths have to be known before FormCreate, which is where the first reading
            // happens.
            core->UseHolidayFiles(paths_);
        }
        core->FormCreate();
        return core;
    }
    // The calendar cell of a day of the shown month.
    std::string HintOf(const TMainFormCore& core, int day) const {
        for (int row = 1; row <= 6; ++row) {
            for (int column = 0; column < 7; ++column) {
                const CalendarDay cell = core.CalendarModel().DayAt(column, row);
                // The month test is needed because day numbers repeat. April 2027 begins on a
                // Thursday, so row 1 starts with 28 to 31 March, and a search for 30 by number
                // alone would stop at 30 March.
                if (cell.inShownMonth && cell.date.day == day) {
                    return core.CalendarHint(column, row);
                }
            }
        }
        // A day that is not found must differ from a day without a hint, which gives an empty
        // string.
        return "?";
    }

    std::filesystem::path folder_;
    HolidayFilePaths paths_;
    RecordingView view_;
};

TEST_F(MainFormHolidays, OwnDaysAreReadAtStartAndAgainWhenTheFileChanges) {
    WriteOwnDays("2027-04-30 創立記念日\n");
    auto core = Create();
    EXPECT_EQ(HintOf(*core, 30), "創立記念日（独自）");
    EXPECT_EQ(HintOf(*core, 29), "昭和の日");
    EXPECT_TRUE(view_.messages.empty());

    WriteOwnDays("2027-04-26 棚卸し\nnot a date\n");
    view_.repaints.clear();
    core->HolidayFilesChanged();
    // A reload replaces the own days instead of adding to them: 30 April loses its name, and the
    // good first line counts although the second is bad.
    EXPECT_EQ(HintOf(*core, 30), "");
    EXPECT_EQ(HintOf(*core, 26), "棚卸し（独自）");
    ASSERT_FALSE(view_.repaints.empty());
    EXPECT_EQ(view_.repaints.back().grid, FormGrid::Calendar);
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_NE(view_.messages[0].find("2行目:"), std::string::npos) << view_.messages[0];

    core->HolidayFilesChanged();
    EXPECT_EQ(view_.messages.size(), 1u) << "the same bad line is said once";
}

TEST_F(MainFormHolidays, WithoutFilesTheBuiltInListAlone) {
    WriteOwnDays("2027-04-30 創立記念日\n");
    auto core = Create(false);
    EXPECT_EQ(HintOf(*core, 30), "");
}

TEST_F(MainFormHolidays, EditingHolidaysTxtCreatesItWithTheExampleOnce) {
    auto core = Create();
    core->EditOwnDaysClicked();
    ASSERT_EQ(view_.openedFiles.size(), 1u);
    EXPECT_EQ(view_.openedFiles[0], paths_.ownDays);
    std::ifstream file(paths_.ownDays, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), OwnDaysExampleText());

    WriteOwnDays("2027-04-30 創立記念日\n");
    core->EditOwnDaysClicked();
    EXPECT_EQ(view_.openedFiles.size(), 2u);
    // The first stream already stands at its end, so the file is opened anew.
    std::ifstream again(paths_.ownDays, std::ios::binary);
    std::stringstream kept;
    kept << again.rdbuf();
    EXPECT_EQ(kept.str(), "2027-04-30 創立記念日\n") << "an existing file is left as it is";
    EXPECT_TRUE(view_.messages.empty());
}

TEST_F(MainFormHolidays, CtrlDCountsFromTheSelectedDayAndEnterMovesThere) {
    auto core = Create();
    EXPECT_TRUE(core->ShortcutPressed(FormShortcut::CountDays, false));
    EXPECT_EQ(view_.dayCounts, 1);
    // The selected day after start is the calendar's first cell, 2027-03-28.
    const DayCountAnswer answer = core->DayCount("10営業日後", DayCountMode::Count);
    ASSERT_TRUE(answer.target);
    EXPECT_EQ(answer.rows[0].shown, "2027年4月9日（金）");
    EXPECT_EQ(answer.rows[5].shown, "2027/04/09(Fri)") << "the date through Edit1's pattern";

    EXPECT_TRUE(core->DayCountAccepted("10営業日後", DayCountMode::Count));
    EXPECT_EQ(core->State().texts[0], "2027/04/09(Fri)");
    EXPECT_EQ(core->State().page, FormPage::Day);

    EXPECT_FALSE(core->DayCountAccepted("2040-01-01", DayCountMode::Count));
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_NE(view_.messages[0].find("1980年から2039年まで"), std::string::npos);
    EXPECT_EQ(core->State().texts[0], "2027/04/09(Fri)") << "nothing moved";
}

TEST_F(MainFormHolidays, PickModeClosesAfterACopyAndOnlyThen) {
    auto core = Create();
    core->DateTextClicked(0);
    EXPECT_EQ(view_.closes, 0) << "without pick mode nothing changes";

    core->SetPickMode(true);
    view_.clipboardLocked = true;
    core->DateTextClicked(0);
    EXPECT_EQ(view_.closes, 0) << "a copy that failed keeps the window";
    view_.clipboardLocked = false;
    // The copy from the day count closes the window just as a click on a date text does.
    core->DayCountCopied("9");
    EXPECT_EQ(view_.clipboard, "9");
    EXPECT_EQ(view_.closes, 1);
}

}  // namespace
}  // namespace youbi
