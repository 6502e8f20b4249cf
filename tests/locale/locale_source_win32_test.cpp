// The Windows locale API as the system answers it. Under Wine the suite's prefix holds the
// Japanese eras key as Windows ships it; Wine's own calendar data lists only the newest era.
#include "locale/locale_source_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "dateformat/support/default_pattern_texts_win32.h"
#include "locale/date_locale.h"
#include "locale/english_day_names.h"
#include "locale/internal/era_calendar_win32.h"
#include "locale/user_locale.h"
#include "text/code_page.h"

namespace youbi {
namespace {

std::string ItemText(const LocaleItemSource& source, LCTYPE item) {
    return source.Item(static_cast<LocaleItem>(item)).value_or("<none>");
}

TEST(WindowsLocaleSourceJapanese, ReadsTheItemsOfTheLocale) {
    const WindowsLocaleSource source("ja-JP");
    ASSERT_TRUE(source.Known());
    EXPECT_EQ(source.LanguageId(), 0x0411);
    EXPECT_EQ(ItemText(source, LOCALE_IDEFAULTANSICODEPAGE), "932");
    EXPECT_EQ(ItemText(source, LOCALE_SDAYNAME1), "月曜日");
    // Windows numbers the day names from Monday, so item 7 is Sunday.
    EXPECT_EQ(ItemText(source, LOCALE_SABBREVDAYNAME7), "日");
    EXPECT_EQ(ItemText(source, LOCALE_SMONTHNAME1), "1月");
    EXPECT_EQ(ItemText(source, LOCALE_SDATE), "/");
    EXPECT_EQ(ItemText(source, LOCALE_STIME), ":");
    // "1" is the 24-hour clock.
    EXPECT_EQ(ItemText(source, LOCALE_ITIME), "1");
    EXPECT_EQ(ItemText(source, LOCALE_ICALENDARTYPE), "1");
    // Windows: "yyyy/MM/dd"; Wine 8: "yyyy/M/d".
    EXPECT_EQ(ItemText(source, LOCALE_SSHORTDATE).rfind("yyyy/M", 0), 0u);
    EXPECT_EQ(ItemText(source, LOCALE_SLONGDATE), testing::JapaneseLongDateLayout());
}

TEST(WindowsLocaleSourceJapanese, PosixNamesReachTheSameLocale) {
    const WindowsLocaleSource windows("ja-JP");
    const WindowsLocaleSource posix("ja_JP.UTF-8");
    // The encoding suffix is dropped and the underscore becomes a hyphen.
    EXPECT_EQ(posix.WindowsName(), "ja-JP");
    EXPECT_EQ(posix.LanguageId(), windows.LanguageId());
    EXPECT_EQ(ItemText(posix, LOCALE_SLONGDATE), ItemText(windows, LOCALE_SLONGDATE));
}

TEST(WindowsLocaleSourceJapanese, TheDefaultPatternsGiveTheTextsOfTheSystemsData) {
    DateLocaleTables tables = LoadDateLocaleFor("ja-JP");
    // Changes the tables in place, so it has to run before the loop formats with them.
    UseEnglishShortDayNames(tables);
    EXPECT_EQ(tables.AnsiCodePage, 932);
    const auto expected = testing::SystemDefaultPatternTextsOn19800101();
    const DateTime day = MakeDate(1980, 1, 1);
    // Texts and patterns are paired by index, so both lists must keep the same order and
    // kDefaultPatterns must be at least as long as expected.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(FormatDatePattern(tables, kDefaultPatterns[i], day), expected[i])
            << "default pattern " << i + 1 << ": " << kDefaultPatterns[i];
    }
}

TEST(WindowsJapaneseEras, TheRegistryKeyGivesEveryEraFromMeiji) {
    const std::vector<RegistryEra> registry = RegistryJapaneseEras();
    // The five are 明治, 大正, 昭和, 平成 and 令和; a later era added to the key still passes.
    ASSERT_GE(registry.size(), 5u)
        << "the Japanese eras key is missing from HKLM; the suite's runner writes it";
    const auto calendar = CreateWindowsJapaneseEraCalendar(L"ja-JP");
    ASSERT_NE(calendar, nullptr);
    struct Day {
        int year, month, day;
        const char* name;
        int eraYear;
    };
    // The rows sit on both sides of era changes, which fall within a civil year: 1989-01-07 is 昭和
    // 64 (1989 - 1925), and the next day is already 平成 1.
    for (const Day& row :
         {Day{1980, 1, 1, "昭和", 55}, Day{1989, 1, 7, "昭和", 64}, Day{1989, 1, 8, "平成", 1},
          Day{2019, 4, 30, "平成", 31}, Day{2019, 5, 1, "令和", 1}, Day{1912, 7, 30, "大正", 1}}) {
        // Fresh values for each row keep a failed call from passing on the result of the row
        // before.
        std::string name;
        int year = 0;
        EXPECT_TRUE(calendar->EraName(row.year, row.month, row.day, name));
        EXPECT_TRUE(calendar->EraYear(row.year, row.month, row.day, year));
        EXPECT_EQ(name, row.name) << row.year << "-" << row.month << "-" << row.day;
        EXPECT_EQ(year, row.eraYear) << row.year << "-" << row.month << "-" << row.day;
    }
}

TEST(WindowsJapaneseEras, TheCalendarApiNamesTheNewestEraWithItsYear) {
    // Windows lists every era; Wine 8 lists 令和 alone. Either way the newest is there.
    const std::vector<CalendarApiEra> eras = CalendarApiEras(L"ja-JP", CAL_JAPAN);
    ASSERT_FALSE(eras.empty());
    bool reiwa = false;
    for (const CalendarApiEra& era : eras) {
        // Name and start year must match in the same entry; the flag stays set once found, so the
        // order of the list does not matter.
        reiwa = reiwa || (era.name == "令和" && era.startYear == 2019);
    }
    EXPECT_TRUE(reiwa);
}

TEST(WindowsLocaleSourceOthers, EnglishHasTheGregorianEra) {
    const WindowsLocaleSource source("en-US");
    ASSERT_TRUE(source.Known());
    EXPECT_EQ(source.LanguageId(), 0x0409);
    EXPECT_EQ(ItemText(source, LOCALE_IDEFAULTANSICODEPAGE), "1252");
    EXPECT_EQ(ItemText(source, LOCALE_SDAYNAME7), "Sunday");
    ASSERT_NE(source.EraCalendar(), nullptr);
    int year = 0;
    // In the Gregorian era the era year is the civil year itself, so 1980 comes back unchanged.
    EXPECT_TRUE(source.EraCalendar()->EraYear(1980, 1, 1, year));
    EXPECT_EQ(year, 1980);
}

TEST(WindowsLocaleSourceOthers, AnUnknownLocaleSuppliesNothing) {
    const WindowsLocaleSource source("xx-QQ");
    EXPECT_FALSE(source.Known());
    EXPECT_EQ(source.LanguageId(), 0);
    EXPECT_FALSE(source.Item(static_cast<LocaleItem>(LOCALE_SDAYNAME1)));
    // The tables then take their fallbacks.
    const DateLocaleTables tables = LoadDateLocaleFor("xx-QQ");
    // Index 1 is Sunday here, whereas the system's day item 1 is Monday.
    EXPECT_EQ(tables.LongWeekdayNames[1], "Sunday");
}

TEST(WindowsLocaleSourceOthers, TheSystemCodePageStandsInForUnicodeOnlyLocales) {
    // The expected value is the process's code page, not the locale's own: on a machine set to
    // 1252, ja-JP must still answer 1252 here.
    EXPECT_EQ(WindowsLocaleSource("ja-JP").SystemAnsiCodePage(), static_cast<int>(GetACP()));
}

TEST(WindowsUserLocale, IsTheUsersDefaultLocale) {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    // The returned length counts the terminating null and is 0 on failure, so more than 1 means a
    // name that is not empty.
    ASSERT_GT(GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH), 1);
    std::string expected;
    for (const wchar_t* c = name; *c != 0; ++c) {
        // Narrowing loses nothing as long as the locale name is plain ASCII, such as "ja-JP".
        expected += static_cast<char>(*c);
    }
    EXPECT_EQ(UserLocaleName(), expected);
}

// The code page's own conversion decides how many bytes a character takes; the pattern
// language's rules for code page 932 must agree with it. A character that the code page
// cannot hold, such as the wave dash U+301C (932 has the full-width tilde U+FF5E in its
// place), counts as two bytes.
TEST(WindowsCodePage932, DoubleByteCharactersAreThoseOfTheSystem) {
    CPINFO info{};
    ASSERT_TRUE(GetCPInfo(932, &info));
    EXPECT_EQ(info.MaxCharSize, 2u);
    struct Case {
        char32_t code;
        bool held;
    };
    for (const Case row :
         {Case{U'A', true}, Case{U'~', true}, Case{U'ｱ', true}, Case{U'ﾟ', true}, Case{U'あ', true},
          Case{U'ソ', true}, Case{U'表', true}, Case{U'曜', true}, Case{U'～', true},
          Case{U'①', true}, Case{U'〜', false}, Case{U'é', false}}) {
        // wchar_t has 16 bits on Windows, so a row must stay at or below U+FFFF; a higher code
        // would be cut off here.
        const wchar_t wide = static_cast<wchar_t>(row.code);
        char bytes[4] = {};
        BOOL lossy = FALSE;
        // Without WC_NO_BEST_FIT_CHARS, é could turn into a plain e and leave lossy unset, so it
        // would count as held.
        const int size = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes,
                                             sizeof bytes, nullptr, &lossy);
        ASSERT_GT(size, 0);
        EXPECT_EQ(lossy == FALSE, row.held) << static_cast<unsigned>(row.code);
        // For a character that is not held, size measures the replacement character, so it cannot
        // be compared; the fixed count of 2 is checked instead.
        if (!row.held) {
            EXPECT_EQ(CodePageCharBytes(932, row.code), 2) << static_cast<unsigned>(row.code);
            continue;
        }
        EXPECT_EQ(CodePageCharBytes(932, row.code), size) << static_cast<unsigned>(row.code);
        // A lead byte must appear exactly when two bytes were written. Half-width ｱ is the telling
        // case: its single byte is above the ASCII range and still must not be taken for a lead
        // byte.
        EXPECT_EQ(IsDBCSLeadByteEx(932, static_cast<BYTE>(bytes[0])) != FALSE, size == 2)
            << static_cast<unsigned>(row.code);
    }
}

}  // namespace
}  // namespace youbi
