// The window's compiled patterns keep their own copy of the tables they are compiled for and
// take it again once told that the source changed: a locale reload replaces the tables, the
// English day-name option rewrites the short names.
#include "forms/date_text_patterns.h"

#include <gtest/gtest.h>

#include "dateformat/date_pattern.h"
#include "dateformat/default_patterns.h"
#include "dateformat/support/pattern_tables.h"
#include "locale/english_day_names.h"

namespace youbi {
namespace {

using testing::At;

// The tests change source_ in place and then look at patterns_ before or after SourceChanged,
// which takes no argument and reads the same object again.
class DateTextPatternsTest : public ::testing::Test {
  protected:
    // The fixture is built anew for each test, so an edited pattern or a replaced table never
    // reaches the next one.
    void SetUp() override {
        for (int n = 0; n < DateTextPatterns::kCount; ++n) {
            patterns_.SetPattern(n, kDefaultPatterns[n]);
        }
    }

    // Each default pattern compiled and written on its own, from the source as it is now.
    std::array<std::string, DateTextPatterns::kCount> EachOnItsOwn(DateTime value) const {
        // This reads source_ at the moment of the call, so after a reload it differs from
        // patterns_ until SourceChanged is called.
        std::array<std::string, DateTextPatterns::kCount> texts;
        for (int n = 0; n < DateTextPatterns::kCount; ++n) {
            texts[static_cast<std::size_t>(n)] =
                FormatDatePattern(source_, kDefaultPatterns[n], value);
        }
        return texts;
    }

    // Must stay declared before patterns_: members are built in this order, and patterns_ is
    // constructed from these tables.
    DateLocaleTables source_ = testing::JapaneseTables();
    DateTextPatterns patterns_{source_};
};

TEST_F(DateTextPatternsTest, GiveWhatEachPatternGivesOnItsOwn) {
    for (const DateTime value : {At(1980, 1, 1), At(2019, 4, 30), At(2024, 5, 26, 13, 5, 6)}) {
        EXPECT_EQ(patterns_.Texts(value), EachOnItsOwn(value));
    }
    // A written-out text as well, because the comparison above would still pass if both sides were
    // wrong in the same way.
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1))[3], "昭和55年1月1日(火曜日)");
}

// The same slot is edited twice, with a read between, so a text or compiled pattern kept from the
// first edit would show. The quotes mark literal text and are not written.
TEST_F(DateTextPatternsTest, FollowAnEditedPattern) {
    patterns_.SetPattern(2, "ddddd");
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1))[2], "1980/01/01");
    patterns_.SetPattern(2, "ddddd'!'");
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1))[2], "1980/01/01!");
}

// The cell takes the era's one-character name, the speech its full name and 年. For 1 January 1989
// both still count in Showa, hence 64.
TEST_F(DateTextPatternsTest, EraYearsOfTheYearGridAndTheirSpeech) {
    const DateTime showa55 = At(1980, 1, 1);
    EXPECT_EQ(WritePattern(patterns_.EraYearCell(), showa55), "昭55");
    EXPECT_EQ(WritePattern(patterns_.EraYearSpeech(), showa55), "昭和55年");
    EXPECT_EQ(WritePattern(patterns_.EraYearCell(), At(1989, 1, 1)), "昭64");
    EXPECT_EQ(WritePattern(patterns_.EraYearSpeech(), At(2020, 1, 1)), "令和2年");
}

TEST_F(DateTextPatternsTest, ALocaleReloadIsTakenOnceTheWindowIsTold) {
    // A copy by value, so the later calls of Texts cannot change what they are compared with.
    const auto japanese = patterns_.Texts(At(1980, 1, 1));
    EXPECT_EQ(japanese[2], "1980年1月1日");
    source_ = testing::EnglishTables();
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1)), japanese) << "the window's own copy holds";

    patterns_.SourceChanged();
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1)), EachOnItsOwn(At(1980, 1, 1)));
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1))[2], "Tuesday, January 1, 1980");
    // The era patterns are not among the numbered ones that Texts writes, so they need a check of
    // their own.
    EXPECT_EQ(WritePattern(patterns_.EraYearCell(), At(1980, 1, 1)),
              FormatDatePattern(source_, "ge", At(1980, 1, 1)))
        << "the year grid's patterns are compiled again too";
}

// No text is read between SourceChanged and SetPattern, so the edit itself has to meet the new
// tables. Compiled for the old copy, it would give 火曜日.
TEST_F(DateTextPatternsTest, AnEditWhileTheSourceChangedIsCompiledForTheNewTables) {
    source_ = testing::EnglishTables();
    patterns_.SourceChanged();
    patterns_.SetPattern(0, "dddd");
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1))[0], "Tuesday");
}

TEST_F(DateTextPatternsTest, FollowTheEnglishDayNames) {
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1))[0], "1980/01/01(火)");
    // Only the short day names in source_ change, so the date around the weekday stays the same.
    // Without the SourceChanged that follows, patterns_ would go on writing 火.
    UseEnglishShortDayNames(source_);
    patterns_.SourceChanged();
    EXPECT_EQ(patterns_.Texts(At(1980, 1, 1))[0], "1980/01/01(Tue)");
}

}  // namespace
}  // namespace youbi
