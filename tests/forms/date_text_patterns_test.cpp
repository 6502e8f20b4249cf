// The window's five compiled patterns follow the process-wide tables, which change under
// them: a locale reload replaces them, the English day-name option rewrites the short names.
#include "forms/date_text_patterns.h"

#include <gtest/gtest.h>

#include "dateformat/default_patterns.h"
#include "locale/english_day_names.h"
#include "dateformat/support/pattern_tables.h"

namespace youbi {
namespace {

using testing::At;

class DateTextPatternsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = DateLocale();
        DateLocale() = testing::JapaneseTables();
        for (int n = 0; n < DateTextPatterns::kCount; ++n) {
            patterns_.SetPattern(n, kDefaultPatterns[n]);
        }
    }
    void TearDown() override { DateLocale() = saved_; }

    // What the window showed before patterns were compiled: one call per text.
    static std::array<std::string, DateTextPatterns::kCount> OneCallEach(DateTime value) {
        std::array<std::string, DateTextPatterns::kCount> texts;
        for (int n = 0; n < DateTextPatterns::kCount; ++n) {
            texts[static_cast<std::size_t>(n)] = FormatDatePattern(kDefaultPatterns[n], value);
        }
        return texts;
    }

    DateLocaleTables saved_;
    DateTextPatterns patterns_;
};

TEST_F(DateTextPatternsTest, GiveWhatOneCallGives) {
    for (const DateTime value : {At(1980, 1, 1), At(2019, 4, 30), At(2024, 5, 26, 13, 5, 6)}) {
        EXPECT_EQ(patterns_.Texts(value), OneCallEach(value));
    }
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1))[3], "昭和55年1月1日(火曜日)");
}

TEST_F(DateTextPatternsTest, FollowAnEditedPattern) {
    patterns_.SetPattern(2, "ddddd");
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1))[2], "1980/01/01");
    patterns_.SetPattern(2, "ddddd'!'");
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1))[2], "1980/01/01!");
}

TEST_F(DateTextPatternsTest, FollowALocaleReload) {
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1))[2], "1980年1月1日");
    DateLocale() = testing::EnglishTables();
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1)), OneCallEach(At(1980, 1, 1)));
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1))[2], "Tuesday, January 1, 1980");
}

TEST_F(DateTextPatternsTest, FollowTheEnglishDayNames) {
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1))[0], "1980/01/01(火)");
    UseEnglishShortDayNames(DateLocale());
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1))[0], "1980/01/01(Tue)");
}

}  // namespace
}  // namespace youbi
