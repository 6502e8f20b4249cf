// The era list read from ICU, and era dates read back against ICU's own Japanese calendar
// formatting, day by day.
#include <gtest/gtest.h>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>
#include <string>
#include <vector>

#include "calendar/date_text.h"
#include "locale/japanese_eras.h"

namespace youbi {
namespace {

// An ICU build without the Japanese calendar yields an empty era list. Skipping in SetUp keeps the
// test bodies from running, so that build reports skips instead of failures.
class JapaneseErasIcu : public ::testing::Test {
  protected:
    void SetUp() override {
        if (JapaneseEras().Eras().empty()) {
            GTEST_SKIP() << "ICU has no Japanese calendar here";
        }
    }
};

// Returns a pointer into the era list, not a copy, so the list must outlive the call. An unlisted
// name gives null, which callers have to check before use.
const NamedEra* Named(std::string_view name) {
    for (const NamedEra& era : JapaneseEras().Eras()) {
        if (era.name == name) {
            return &era;
        }
    }
    return nullptr;
}

TEST_F(JapaneseErasIcu, TheModernErasCarryTheirInitialsAndFirstYears) {
    struct Row {
        const char* name;
        const char* initial;
        int firstYear;
    };
    // The five modern eras are joined by two older ones whose initial must be empty, not merely
    // different.
    for (const Row& row : {Row{"明治", "M", 1868}, Row{"大正", "T", 1912}, Row{"昭和", "S", 1926},
                           Row{"平成", "H", 1989}, Row{"令和", "R", 2019}, Row{"慶応", "", 1865},
                           Row{"大化", "", 645}}) {
        SCOPED_TRACE(row.name);
        const NamedEra* era = Named(row.name);
        // Stops the test before a missing era is dereferenced, which also leaves the remaining
        // rows unchecked.
        ASSERT_NE(era, nullptr);
        EXPECT_EQ(era->initial, row.initial);
        EXPECT_EQ(era->firstYear, row.firstYear);
    }
}

// Joining the initials checks two things at once: eras without one add nothing, and the list must
// run from oldest to newest to spell this order.
TEST_F(JapaneseErasIcu, OnlyTheModernErasHaveLatinInitials) {
    std::string initials;
    for (const NamedEra& era : JapaneseEras().Eras()) {
        initials += era.initial;
    }
    EXPECT_EQ(initials, "MTSHR");
}

TEST_F(JapaneseErasIcu, TheDatesOfTheIssueRead) {
    struct Row {
        const char* text;
        int year, month, day;
    };
    // An era year counts from 1 in the era's first year, so 令和6年 is 2019 + 6 - 1 = 2024, and 元年 is
    // year 1. The row 平成32年 gives 1989 + 31 = 2020, so a year past the era's end is still read.
    for (const Row& row :
         {Row{"令和6年5月6日", 2024, 5, 6}, Row{"令和元年5月1日", 2019, 5, 1},
          Row{"R6.5.6", 2024, 5, 6}, Row{"R06/05/06", 2024, 5, 6}, Row{"H1.1.8", 1989, 1, 8},
          Row{"S64.1.7", 1989, 1, 7}, Row{"平成31年4月30日", 2019, 4, 30},
          Row{"平成32年1月1日", 2020, 1, 1}, Row{"M45.7.29", 1912, 7, 29},
          Row{"T15.12.24", 1926, 12, 24}, Row{"天平感宝元年5月1日", 749, 5, 1}}) {
        SCOPED_TRACE(row.text);
        CivilDate date{};
        DateTextProblem problem;
        ASSERT_TRUE(ParseDateText(row.text, JapaneseEras(), date, problem))
            << JapaneseProblemText(problem);
        EXPECT_EQ(date.year, row.year);
        EXPECT_EQ(date.month, row.month);
        EXPECT_EQ(date.day, row.day);
    }
}

// ICU writes every day from the start of Meiji to 2039 in the era calendar, with the long
// era name and with the narrow one (M, T, S, H, R); both read back as that day.
TEST_F(JapaneseErasIcu, EveryDayThatIcuWritesReadsBack) {
    // One status serves all three constructions. ICU calls do nothing when handed a failed status,
    // so the single check below covers them all and must come before the calendar is dereferenced.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::createFromName("ja_JP@calendar=japanese");
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(*icu::TimeZone::getGMT(), locale, status));
    icu::SimpleDateFormat longForm(icu::UnicodeString(u"Gy年M月d日"), locale, status);
    icu::SimpleDateFormat narrowForm(icu::UnicodeString(u"GGGGGy.M.d"), locale, status);
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    // Each formatter takes its own copy of the GMT calendar. In another zone, midnight GMT could
    // be written as the neighbouring day.
    longForm.setCalendar(*calendar);
    narrowForm.setCalendar(*calendar);

    const DateTime first = MakeDate(1868, 10, 23);
    const DateTime last = MakeDate(2039, 12, 31);
    constexpr double kMillisecondsPerDay = 86'400'000.0;
    constexpr double kUnixEpochSerial = 25'569.0;  // 1970-01-01
    for (DateTime day = first; day <= last; day += 1) {
        const CivilDate civil = SplitDate(day);
        // Day serials become the milliseconds since 1970 that ICU expects: serial 25570 is one day
        // past the epoch, or 86,400,000 ms.
        const double when = (day - kUnixEpochSerial) * kMillisecondsPerDay;
        for (icu::SimpleDateFormat* format : {&longForm, &narrowForm}) {
            icu::UnicodeString written;
            format->format(when, written);
            std::string text;
            written.toUTF8String(text);
            CivilDate read{};
            DateTextProblem problem;
            // The fatal assertions end the test at the first bad day, so one broken era does not
            // report thousands of days.
            ASSERT_TRUE(ParseDateText(text, JapaneseEras(), read, problem))
                << text << ": " << JapaneseProblemText(problem);
            ASSERT_EQ(read.year, civil.year) << text;
            ASSERT_EQ(read.month, civil.month) << text;
            ASSERT_EQ(read.day, civil.day) << text;
        }
    }
}

}  // namespace
}  // namespace youbi
