// The Japanese tables pinned for a test of the windows' behaviour, and dates written as the
// calendar writes them; no toolkit.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "calendar/date_time.h"
#include "calendar/month_grid.h"
#include "dateformat/locale_tables.h"
#include "locale/date_locale.h"

namespace youbi::testing {

// Loads the Japanese tables into the process-wide locale; false when the locale data lacks
// them.
inline bool PinJapaneseLocale() {
    DateLocale() = LoadDateLocaleFor("ja_JP");
    return DateLocale().ShortWeekdayNames[1] == "日" && DateLocale().Era != nullptr;
}

inline DateTime At(int year, int month, int day, double fractionOfDay = 0.0) {
    return MakeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                    static_cast<std::uint16_t>(day)) +
           fractionOfDay;
}

// A calendar cell's day as the month grid model gives it.
inline CalendarDay DayOf(int year, int month, int day, bool neighbouring = false) {
    CalendarDay cell;
    cell.date = {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                 static_cast<std::uint16_t>(day)};
    cell.serial = static_cast<std::int32_t>(At(year, month, day));
    cell.inShownMonth = !neighbouring;
    return cell;
}

// Pins the Japanese locale for every test and restores nothing: each test loads it afresh.
class JapaneseLocaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!PinJapaneseLocale()) {
            GTEST_SKIP() << "the locale data has no Japanese day names or era calendar here";
        }
    }
};

}  // namespace youbi::testing
