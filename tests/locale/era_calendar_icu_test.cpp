// The era calendars read from ICU into era tables: the Japanese era boundaries, the ROC
// years counted both ways from 1912, and a day-by-day comparison with ICU's own calendars.
#include <gtest/gtest.h>

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/ures.h>

#include <cctype>
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "locale/internal/era_calendar_icu.h"
#include "locale/support/era_search_icu.h"

namespace youbi {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

// One civil (Gregorian) date and the answer expected for it. name becomes part of the test's name,
// so it has to be unique within its suite and hold just letters, digits and underscores, as
// googletest demands.
struct EraRow {
    const char* name;
    const char* icuLocale;
    int year, month, day;
    const char* expectedName;
    int expectedYear;
};

// Without this, googletest would number the rows, and a failure would show "/7" instead of the
// boundary it concerns.
std::string RowName(const ::testing::TestParamInfo<EraRow>& info) {
    return info.param.name;
}

// Null when ICU has no data for the locale: it would quietly answer with another locale's
// names.
std::shared_ptr<const EraTableCalendar> CalendarOrSkip(const char* icuLocale) {
    UErrorCode status = U_ZERO_ERROR;
    // getBaseName drops the keywords, so "ja_JP@calendar=japanese" opens the bundle "ja_JP";
    // bundles are named by language, script and region alone.
    UResourceBundle* bundle = ures_open(nullptr, icu::Locale(icuLocale).getBaseName(), &status);
    ures_close(bundle);
    // Falling back to the default locale is a warning, and U_FAILURE is true for errors alone, so
    // the warning has to be compared by itself. A fallback from "ja_JP" to "ja" gives a different
    // warning and is accepted.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) {
        return nullptr;
    }
    return CreateIcuEraCalendar(icuLocale);
}

// Days since 1970-01-01 in the proleptic Gregorian calendar, the unit of EraSpan::firstDay:
// 1970-01-01 is 0, 1969-12-31 is -1 and 0001-01-01 is -719162.
std::int32_t DayNumber(int y, unsigned m, unsigned d) {
    return static_cast<std::int32_t>(
        sys_days{std::chrono::year{y} / m / d}.time_since_epoch().count());
}

// Era years change on 1 January, not on the era's anniversary, and the rows pin both kinds of
// change: Showa 1 lasts from 1926-12-25 to 1926-12-31, and 1927-01-01 is already Showa 2.
class EraAtDate : public ::testing::TestWithParam<EraRow> {};

TEST_P(EraAtDate, NameAndYear) {
    const EraRow& row = GetParam();
    const auto calendar = CalendarOrSkip(row.icuLocale);
    if (calendar == nullptr) {
        GTEST_SKIP() << "ICU cannot open " << row.icuLocale;
    }
    std::string name;
    int year = 0;
    // Both calls are asserted because a refused date leaves the outputs as they were; comparing
    // them afterwards would report a wrong name or year instead of the refusal.
    ASSERT_TRUE(calendar->EraName(row.year, row.month, row.day, name));
    ASSERT_TRUE(calendar->EraYear(row.year, row.month, row.day, year));
    EXPECT_EQ(name, row.expectedName);
    EXPECT_EQ(year, row.expectedYear);
}

// The era names are ICU's abbreviated names; a row whose name says IcuText depends on them.
INSTANTIATE_TEST_SUITE_P(
    Japanese, EraAtDate,
    ::testing::Values(
        EraRow{"LastDayOfKeio_IcuText", "ja_JP@calendar=japanese", 1868, 9, 7, "慶応", 4},
        EraRow{"FirstDayOfMeiji_IcuText", "ja_JP@calendar=japanese", 1868, 9, 8, "明治", 1},
        EraRow{"MeijiSecondYearStartsOnNewYear", "ja_JP@calendar=japanese", 1869, 1, 1, "明治", 2},
        EraRow{"LastDayOfMeiji_IcuText", "ja_JP@calendar=japanese", 1912, 7, 29, "明治", 45},
        EraRow{"FirstDayOfTaisho_IcuText", "ja_JP@calendar=japanese", 1912, 7, 30, "大正", 1},
        EraRow{"LastDayOfTaisho_IcuText", "ja_JP@calendar=japanese", 1926, 12, 24, "大正", 15},
        EraRow{"FirstDayOfShowa_IcuText", "ja_JP@calendar=japanese", 1926, 12, 25, "昭和", 1},
        EraRow{"ShowaSecondYearAfterOneWeek", "ja_JP@calendar=japanese", 1927, 1, 1, "昭和", 2},
        EraRow{"FirstDayOfTheGrid_IcuText", "ja_JP@calendar=japanese", 1980, 1, 1, "昭和", 55},
        EraRow{"LastDayOfShowa_IcuText", "ja_JP@calendar=japanese", 1989, 1, 7, "昭和", 64},
        EraRow{"FirstDayOfHeisei_IcuText", "ja_JP@calendar=japanese", 1989, 1, 8, "平成", 1},
        EraRow{"LastDayOfHeisei_IcuText", "ja_JP@calendar=japanese", 2019, 4, 30, "平成", 31},
        EraRow{"FirstDayOfReiwa_IcuText", "ja_JP@calendar=japanese", 2019, 5, 1, "令和", 1},
        EraRow{"LastDayOfTheGrid_IcuText", "ja_JP@calendar=japanese", 2039, 12, 31, "令和", 21},
        EraRow{"LastDayOfTheRange", "ja_JP@calendar=japanese", 9999, 12, 31, "令和", 7981},
        EraRow{"EnglishNames_IcuText", "en_US@calendar=japanese", 1989, 1, 8, "Heisei", 1}),
    RowName);

// Counts that run differently from the Japanese ones. Before 1912 the ROC year is 1912 minus the
// civil year, so 1911 gives 1, 1910 gives 2 and year 1 gives 1911; from 1912 on it is the civil
// year minus 1911, so 1980 gives 69. The Buddhist year is the civil year plus 543, so 1980 gives
// 2523.
INSTANTIATE_TEST_SUITE_P(
    Others, EraAtDate,
    ::testing::Values(
        EraRow{"RocFirstYear_IcuText", "zh_TW@calendar=roc", 1912, 1, 1, "民國", 1},
        EraRow{"RocYearBeforeTheRepublicCountsBack_IcuText", "zh_TW@calendar=roc", 1911, 12, 31,
               "民國前", 1},
        EraRow{"RocSecondYearBefore_IcuText", "zh_TW@calendar=roc", 1910, 6, 1, "民國前", 2},
        EraRow{"RocFirstDayOfTheRange_IcuText", "zh_TW@calendar=roc", 1, 1, 1, "民國前", 1911},
        EraRow{"RocFirstDayOfTheGrid_IcuText", "zh_TW@calendar=roc", 1980, 1, 1, "民國", 69},
        EraRow{"GregorianJapanese_IcuText", "ja_JP@calendar=gregorian", 1980, 1, 1, "西暦", 1980},
        EraRow{"GregorianEnglish_IcuText", "en_US@calendar=gregorian", 1980, 1, 1, "AD", 1980},
        EraRow{"GregorianFirstDay_IcuText", "en_US@calendar=gregorian", 1, 1, 1, "AD", 1},
        EraRow{"Buddhist_IcuText", "th_TH@calendar=buddhist", 1980, 1, 1, "พ.ศ.", 2523}),
    RowName);

// A refusal must return false from both methods and leave both outputs alone. The dates fail for
// different reasons: outside the years 1 to 9999, not on the calendar at all, or, for 644, a count
// that would be 0 because 645 is year 1 of the first era.
TEST(EraAtDate, DatesThatCannotBeRenderedGiveFalse) {
    const auto calendar = CalendarOrSkip("ja_JP@calendar=japanese");
    if (calendar == nullptr) {
        GTEST_SKIP() << "ICU has no Japanese calendar";
    }
    struct Date {
        const char* why;
        int year, month, day;
    };
    for (const Date& date : {Date{"before the first era (Taika, 645)", 644, 12, 31},
                             Date{"year zero", 0, 1, 1}, Date{"after the range", 10000, 1, 1},
                             Date{"month thirteen", 1980, 13, 1}, Date{"month zero", 1980, 0, 1},
                             Date{"February 30", 1980, 2, 30}, Date{"day zero", 1980, 1, 0}}) {
        // Values that no real answer could produce, so that any write to an output shows up even
        // if it is an empty string or a zero.
        std::string name = "untouched";
        int year = -7;
        EXPECT_FALSE(calendar->EraName(date.year, date.month, date.day, name)) << date.why;
        EXPECT_FALSE(calendar->EraYear(date.year, date.month, date.day, year)) << date.why;
        EXPECT_EQ(name, "untouched") << date.why;
        EXPECT_EQ(year, -7) << date.why;
    }
}

// Name and year are answered independently: an empty name makes EraName refuse while EraYear goes
// on counting. The span has year 1 in civil year 1 and a step of 1, so 1980 comes out as 1980.
TEST(EraTable, AnEraWithoutANameStillHasYears) {
    const EraTableCalendar calendar({{DayNumber(1, 1, 1), 1, 1, 1, ""}});
    std::string name;
    int year = 0;
    EXPECT_FALSE(calendar.EraName(1980, 1, 1, name));
    ASSERT_TRUE(calendar.EraYear(1980, 1, 1, year));
    EXPECT_EQ(year, 1980);
}

// The table does not stretch its first span backwards. Where an era does reach back before its
// stated first day, as in ANewEraInTheDataCountsFromOneOnItsFirstDay, that comes from the spans
// EraSpansFromRules builds, not from the lookup.
TEST(EraTable, DatesBeforeTheFirstSpanCannotBeRendered) {
    // One era from 1912-01-01, counting up from 1.
    const EraTableCalendar calendar({{DayNumber(1912, 1, 1), 1912, 1, 1, "民國"}});
    int year = 0;
    EXPECT_FALSE(calendar.EraYear(1911, 12, 31, year));
    ASSERT_TRUE(calendar.EraYear(1912, 1, 1, year));
    EXPECT_EQ(year, 1);
}

// ICU as the reference: the era and year fields of its calendar, the era name as its
// formatter writes "G".
class IcuReference {
  public:
    // Leaves calendar_ null when ICU cannot build either object, which is what Ok() reports. With
    // prolepticGregorian set, the calendar uses Gregorian rules for every date instead of Julian
    // ones before October 1582.
    IcuReference(const char* icuLocale, bool prolepticGregorian) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale(icuLocale);
        calendar_.reset(icu::Calendar::createInstance(*icu::TimeZone::getGMT(), locale, status));
        format_ = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(u"G"), locale, status);
        // One check covers both creations, since ICU functions do nothing when handed a status
        // that already holds an error.
        if (U_FAILURE(status)) {
            calendar_.reset();
            return;
        }
        if (prolepticGregorian) {
            // Moving the switch from Julian to Gregorian to the earliest time leaves no Julian
            // dates. The cast holds because ICU derives its Japanese, ROC and Buddhist calendars
            // from GregorianCalendar; for a calendar that is not, such as the Chinese one, it
            // would throw std::bad_cast.
            dynamic_cast<icu::GregorianCalendar&>(*calendar_)
                .setGregorianChange(static_cast<double>(std::numeric_limits<std::int64_t>::min()),
                                    status);
        }
        // setCalendar clones its argument, so this has to follow setGregorianChange. Done earlier,
        // the formatter would keep the Julian switch and could name a different era from the one
        // whose year calendar_ reports. It also gives the formatter the GMT zone.
        format_->setCalendar(*calendar_);
    }

    // To be checked before At, which uses both pointers without testing them.
    bool Ok() const { return calendar_ != nullptr; }

    // Gives ICU's era name and year within the era for midnight GMT of the date. Calendar and
    // formatter both run on GMT, so the machine's time zone cannot move the instant to a
    // neighbouring day.
    void At(year_month_day date, std::string& name, int& year) {
        UErrorCode status = U_ZERO_ERROR;
        // ICU takes time as a double counting milliseconds from 1970-01-01, so 1970-01-02 becomes
        // 86,400,000.
        const double time = sys_days{date}.time_since_epoch().count() * 86'400'000.0;
        calendar_->setTime(time, status);
        year = calendar_->get(UCAL_YEAR, status);
        icu::UnicodeString text;
        format_->format(time, text);
        // toUTF8String appends, so a name left over from an earlier call would otherwise stay in
        // front of the new one.
        name.clear();
        text.toUTF8String(name);
    }

  private:
    // Null means that construction failed.
    std::unique_ptr<icu::Calendar> calendar_;
    // Works on its own clone of the calendar, so setting the time on calendar_ does not affect it.
    std::unique_ptr<icu::SimpleDateFormat> format_;
};

// Compares table and ICU on every step-th day from first, up to and including last. Skipping
// returns from this function alone, so a test should call it as its last statement. With a step
// above 1, last itself may be passed over.
void SweepAgainstIcu(const char* icuLocale, year_month_day first, year_month_day last, int step,
                     bool proleptic) {
    const auto calendar = CalendarOrSkip(icuLocale);
    IcuReference icu(icuLocale, proleptic);
    if (calendar == nullptr || !icu.Ok()) {
        GTEST_SKIP() << "ICU cannot open " << icuLocale;
    }
    int mismatches = 0;
    // Stopping at five mismatches keeps a table that is wrong throughout from printing a failure
    // for each of thousands of days.
    for (sys_days day = sys_days{first}; day <= sys_days{last} && mismatches < 5;
         day += std::chrono::days{step}) {
        const year_month_day date{day};
        const int y = static_cast<int>(date.year());
        const int m = static_cast<int>(static_cast<unsigned>(date.month()));
        const int d = static_cast<int>(static_cast<unsigned>(date.day()));
        std::string expectedName;
        int expectedYear = 0;
        icu.At(date, expectedName, expectedYear);
        std::string name;
        int year = 0;
        const bool named = calendar->EraName(y, m, d, name);
        const bool counted = calendar->EraYear(y, m, d, year);
        // ICU goes on counting down before its first era: with 645 as year 1, it gives 0 for 644
        // and -1 for 643. The table has to refuse such dates, so there is no name or year left to
        // compare.
        if (expectedYear < 1) {
            if (named || counted) {
                ++mismatches;
                ADD_FAILURE() << y << "-" << m << "-" << d << ": ICU year " << expectedYear
                              << " should not be rendered";
            }
            continue;
        }
        // The flags are part of the test because a refusal leaves name empty and year 0, which
        // should count as a mismatch in its own right.
        if (!named || !counted || name != expectedName || year != expectedYear) {
            ++mismatches;
            ADD_FAILURE() << y << "-" << m << "-" << d << ": table " << name << " " << year
                          << ", ICU " << expectedName << " " << expectedYear;
        }
    }
}

// The table built from era rules as ICU's data writes them, including shapes that today's
// data does not have: a new era, a tentative one, eras out of order.
struct Expect {
    int year, month, day;
    const char* name;  // nullptr: no name
    int eraYear;       // 0: cannot be rendered
};

// Builds a table from the spans and checks name and year separately for each date, since an era
// may have years but no name. Empty spans mean that the rules were rejected, so the function stops
// there.
void ExpectEras(const std::vector<EraSpan>& spans, std::initializer_list<Expect> expectations) {
    ASSERT_FALSE(spans.empty());
    const EraTableCalendar calendar(spans);
    for (const Expect& e : expectations) {
        // The checks below sit on the same lines for all dates; the trace adds the date to a
        // failure.
        SCOPED_TRACE(std::to_string(e.year) + "-" + std::to_string(e.month) + "-" +
                     std::to_string(e.day));
        std::string name;
        int year = 0;
        EXPECT_EQ(calendar.EraName(e.year, e.month, e.day, name), e.name != nullptr);
        if (e.name != nullptr) {
            EXPECT_EQ(name, e.name);
        }
        EXPECT_EQ(calendar.EraYear(e.year, e.month, e.day, year), e.eraYear != 0);
        // Holds for refused dates too: the expected value is then 0, and year still has the 0 it
        // started with unless EraYear wrote to it.
        EXPECT_EQ(year, e.eraYear);
    }
}

// A rule whose date is the era's first day, with years counting up from 1. index is the era's
// number, which sets its place in the order and its entry in the list of names.
EraRule Starts(int index, int y, int m, int d, bool tentative = false) {
    return EraRule{index, {y, m, d}, false, tentative};
}

// A rule whose date is the era's last day, with years counting backwards from it: Ends(0, 1911,
// 12, 31) gives year 1 in 1911 and year 2 in 1910.
EraRule Ends(int index, int y, int m, int d) {
    return EraRule{index, {y, m, d}, true, false};
}

// The year is the civil year minus the starting year plus 1: 2030 - 1989 + 1 = 42 on the last day
// of the first era, then 1 again the next day. For 1988 the same sum gives 0, so neither name nor
// year is given.
TEST(EraRules, ANewEraInTheDataCountsFromOneOnItsFirstDay) {
    ExpectEras(
        EraSpansFromRules({Starts(0, 1989, 1, 8), Starts(1, 2030, 7, 1)}, {"甲", "乙"}, false),
        // Before the first era its count goes on: year 1 in its own year, nothing before, as
        // in ICU's Japanese calendar before 645.
        {{1988, 12, 31, nullptr, 0},
         {1989, 1, 7, "甲", 1},
         {1989, 1, 8, "甲", 1},
         {2030, 6, 30, "甲", 42},
         {2030, 7, 1, "乙", 1},
         {2031, 1, 1, "乙", 2},
         {9999, 12, 31, "乙", 7970}});
}

// The last argument says whether tentative eras count. Without them, era 2 is dropped as well
// although it is not tentative itself, and era 0 runs on: 2055 - 2000 + 1 = 56. With them, all
// three apply, and eras 1 and 2, having no entry in the shorter name list, keep their years but
// have no name.
TEST(EraRules, ATentativeEraAndThoseAfterItCountOnlyWhenAsked) {
    const std::vector<EraRule> rules = {Starts(0, 2000, 1, 1), Starts(1, 2040, 1, 1, true),
                                        Starts(2, 2050, 1, 1)};
    ExpectEras(EraSpansFromRules(rules, {"甲", "乙", "丙"}, false),
               {{2045, 1, 1, "甲", 46}, {2055, 1, 1, "甲", 56}});
    ExpectEras(EraSpansFromRules(rules, {"甲"}, true),
               {{2039, 12, 31, "甲", 40}, {2045, 1, 1, nullptr, 6}, {2055, 1, 1, nullptr, 6}});
}

// The rules arrive with era 1 first, yet "明" still belongs to era 0, because names are matched by
// index and not by position in the list. 1912 - 1868 + 1 = 45 is the last year of era 0.
TEST(EraRules, TheOrderOfTheNumbersCountsNotTheOrderGiven) {
    ExpectEras(
        EraSpansFromRules({Starts(1, 1912, 7, 30), Starts(0, 1868, 9, 8)}, {"明", "大"}, false),
        {{1912, 7, 29, "明", 45}, {1912, 7, 30, "大", 1}});
}

// The backward count needs no year 0: 1911 is year 1 of the first era, 1912 is year 1 of the
// second, and civil year 1 is 1911 - 1 + 1 = 1911.
TEST(EraRules, AFirstEraCountedBackEndsTheDayBeforeTheNextBegins) {
    ExpectEras(
        EraSpansFromRules({Ends(0, 1911, 12, 31), Starts(1, 1912, 1, 1)}, {"前", "後"}, false),
        {{1, 1, 1, "前", 1911}, {1911, 12, 31, "前", 1}, {1912, 1, 1, "後", 1}});
}

// Era 0 ends on the last day of year 0, the day before the table's range begins, so it gets no
// span. The remaining span still takes the name at index 1, "AD", even though it is now the first
// in the list.
TEST(EraRules, ErasOverBeforeTheFirstDayLeaveNoSpan) {
    const std::vector<EraSpan> spans =
        EraSpansFromRules({Ends(0, 0, 12, 31), Starts(1, 1, 1, 1)}, {"BC", "AD"}, false);
    ASSERT_EQ(spans.size(), 1u);
    ExpectEras(spans, {{1, 1, 1, "AD", 1}, {1980, 1, 1, "AD", 1980}});
}

// One bad rule rejects the whole set, and the caller sees an empty list instead of a partial
// table. In the last case 1911-12-31 would belong to no era. The empty name list is not the cause,
// since eras without names are accepted elsewhere.
TEST(EraRules, RulesThatDoNotFollowOneAnotherGiveNoTable) {
    struct Case {
        const char* why;
        std::vector<EraRule> rules;
    };
    for (const Case& c :
         {Case{"second before the first", {Starts(0, 2000, 1, 1), Starts(1, 1990, 1, 1)}},
          Case{"two on one day", {Starts(0, 2000, 1, 1), Starts(1, 2000, 1, 1)}},
          Case{"counted back but not first", {Starts(0, 1900, 1, 1), Ends(1, 1950, 1, 1)}},
          Case{"counted back with a gap", {Ends(0, 1911, 12, 30), Starts(1, 1912, 1, 1)}}}) {
        EXPECT_TRUE(EraSpansFromRules(c.rules, {}, false).empty()) << c.why;
    }
}

// The era rules name each era's first day directly; halving trusts nothing but the era
// field. They must agree on every boundary, and the rules must not give up on the
// calendars the program uses (the table would then quietly fall back to halving).
struct SearchRow {
    const char* name;
    const char* icuLocale;
    // When false, an empty answer from the rules passes; a non-empty one still has to match.
    bool rulesMustAnswer;
};

class EraSearches : public ::testing::TestWithParam<SearchRow> {};

// Both searches return the day numbers on which eras begin, in order, so comparing the vectors
// checks the number of eras as well as each boundary.
TEST_P(EraSearches, RulesFindTheBoundariesThatHalvingFinds) {
    const SearchRow& row = GetParam();
    if (CalendarOrSkip(row.icuLocale) == nullptr) {
        GTEST_SKIP() << "ICU cannot open " << row.icuLocale;
    }
    const std::vector<std::int32_t> halving = IcuEraStarts(row.icuLocale, EraSearch::Halving);
    const std::vector<std::int32_t> rules = IcuEraStarts(row.icuLocale, EraSearch::EraRules);
    ASSERT_FALSE(halving.empty());
    // The list opens with the first day of the range, whatever era is in force there, and not with
    // that era's historical start: for the Japanese calendar it is 0001-01-01, not a day in 645.
    EXPECT_EQ(halving.front(), DayNumber(1, 1, 1));
    // An empty list is how the rules give up. Where they must answer, it goes on to the comparison
    // and fails there, since halving is known not to be empty.
    if (rules.empty() && !row.rulesMustAnswer) {
        return;
    }
    EXPECT_EQ(rules, halving);
}

// The first five calendars must be answered by the rules.
INSTANTIATE_TEST_SUITE_P(
    Calendars, EraSearches,
    ::testing::Values(SearchRow{"JapaneseHasMoreThanTwoHundredEras", "ja_JP@calendar=japanese",
                                true},
                      SearchRow{"RocChangesOnceIn1912", "zh_TW@calendar=roc", true},
                      SearchRow{"BuddhistHasOneEra", "th_TH@calendar=buddhist", true},
                      SearchRow{"GregorianIsAllAnnoDomini", "ja_JP@calendar=gregorian", true},
                      SearchRow{"JapaneseNamedInEnglish", "en_US@calendar=japanese", true},
                      // Lunisolar cycles start on a new moon; the rules may answer or give up, but
                      // never differ.
                      SearchRow{"ChineseCyclesOfSixtyYears", "zh_CN@calendar=chinese", false},
                      SearchRow{"DangiCyclesOfSixtyYears", "ko_KR@calendar=dangi", false}),
    [](const ::testing::TestParamInfo<SearchRow>& info) { return info.param.name; });

using std::chrono::year;

// The table read from ICU's data against the one found by asking ICU's calendar: the same
// eras, first days, era years, directions and names, for every calendar the program uses.
class DataTableAgainstSearch : public ::testing::TestWithParam<const char*> {};

TEST_P(DataTableAgainstSearch, GivesTheSameEras) {
    const char* icuLocale = GetParam();
    const auto read = CalendarOrSkip(icuLocale);
    const auto searched = SearchIcuEraCalendar(icuLocale);
    if (read == nullptr || searched == nullptr) {
        GTEST_SKIP() << "ICU cannot open " << icuLocale;
    }
    const std::vector<EraSpan>& ours = read->Spans();
    const std::vector<EraSpan>& reference = searched->Spans();
    // Has to stop the test on a difference, because the loop indexes reference by the size of
    // ours.
    ASSERT_EQ(ours.size(), reference.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
        // Each field is checked without stopping, so one run shows everything that differs in an
        // era.
        EXPECT_EQ(ours[i].firstDay, reference[i].firstDay) << "era " << i;
        EXPECT_EQ(ours[i].firstCivilYear, reference[i].firstCivilYear) << "era " << i;
        EXPECT_EQ(ours[i].eraYearAtStart, reference[i].eraYearAtStart) << "era " << i;
        EXPECT_EQ(ours[i].yearStep, reference[i].yearStep) << "era " << i;
        EXPECT_EQ(ours[i].name, reference[i].name) << "era " << i;
    }
}

// These locales also serve ReadOnTheFirstQuestionAnswersTheSame further down: googletest pairs
// tests with parameters when it starts, not in the order they are written.
INSTANTIATE_TEST_SUITE_P(Calendars, DataTableAgainstSearch,
                         ::testing::Values("ja_JP@calendar=japanese", "en_US@calendar=japanese",
                                           "de_DE@calendar=japanese", "zh_TW@calendar=roc",
                                           "en_US@calendar=roc", "th_TH@calendar=buddhist",
                                           "ja_JP@calendar=gregorian", "en_US@calendar=gregorian",
                                           "zh_CN@calendar=gregorian", "ko_KR@calendar=gregorian",
                                           "sr_Latn_RS@calendar=gregorian"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 // Test names may not contain "@", "=" or "-", so
                                 // "ja_JP@calendar=japanese" becomes "ja_JP_calendar_japanese".
                                 // The cast is needed because isalnum is undefined for negative
                                 // char values.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// The calendar read on its first question answers as the one read at once, day by day over
// the years the program shows and at every era boundary of the whole range.
TEST_P(DataTableAgainstSearch, ReadOnTheFirstQuestionAnswersTheSame) {
    const char* icuLocale = GetParam();
    const auto eager = CalendarOrSkip(icuLocale);
    if (eager == nullptr) {
        GTEST_SKIP() << "ICU cannot open " << icuLocale;
    }
    const auto lazy = CreateLazyIcuEraCalendar(icuLocale);
    // Creating the lazy calendar yields an object before any era is looked up; the questions below
    // are what make it read.
    ASSERT_NE(lazy, nullptr);
    std::vector<year_month_day> days;
    for (sys_days day = sys_days{year{1980} / 1 / 1}; day <= sys_days{year{2039} / 12 / 31};
         day += std::chrono::days{1}) {
        days.emplace_back(day);
    }
    // The first day of each era and the day before it catch a boundary that is off by one. For a
    // span that starts on 0001-01-01 the day before lies in year 0, where both calendars have to
    // give the same refusal.
    for (const EraSpan& span : eager->Spans()) {
        const sys_days first{std::chrono::days{span.firstDay}};
        days.emplace_back(first);
        days.emplace_back(first - std::chrono::days{1});
    }
    int mismatches = 0;
    for (const year_month_day& date : days) {
        const int y = static_cast<int>(date.year());
        const int m = static_cast<int>(static_cast<unsigned>(date.month()));
        const int d = static_cast<int>(static_cast<unsigned>(date.day()));
        // Both sides start from the same marks, so two refusals compare equal, and a refusal that
        // still writes to its output on one side shows as a difference.
        std::string eagerName = "-";
        std::string lazyName = "-";
        int eagerYear = -1;
        int lazyYear = -1;
        const bool eagerNamed = eager->EraName(y, m, d, eagerName);
        const bool lazyNamed = lazy->EraName(y, m, d, lazyName);
        const bool eagerCounted = eager->EraYear(y, m, d, eagerYear);
        const bool lazyCounted = lazy->EraYear(y, m, d, lazyYear);
        if (eagerNamed != lazyNamed || eagerCounted != lazyCounted || eagerName != lazyName ||
            eagerYear != lazyYear) {
            ADD_FAILURE() << y << "-" << m << "-" << d << ": at once " << eagerName << " "
                          << eagerYear << ", on first question " << lazyName << " " << lazyYear;
            if (++mismatches == 5) {
                break;
            }
        }
    }
}

// An unknown calendar does not show at creation, which still returns an object. It shows in the
// answers, which are refused with the outputs untouched, just as for a date that cannot be
// rendered.
TEST(LazyEraCalendar, ACalendarWithoutErasAnswersFalse) {
    const auto calendar = CreateLazyIcuEraCalendar("en_US@calendar=nosuchcalendar");
    ASSERT_NE(calendar, nullptr);
    std::string name = "untouched";
    int year = -7;
    EXPECT_FALSE(calendar->EraName(1980, 1, 1, name));
    EXPECT_FALSE(calendar->EraYear(1980, 1, 1, year));
    EXPECT_EQ(name, "untouched");
    EXPECT_EQ(year, -7);
}

// Several threads asking the first question at once all get the table's answer.
TEST(LazyEraCalendar, FirstQuestionsFromSeveralThreadsAtOnce) {
    if (CalendarOrSkip("ja_JP@calendar=japanese") == nullptr) {
        GTEST_SKIP() << "ICU has no Japanese calendar";
    }
    const auto calendar = CreateLazyIcuEraCalendar("ja_JP@calendar=japanese");
    // Sized before any thread starts and never resized, so each thread writes to its own element
    // without a lock, and the calendar is the one object whose use they share.
    std::vector<std::string> names(8);
    std::vector<int> years(8, 0);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // i is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back([&, i] {
            // The results are not checked here: a refusal would leave the empty name or the year
            // 0, and the comparisons after the join would fail.
            calendar->EraName(2019, 5, 1, names[i]);
            calendar->EraYear(2019, 5, 1, years[i]);
        });
    }
    // All threads must finish before their elements are read, and destroying a std::thread that is
    // still joinable ends the program.
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i], "令和") << "thread " << i;
        EXPECT_EQ(years[i], 1) << "thread " << i;
    }
}

// Four Japanese eras begin, in ICU's data, on days that their month does not have (1278-02-29,
// 1501-02-29, 1504-02-30, 1624-02-30); ICU's calendar starts them on the next month's first.
TEST(EraTable, AnEraStartingOnADayThatItsMonthLacksBeginsOnTheNextFirst) {
    const auto calendar = CalendarOrSkip("ja_JP@calendar=japanese");
    // The proleptic setting is needed because three of the four dates lie before October 1582,
    // where ICU would otherwise read them as Julian.
    IcuReference icu("ja_JP@calendar=japanese", true);
    if (calendar == nullptr || !icu.Ok()) {
        GTEST_SKIP() << "ICU has no Japanese calendar";
    }
    // Each pair is the last real day of February and the first of March, so the old era must still
    // hold on the first and the new one on the second. 1504 and 1624 are leap years, hence the
    // 29th; 1278 and 1501 are not.
    for (const year_month_day day :
         {year{1278} / 2 / 28, year{1278} / 3 / 1, year{1501} / 2 / 28, year{1501} / 3 / 1,
          year{1504} / 2 / 29, year{1504} / 3 / 1, year{1624} / 2 / 29, year{1624} / 3 / 1}) {
        std::string expectedName;
        int expectedYear = 0;
        icu.At(day, expectedName, expectedYear);
        std::string name;
        int eraYear = 0;
        const int y = static_cast<int>(day.year());
        const int m = static_cast<int>(static_cast<unsigned>(day.month()));
        const int d = static_cast<int>(static_cast<unsigned>(day.day()));
        ASSERT_TRUE(calendar->EraName(y, m, d, name));
        ASSERT_TRUE(calendar->EraYear(y, m, d, eraYear));
        EXPECT_EQ(name, expectedName) << y << "-" << m << "-" << d;
        EXPECT_EQ(eraYear, expectedYear) << y << "-" << m << "-" << d;
    }
}

// From 1583 on ICU's own calendars are Gregorian, so they are compared unchanged, day by
// day, over the years the program shows and well beyond.
TEST(EraSweep, JapaneseMatchesIcuEveryDayFrom1583To2100) {
    SweepAgainstIcu("ja_JP@calendar=japanese", year{1583} / 1 / 1, year{2100} / 12 / 31, 1, false);
}

// Covers both directions of the count: 1583 is 1912 - 1583 = 329 years before the republic, 2100
// is 2100 - 1911 = 189.
TEST(EraSweep, RocMatchesIcuEveryDayFrom1583To2100) {
    SweepAgainstIcu("zh_TW@calendar=roc", year{1583} / 1 / 1, year{2100} / 12 / 31, 1, false);
}

// A single era throughout, so this checks that the name never changes and the year stays equal to
// the civil year.
TEST(EraSweep, GregorianMatchesIcuEveryDayFrom1583To2100) {
    SweepAgainstIcu("ja_JP@calendar=gregorian", year{1583} / 1 / 1, year{2100} / 12 / 31, 1, false);
}

// Over the whole range the table answers for proleptic Gregorian dates; so does ICU once
// its Julian calendar is switched off. A step of 3 days meets every era of the ancient
// Japanese calendar, none of which lasted less than a week.
TEST(EraSweep, JapaneseMatchesProlepticIcuOverTheWholeRange) {
    SweepAgainstIcu("ja_JP@calendar=japanese", year{1} / 1 / 1, year{9999} / 12 / 31, 3, true);
}

// With just one change of era, in 1912, a coarser step than the Japanese sweep's is enough to see
// both eras and every year of each.
TEST(EraSweep, RocMatchesProlepticIcuOverTheWholeRange) {
    SweepAgainstIcu("zh_TW@calendar=roc", year{1} / 1 / 1, year{9999} / 12 / 31, 5, true);
}

// One era and a fixed offset of 543, so 9999 ends as 10542: the range limits the civil year, not
// the era year.
TEST(EraSweep, BuddhistMatchesProlepticIcuOverTheWholeRange) {
    SweepAgainstIcu("th_TH@calendar=buddhist", year{1} / 1 / 1, year{9999} / 12 / 31, 5, true);
}

}  // namespace
}  // namespace youbi
