// The loading rules of the locale tables over injected locale items: which item feeds which
// entry, the fallbacks for missing and empty items, the two layout rewrites of the Far-East
// locales and the time layouts built from the clock items.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "dateformat/date_pattern.h"
#include "dateformat/default_patterns.h"
#include "dateformat/support/default_pattern_texts.h"
#include "locale/date_locale.h"
#include "locale/english_day_names.h"
#include "locale/locale_items.h"
#include "locale/locale_source_icu.h"
#include "support/scoped_environment.h"

namespace youbi {
namespace {

using Items = std::map<LocaleItem, std::string>;

// A locale as a table of items; an item not in the table is missing.
class FakeLocale final : public LocaleItemSource {
  public:
    // The identifier defaults to US English, so a test that cares only about items need not name a
    // language.
    explicit FakeLocale(Items items, int languageId = 0x0409)
        : items_(std::move(items)), languageId_(languageId) {}

    // Keeps a missing item (no value) apart from one that is present but empty. The loader treats
    // the two differently for layouts, separators and markers, so this difference must survive.
    std::optional<std::string> Item(LocaleItem item) const override {
        const auto found = items_.find(item);
        return found == items_.end() ? std::nullopt : std::optional(found->second);
    }
    int LanguageId() const override { return languageId_; }
    // The type is written with its namespace because the method of the same name hides it inside
    // the class.
    std::shared_ptr<const youbi::EraCalendar> EraCalendar() const override { return era_; }
    int SystemAnsiCodePage() const override { return 437; }

    std::shared_ptr<const youbi::EraCalendar> era_;

  private:
    Items items_;
    int languageId_;
};

// gtest builds the test's name from this, so a row's name must be unique in its table and hold
// only letters, digits and underscores.
template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// Entries count from Sunday as 1, items from Monday as 1. Entry 1 therefore reads item 7, entry 2
// item 1 and entry 7 item 6. The numbered names make a shift by one visible.
TEST(WeekdayNames, SundayComesFromTheSeventhItemBecauseItemsStartOnMonday) {
    Items items;
    for (int mondayBased = 1; mondayBased <= 7; ++mondayBased) {
        items[AbbrevDayNameItem(mondayBased)] = "short" + std::to_string(mondayBased);
        items[DayNameItem(mondayBased)] = "long" + std::to_string(mondayBased);
    }
    const DateLocaleTables tables = LoadDateLocaleFrom(FakeLocale(items));
    EXPECT_EQ(tables.ShortWeekdayNames[1], "short7");
    EXPECT_EQ(tables.ShortWeekdayNames[2], "short1");
    EXPECT_EQ(tables.ShortWeekdayNames[7], "short6");
    EXPECT_EQ(tables.LongWeekdayNames[1], "long7");
    EXPECT_EQ(tables.LongWeekdayNames[2], "long1");
    EXPECT_EQ(tables.LongWeekdayNames[7], "long6");
}

// Months need no shift, unlike weekdays: entry and item have the same number from 1 to 12.
TEST(MonthNames, MonthNComesFromItemN) {
    Items items;
    for (int month = 1; month <= 12; ++month) {
        items[AbbrevMonthNameItem(month)] = "abbrev" + std::to_string(month);
        items[MonthNameItem(month)] = "full" + std::to_string(month);
    }
    const DateLocaleTables tables = LoadDateLocaleFrom(FakeLocale(items));
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(tables.AbbrevMonthNames[month], "abbrev" + std::to_string(month));
        EXPECT_EQ(tables.FullMonthNames[month], "full" + std::to_string(month));
    }
}

TEST(NameFallbacks, MissingAndEmptyNamesTakeTheEnglishNameOfTheirOwnEntry) {
    // Tuesday and March missing, Wednesday and April empty, the rest supplied.
    Items items;
    // Item 2 is Tuesday, which is entry 3 of the tables, and item 3 is Wednesday, entry 4. The
    // English name must be chosen by the entry; going by the item number would give "Mon" for
    // Tuesday.
    for (int mondayBased = 1; mondayBased <= 7; ++mondayBased) {
        if (mondayBased != 2) {
            const std::string name = mondayBased == 3 ? "" : "曜" + std::to_string(mondayBased);
            items[AbbrevDayNameItem(mondayBased)] = name;
            items[DayNameItem(mondayBased)] = name;
        }
    }
    // March gets no item at all and April an empty one, so both kinds of gap are covered. May
    // shows that the neighbour after the gaps still takes its own item.
    for (int month = 1; month <= 12; ++month) {
        if (month != 3) {
            const std::string name = month == 4 ? "" : std::to_string(month) + "月";
            items[AbbrevMonthNameItem(month)] = name;
            items[MonthNameItem(month)] = name;
        }
    }
    const DateLocaleTables tables = LoadDateLocaleFrom(FakeLocale(items));
    EXPECT_EQ(tables.ShortWeekdayNames[3], "Tue");
    EXPECT_EQ(tables.LongWeekdayNames[3], "Tuesday");
    EXPECT_EQ(tables.ShortWeekdayNames[4], "Wed");
    EXPECT_EQ(tables.LongWeekdayNames[4], "Wednesday");
    EXPECT_EQ(tables.ShortWeekdayNames[1], "曜7");
    EXPECT_EQ(tables.AbbrevMonthNames[3], "Mar");
    EXPECT_EQ(tables.FullMonthNames[3], "March");
    EXPECT_EQ(tables.AbbrevMonthNames[4], "Apr");
    EXPECT_EQ(tables.FullMonthNames[4], "April");
    EXPECT_EQ(tables.FullMonthNames[5], "5月");
}

// The names are written out here and not taken from the program's own English table, so a mistake
// there would show. Slot 0 is a placeholder that keeps the indexes equal to those of the tables,
// and the loops start at 1.
TEST(NameFallbacks, ALocaleWithoutItemsGetsTheWholeEnglishSet) {
    const DateLocaleTables tables = LoadDateLocaleFrom(FakeLocale({}));
    const std::array<std::string, 8> shortNames = {"",    "Sun", "Mon", "Tue",
                                                   "Wed", "Thu", "Fri", "Sat"};
    const std::array<std::string, 8> longNames = {"",          "Sunday",   "Monday", "Tuesday",
                                                  "Wednesday", "Thursday", "Friday", "Saturday"};
    const std::array<std::string, 13> abbrev = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::array<std::string, 13> full = {
        "",     "January", "February",  "March",   "April",    "May",     "June",
        "July", "August",  "September", "October", "November", "December"};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(tables.ShortWeekdayNames[i], shortNames[i]);
        EXPECT_EQ(tables.LongWeekdayNames[i], longNames[i]);
    }
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(tables.AbbrevMonthNames[i], abbrev[i]);
        EXPECT_EQ(tables.FullMonthNames[i], full[i]);
    }
    EXPECT_EQ(tables.ShortDateLayout, "m/d/yy");
    EXPECT_EQ(tables.LongDateLayout, "mmmm d, yyyy");
    EXPECT_EQ(tables.AmText, "am");
    EXPECT_EQ(tables.PmText, "pm");
    EXPECT_EQ(tables.DateSeparatorChar, '/');
    EXPECT_EQ(tables.TimeSeparatorChar, ':');
}

// One layout with the calendar type and language it is loaded under. A calendarType without a
// value leaves the item out, which is not the same as supplying an unreadable text.
struct LayoutRow {
    const char* name;
    std::optional<std::string> calendarType;
    int languageId;
    std::string layout;
    std::string expected;
};

// Carries no state of its own; it ties the rows of the table to the test below.
class DateLayoutRewrite : public ::testing::TestWithParam<LayoutRow> {};

// Both layouts follow the same rules; each row is checked on both items.
TEST_P(DateLayoutRewrite, AppliesToShortAndLongLayout) {
    const LayoutRow& row = GetParam();
    // Each pass supplies one of the two layouts and leaves the other missing, so a loader that
    // read the wrong item would return its fallback and fail the row.
    for (const LocaleItem item : {LocaleItem::LOCALE_SSHORTDATE, LocaleItem::LOCALE_SLONGDATE}) {
        Items items;
        if (row.calendarType) {
            items[LocaleItem::LOCALE_ICALENDARTYPE] = *row.calendarType;
        }
        items[item] = row.layout;
        const DateLocaleTables tables = LoadDateLocaleFrom(FakeLocale(items, row.languageId));
        const std::string& loaded =
            item == LocaleItem::LOCALE_SSHORTDATE ? tables.ShortDateLayout : tables.LongDateLayout;
        EXPECT_EQ(loaded, row.expected) << "item " << static_cast<unsigned>(item);
    }
}

// The low ten bits hold the language and the bits above them the sublanguage. 0x0411 is language
// 17 with sublanguage 1; 0x0404 and 0x0804 share language 4 and differ in the sublanguage.
constexpr int kEnglish = 0x0409;
constexpr int kJapanese = 0x0411;
constexpr int kTraditionalChinese = 0x0404;
constexpr int kSimplifiedChinese = 0x0804;
constexpr int kKorean = 0x0412;
constexpr int kGerman = 0x0407;

// Two rewrites exclude each other. Calendar types 3, 4 and 5 turn "gg" into "ggg" and runs of y
// into e, whatever the language. Otherwise Japanese, Chinese and Korean lose each g in either
// case. Runs are taken from the left, longest first: "yyyyy" splits into yyyy and y and becomes
// "eeeee", while "ggg" is "gg" plus "g" and becomes "gggg".
INSTANTIATE_TEST_SUITE_P(
    Table, DateLayoutRewrite,
    ::testing::Values(
        LayoutRow{"GregorianWesternLayoutIsUsedAsRead", "1", kEnglish, "gg yyyy/MM/dd",
                  "gg yyyy/MM/dd"},
        LayoutRow{"EmptyLayoutStaysEmpty", "1", kEnglish, "", ""},
        LayoutRow{"JapaneseOnGregorianLosesEveryG", "1", kJapanese, "gg yyyy'年'G", " yyyy'年'"},
        LayoutRow{"TraditionalChineseOnGregorianLosesG", "1", kTraditionalChinese, "gyyyy", "yyyy"},
        LayoutRow{"SimplifiedChineseOnGregorianLosesG", "1", kSimplifiedChinese, "Ggy", "y"},
        LayoutRow{"KoreanOnGregorianLosesG", "1", kKorean, "g yy", " yy"},
        LayoutRow{"GermanKeepsItsG", "1", kGerman, "g yy", "g yy"},
        LayoutRow{"RemovalKeepsMultiByteCharactersWhole", "1", kJapanese, "g年g月", "年月"},
        LayoutRow{"MissingCalendarTypeIsGregorian", std::nullopt, kJapanese, "gyy", "yy"},
        LayoutRow{"UnreadableCalendarTypeIsGregorian", "three", kJapanese, "gyy", "yy"},
        LayoutRow{"GregorianUsEnglishCalendarIsNoEraCalendar", "2", kJapanese, "gyy", "yy"},
        LayoutRow{"JapaneseEraCalendar", "3", kJapanese, "gg yyyy/yy/y", "ggg eeee/ee/e"},
        LayoutRow{"TaiwanEraCalendar", "4", kTraditionalChinese, "gg yyyy", "ggg eeee"},
        LayoutRow{"KoreanEraCalendar", "5", kKorean, "yy.M.d", "ee.M.d"},
        LayoutRow{"EraCalendarOfAWesternLanguageIsRewrittenToo", "3", kEnglish, "yyyy", "eeee"},
        LayoutRow{"EraRewriteIgnoresCase", "3", kJapanese, "GG YYYY Yy Y gG", "ggg eeee ee e ggg"},
        LayoutRow{"EraRewriteKeepsASingleG", "3", kJapanese, "g ggg", "g gggg"},
        LayoutRow{"EraRewriteTakesTheLongestYearRunFirst", "3", kJapanese, "yyyyy yyy",
                  "eeeee eee"},
        LayoutRow{"EraRewriteDoesNotKnowQuotes", "3", kJapanese, "'gg y'", "'ggg e'"},
        LayoutRow{"RemovalDoesNotKnowQuotes", "1", kJapanese, "'gG'yy", "''yy"},
        LayoutRow{"EraRewriteCopiesMultiByteCharacters", "3", kJapanese, "gge'年'M'月'",
                  "ggge'年'M'月'"},
        LayoutRow{"EraRewriteWinsOverTheRemovalOfG", "3", kJapanese, "gg", "ggg"},
        LayoutRow{"HexCalendarTypeIsAnInteger", "$3", kJapanese, "yy", "ee"}),
    RowName<LayoutRow>);

// The identifier is English and no calendar type is given, so neither rewrite applies and the
// fallbacks come out as they are.
TEST(DateLayoutFallback, MissingLayoutsTakeTheUsLayouts) {
    const DateLocaleTables tables = LoadDateLocaleFrom(FakeLocale({}, kEnglish));
    EXPECT_EQ(tables.ShortDateLayout, "m/d/yy");
    EXPECT_EQ(tables.LongDateLayout, "mmmm d, yyyy");
}

// The fallback is what the item reads as, so an era calendar rewrites it like any layout.
TEST(DateLayoutFallback, FallbacksGoThroughTheEraRewrite) {
    // Only the year letters change: "yy" becomes "ee" and "yyyy" becomes "eeee", while m and d
    // stay. The fallback must be chosen before the rewrite, or these layouts would keep their y.
    const DateLocaleTables tables =
        LoadDateLocaleFrom(FakeLocale({{LocaleItem::LOCALE_ICALENDARTYPE, "3"}}, kJapanese));
    EXPECT_EQ(tables.ShortDateLayout, "m/d/ee");
    EXPECT_EQ(tables.LongDateLayout, "mmmm d, eeee");
}

// One text is used for the date and the time separator alike; the expected characters differ where
// the fallbacks do.
struct SeparatorRow {
    const char* name;
    std::optional<std::string> item;
    char expectedDate;
    char expectedTime;
};

class Separators : public ::testing::TestWithParam<SeparatorRow> {};

// With no value in the row both items stay missing, which is the case that must give the slash and
// the colon.
TEST_P(Separators, ComeFromASingleByteItem) {
    const SeparatorRow& row = GetParam();
    Items items;
    if (row.item) {
        items[LocaleItem::LOCALE_SDATE] = *row.item;
        items[LocaleItem::LOCALE_STIME] = *row.item;
    }
    const DateLocaleTables tables = LoadDateLocaleFrom(FakeLocale(items));
    EXPECT_EQ(tables.DateSeparatorChar, row.expectedDate);
    EXPECT_EQ(tables.TimeSeparatorChar, row.expectedTime);
}

// The item counts only when it is a single ASCII byte. The full-width slash is one character but
// three bytes in UTF-8, so it takes the fallback. An empty item is a valid answer and gives the
// zero byte, not the fallback.
INSTANTIATE_TEST_SUITE_P(
    Table, Separators,
    ::testing::Values(SeparatorRow{"MissingTakesTheFallback", std::nullopt, '/', ':'},
                      SeparatorRow{"EmptyIsTheZeroByte", "", '\0', '\0'},
                      SeparatorRow{"OneByteIsUsed", ".", '.', '.'},
                      SeparatorRow{"TwoBytesTakeTheFallback", ". ", '/', ':'},
                      SeparatorRow{"AMultiByteCharacterTakesTheFallback", "／", '/', ':'},
                      // A lone byte above 0x7F is no UTF-8 character and would break every
                      // date it were written into.
                      SeparatorRow{"ALoneNonAsciiByteTakesTheFallback", "\xA5", '/', ':'}),
    RowName<SeparatorRow>);

TEST(Separators, AnEmptySeparatorMakesTheSlashVanishFromFormattedDates) {
    DateLocaleTables tables =
        LoadDateLocaleFrom(FakeLocale({{LocaleItem::LOCALE_SDATE, ""}}, kEnglish));
    EXPECT_EQ(FormatDatePattern(tables, "yyyy/mm/dd", MakeDate(1980, 1, 2)), "19800102");
}

// The three clock items as texts, where no value means a missing item, and the two layouts they
// must produce.
struct TimeRow {
    const char* name;
    std::optional<std::string> leadingZero;  // LOCALE_ITLZERO
    std::optional<std::string> clock;        // LOCALE_ITIME
    std::optional<std::string> markerFirst;  // LOCALE_ITIMEMARKPOSN
    const char* expectedShort;
    const char* expectedLong;
};

// Has no members, since each case builds its own table of items from its row.
class TimeLayouts : public ::testing::TestWithParam<TimeRow> {};

// The long layout differs from the short one only by the seconds, so both are checked from the
// same load.
TEST_P(TimeLayouts, AreBuiltFromTheClockItems) {
    const TimeRow& row = GetParam();
    Items items;
    if (row.leadingZero) {
        items[LocaleItem::LOCALE_ITLZERO] = *row.leadingZero;
    }
    if (row.clock) {
        items[LocaleItem::LOCALE_ITIME] = *row.clock;
    }
    if (row.markerFirst) {
        items[LocaleItem::LOCALE_ITIMEMARKPOSN] = *row.markerFirst;
    }
    const DateLocaleTables tables = LoadDateLocaleFrom(FakeLocale(items));
    EXPECT_EQ(tables.ShortTimeLayout, row.expectedShort);
    EXPECT_EQ(tables.LongTimeLayout, row.expectedLong);
}

// An item that is missing or no integer reads as 0, and any other number than 0 counts as set.
// Zero for the clock means twelve hours with a marker, so "1.0" gives "h:mm AMPM" while "24" gives
// "h:mm". The marker position has no effect on a 24-hour clock. The blanks before "1" are skipped,
// so "  1" still gives "hh".
INSTANTIATE_TEST_SUITE_P(
    Table, TimeLayouts,
    ::testing::Values(
        TimeRow{"AllMissingIsTwelveHourMarkerAfter", std::nullopt, std::nullopt, std::nullopt,
                "h:mm AMPM", "h:mm:ss AMPM"},
        TimeRow{"TwentyFourHourHasNoMarker", "0", "1", "1", "h:mm", "h:mm:ss"},
        TimeRow{"LeadingZero", "1", "1", "0", "hh:mm", "hh:mm:ss"},
        TimeRow{"MarkerBeforeTheHour", "0", "0", "1", "AMPM h:mm", "AMPM h:mm:ss"},
        TimeRow{"MarkerAfterWithLeadingZero", "1", "0", "0", "hh:mm AMPM", "hh:mm:ss AMPM"},
        TimeRow{"AnyNonZeroLeadingZeroCounts", "2", "1", std::nullopt, "hh:mm", "hh:mm:ss"},
        TimeRow{"AnyNonZeroClockIsTwentyFourHour", "0", "-1", "1", "h:mm", "h:mm:ss"},
        TimeRow{"UnreadableItemsReadAsZero", "yes", "24", "before", "h:mm", "h:mm:ss"},
        TimeRow{"UnreadableClockIsTwelveHour", "0", "1.0", "x", "h:mm AMPM", "h:mm:ss AMPM"},
        TimeRow{"LeadingBlanksAreSkipped", "  1", " 0", " 1", "AMPM hh:mm", "AMPM hh:mm:ss"}),
    RowName<TimeRow>);

// A missing marker becomes "am" or "pm", but an empty one is kept, since a locale may have no
// marker. This differs from the day and month names, where an empty item takes the English name.
TEST(MarkerTexts, MissingTakesTheFallbackEmptyStaysEmpty) {
    const DateLocaleTables missing = LoadDateLocaleFrom(FakeLocale({}));
    EXPECT_EQ(missing.AmText, "am");
    EXPECT_EQ(missing.PmText, "pm");
    const DateLocaleTables empty = LoadDateLocaleFrom(
        FakeLocale({{LocaleItem::LOCALE_S1159, ""}, {LocaleItem::LOCALE_S2359, ""}}));
    EXPECT_EQ(empty.AmText, "");
    EXPECT_EQ(empty.PmText, "");
    const DateLocaleTables japanese = LoadDateLocaleFrom(FakeLocale(
        {{LocaleItem::LOCALE_S1159, "午前"}, {LocaleItem::LOCALE_S2359, "午後"}}, kJapanese));
    EXPECT_EQ(japanese.AmText, "午前");
    EXPECT_EQ(japanese.PmText, "午後");
}

// An identifier and the two numbers it must split into.
struct LanguageRow {
    const char* name;
    int languageId;
    int expectedLanguage;
    int expectedSublanguage;
};

// Works on a locale without items, so the identifier is the only input that varies.
class LanguageIdentifier : public ::testing::TestWithParam<LanguageRow> {};

TEST_P(LanguageIdentifier, SplitsIntoLanguageAndSublanguage) {
    const LanguageRow& row = GetParam();
    const DateLocaleTables tables = LoadDateLocaleFrom(FakeLocale({}, row.languageId));
    EXPECT_EQ(tables.LocaleLanguage, row.expectedLanguage);
    EXPECT_EQ(tables.LocaleSublanguage, row.expectedSublanguage);
}

// The identifier 0x7C04 has 4 in its low ten bits and 31 above them, the highest sublanguage that
// fits in sixteen bits. Zero as a whole is replaced by US English, 9 and 1, but 0x0011 has a
// language and keeps its sublanguage of zero.
INSTANTIATE_TEST_SUITE_P(Table, LanguageIdentifier,
                         ::testing::Values(LanguageRow{"NoIdentifierIsEnglish", 0, 9, 1},
                                           LanguageRow{"Japanese", 0x0411, 17, 1},
                                           LanguageRow{"TraditionalChinese", 0x0404, 4, 1},
                                           LanguageRow{"SimplifiedChinese", 0x0804, 4, 2},
                                           LanguageRow{"Korean", 0x0412, 18, 1},
                                           LanguageRow{"BritishEnglish", 0x0809, 9, 2},
                                           LanguageRow{"NeutralLanguageHasSublanguageZero", 0x0011,
                                                       17, 0},
                                           LanguageRow{"HighSublanguage", 0x7C04, 4, 31}),
                         RowName<LanguageRow>);

// The code page item as text, or no value for a missing item, and the number expected in the
// tables.
struct CodePageRow {
    const char* name;
    std::optional<std::string> item;
    int expected;
};

class AnsiCodePage : public ::testing::TestWithParam<CodePageRow> {};

// Besides a missing item, a text that is no integer and the number 0 also lead to the system's
// code page, so "cp932" gives 437 and not 932.
TEST_P(AnsiCodePage, ComesFromTheItemOrTheSystem) {
    const CodePageRow& row = GetParam();
    Items items;
    if (row.item) {
        items[LocaleItem::LOCALE_IDEFAULTANSICODEPAGE] = *row.item;
    }
    EXPECT_EQ(LoadDateLocaleFrom(FakeLocale(items)).AnsiCodePage, row.expected);
}

// The fake system code page is 437, so that it cannot be mistaken for a default of the
// loader.
INSTANTIATE_TEST_SUITE_P(
    Table, AnsiCodePage,
    ::testing::Values(CodePageRow{"ItemIsUsed", "932", 932},
                      CodePageRow{"MissingIsTheSystemCodePage", std::nullopt, 437},
                      CodePageRow{"ZeroMeansTheSystemCodePage", "0", 437},
                      CodePageRow{"UnreadableIsTheSystemCodePage", "cp932", 437}),
    RowName<CodePageRow>);

TEST(EraCalendar, IsTheSourcesCalendar) {
    // Both methods report failure, which does not matter here: the test compares pointers and
    // needs an object only for its identity.
    class NoEras final : public youbi::EraCalendar {
        bool EraName(int, int, int, std::string&) const override { return false; }
        bool EraYear(int, int, int, int&) const override { return false; }
    };
    FakeLocale locale({});
    locale.era_ = std::make_shared<NoEras>();
    // The tables must share the source's own calendar object and not a replacement, and a source
    // without one leaves the entry null.
    EXPECT_EQ(LoadDateLocaleFrom(locale).Era, locale.era_);
    EXPECT_EQ(LoadDateLocaleFrom(FakeLocale({})).Era, nullptr);
}

// The system's five default patterns on a Japanese locale with the English day-name option
// applied, as the main window renders them.
TEST(JapaneseLocale, RendersTheDefaultPatterns) {
    // The real ICU data stands in for the fake here. Without Japanese data the expected texts
    // could not come out, so the test is skipped and not failed.
    const IcuLocaleSource source("ja_JP.UTF-8");
    if (!source.Known()) {
        GTEST_SKIP() << "ICU has no Japanese locale data";
    }
    DateLocaleTables tables = LoadDateLocaleFrom(source);
    // Has to follow the load, which is what fills the weekday names that this call replaces.
    UseEnglishShortDayNames(tables);
    testing::ExpectDefaultPatternTextsOn19800101(tables);
}

// The process-wide load reads the environment; the other tests name their locale.
class ProcessLocale : public ::testing::Test {
  protected:
    // The tables are shared by the whole process, so they go back to their initial state here.
    // Without this, a later test that reads them would depend on the locale loaded last. gtest
    // also runs this after a skipped or failed test.
    void TearDown() override { DateLocale() = DateLocaleTables(); }

  private:
    // Names the variables that choose the time locale under POSIX. LC_ALL outranks LC_TIME, which
    // outranks LANG, so setting LC_ALL alone is enough in the test below.
    testing::ScopedEnvironment environment_{"LC_ALL", "LC_TIME", "LANG"};
};

// Loads twice, first Japanese and then English, so the second load has to overwrite values that
// the first one really set.
TEST_F(ProcessLocale, LoadDateLocaleReplacesEveryTableFromTheUsersLocale) {
    if (!IcuLocaleSource("ja_JP").Known()) {
        GTEST_SKIP() << "ICU has no Japanese locale data";
    }
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    // Plants an English name first; if the load left the entry alone, the check for the Japanese
    // name would find "Tue".
    DateLocale().ShortWeekdayNames[3] = "Tue";
    LoadDateLocale();
    EXPECT_EQ(DateLocale().LocaleLanguage, 17);
    EXPECT_EQ(DateLocale().ShortWeekdayNames[3], "火");
    // The first of May 2019 is the day the Reiwa era began, so its year is 1. The text also shows
    // that the load brought in an era calendar along with the names.
    EXPECT_EQ(FormatDatePattern(DateLocale(), "gge", MakeDate(2019, 5, 1)), "令和1");

    // The change to the variable has no effect on the tables by itself; they follow it with the
    // next LoadDateLocale call.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    LoadDateLocale();
    EXPECT_EQ(DateLocale().LocaleLanguage, 9);
    EXPECT_EQ(DateLocale().LongWeekdayNames[3], "Tuesday");
}

}  // namespace
}  // namespace youbi
