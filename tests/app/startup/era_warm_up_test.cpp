/*
 * Counts the calls that WarmUpEraTable makes on a calendar placed in the shared date locale: one
 * for an era year, none for an era name. The tables must compare equal before and after it, and a
 * locale with no calendar must stay that way.
 */
#include "app/startup/era_warm_up.h"

#include <gtest/gtest.h>

#include <memory>

#include "locale/date_locale.h"

namespace youbi {
namespace {

class CountingEraCalendar final : public EraCalendar {
  public:
    bool EraName(int, int, int, std::string&) const override {
        ++names;
        return false;
    }
    bool EraYear(int, int, int, int& out) const override {
        ++years;
        out = 12;
        return true;
    }
    mutable int names = 0;
    mutable int years = 0;
};

class EraWarmUp : public ::testing::Test {
  protected:
    // The tables belong to the whole process, so a calendar left in them would still be there for
    // the next test.
    void TearDown() override { DateLocale() = DateLocaleTables(); }
};

TEST_F(EraWarmUp, AsksTheLocalesEraCalendarOnceAndLeavesTheTablesAsTheyAre) {
    auto calendar = std::make_shared<CountingEraCalendar>();
    DateLocale().Era = calendar;
    DateLocale().ShortWeekdayNames[3] = "火";
    const DateLocaleTables before = DateLocale();

    WarmUpEraTable();

    EXPECT_EQ(calendar->years, 1);
    EXPECT_EQ(calendar->names, 0);
    EXPECT_TRUE(DateLocale() == before);
}

TEST_F(EraWarmUp, ALocaleWithoutAnEraCalendarIsLeftAlone) {
    DateLocale().Era = nullptr;
    WarmUpEraTable();
    EXPECT_EQ(DateLocale().Era, nullptr);
}

}  // namespace
}  // namespace youbi
