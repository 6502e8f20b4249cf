// The locale items that ICU supplies, seen through the loaded tables: names, layouts,
// separators, clock, language, code page, calendar type and era calendar of pinned locales,
// and a comparison of the converted layouts with ICU's own formatting.
#include <gtest/gtest.h>

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "dateformat/date_pattern.h"
#include "locale/date_locale.h"
#include "locale/internal/icu_date_pattern.h"
#include "locale/locale_source_icu.h"

namespace youbi {
namespace {

// Supplies the test suffix from the row, so row names must be unique within a table and made of
// letters, digits or underscores.
template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// A locale name as the POSIX environment spells it, and the ICU identifier it must become.
struct IdRow {
    const char* name;
    const char* posix;
    const char* expected;
};

class PosixNameToIcu : public ::testing::TestWithParam<IdRow> {};

TEST_P(PosixNameToIcu, Converts) {
    EXPECT_EQ(IcuLocaleId(GetParam().posix), GetParam().expected);
}

// The part from the dot up to any @ is dropped. What follows the @ is kept when it is a keyword
// with a value, as in calendar=roc, and turned into a script when it is latin or cyrillic:
// "sr_RS@latin" becomes sr_Latn_RS, with the script between language and territory. Other
// modifiers such as euro vanish, and C, POSIX and the empty name all become en_US.
INSTANTIATE_TEST_SUITE_P(
    Table, PosixNameToIcu,
    ::testing::Values(
        IdRow{"PlainName", "ja_JP", "ja_JP"}, IdRow{"CodeSetIsDropped", "ja_JP.UTF-8", "ja_JP"},
        IdRow{"OtherCodeSetIsDropped", "ja_JP.eucJP", "ja_JP"}, IdRow{"LanguageOnly", "de", "de"},
        IdRow{"CIsUsEnglish", "C", "en_US"}, IdRow{"CWithCodeSetIsUsEnglish", "C.UTF-8", "en_US"},
        IdRow{"PosixIsUsEnglish", "POSIX", "en_US"}, IdRow{"EmptyIsUsEnglish", "", "en_US"},
        IdRow{"IcuKeywordsAreKept", "ja_JP@calendar=japanese", "ja_JP@calendar=japanese"},
        IdRow{"KeywordsAfterACodeSet", "zh_TW.UTF-8@calendar=roc", "zh_TW@calendar=roc"},
        IdRow{"LatinModifierIsAScript", "sr_RS@latin", "sr_Latn_RS"},
        IdRow{"CyrillicModifierIsAScript", "uz_UZ.UTF-8@cyrillic", "uz_Cyrl_UZ"},
        IdRow{"OtherModifiersAreDropped", "de_DE@euro", "de_DE"}),
    RowName<IdRow>);

// Language ids are Windows LANGIDs: the low ten bits hold the primary language and the upper six
// the sublanguage. 0x0411 is therefore language 17, sublanguage 1, the pair that the Japanese rows
// of LocaleRow expect.
struct CodePageRow {
    const char* name;
    int languageId;
    int expected;
};

class WindowsCodePage : public ::testing::TestWithParam<CodePageRow> {};

TEST_P(WindowsCodePage, OfTheLanguage) {
    EXPECT_EQ(WindowsAnsiCodePage(GetParam().languageId), GetParam().expected);
}

// The primary language alone does not settle the code page. 0x241A and 0x281A share primary
// language 0x1A, yet Latin Serbian needs 1250 and Cyrillic Serbian 1251; Chinese splits the same
// way between 936 and 950. Zero stands for a language without an ANSI code page and for no
// language at all.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowsCodePage,
    ::testing::Values(
        CodePageRow{"Japanese", 0x0411, 932}, CodePageRow{"ChinesePrc", 0x0804, 936},
        CodePageRow{"ChineseSingapore", 0x1004, 936}, CodePageRow{"ChineseTaiwan", 0x0404, 950},
        CodePageRow{"ChineseHongKong", 0x0C04, 950}, CodePageRow{"ChineseMacao", 0x1404, 950},
        CodePageRow{"ChineseTraditionalNeutral", 0x7C04, 950}, CodePageRow{"Korean", 0x0412, 949},
        CodePageRow{"Thai", 0x041E, 874}, CodePageRow{"UsEnglish", 0x0409, 1252},
        CodePageRow{"German", 0x0407, 1252}, CodePageRow{"Czech", 0x0405, 1250},
        CodePageRow{"Croatian", 0x041A, 1250}, CodePageRow{"SerbianLatin", 0x241A, 1250},
        CodePageRow{"SerbianCyrillic", 0x281A, 1251}, CodePageRow{"Russian", 0x0419, 1251},
        CodePageRow{"Greek", 0x0408, 1253}, CodePageRow{"Turkish", 0x041F, 1254},
        CodePageRow{"AzerbaijaniLatin", 0x042C, 1254},
        CodePageRow{"AzerbaijaniCyrillic", 0x082C, 1251}, CodePageRow{"Hebrew", 0x040D, 1255},
        CodePageRow{"Arabic", 0x0401, 1256}, CodePageRow{"Lithuanian", 0x0427, 1257},
        CodePageRow{"Vietnamese", 0x042A, 1258}, CodePageRow{"HindiIsUnicodeOnly", 0x0439, 0},
        CodePageRow{"NoLanguage", 0, 0}),
    RowName<CodePageRow>);

// Expected contents of the loaded tables for one locale. The rows are plain aggregates filled by
// position, so a field added or moved here shifts the values in every row below.
struct LocaleRow {
    const char* name;
    const char* locale;
    int language, sublanguage, codePage;
    // Separators are single chars. Korean dates have a dot and a blank between fields, which does
    // not fit, so that row expects the slash instead.
    char dateSeparator, timeSeparator;
    // Layouts are in our pattern language with its quoting, not in ICU's.
    const char* shortDate;
    const char* longDate;
    const char* shortTime;
    const char* longTime;
    const char* sunday;
    const char* longTuesday;
    const char* january;
    const char* fullDecember;
    const char* am;
    const char* pm;
    const char* era1980;  // era name of 1980-01-01
    // The year counted in that era: 1980 is 55 in 昭和 (1980 - 1925), 69 in 民國 (1980 - 1911), 2523
    // in the Buddhist era (1980 + 543) and unchanged in the Gregorian calendar.
    int eraYear1980;
};

class IcuLocaleTables : public ::testing::TestWithParam<LocaleRow> {};

TEST_P(IcuLocaleTables, Load) {
    const LocaleRow& row = GetParam();
    const IcuLocaleSource source(row.locale);
    // A reduced ICU data build may lack a locale. Without this skip the loader would fill in its
    // fallbacks and the row would fail for a reason unrelated to conversion.
    if (!source.Known()) {
        GTEST_SKIP() << "ICU has no data for " << row.locale;
    }
    const DateLocaleTables t = LoadDateLocaleFrom(source);
    EXPECT_EQ(t.LocaleLanguage, row.language);
    EXPECT_EQ(t.LocaleSublanguage, row.sublanguage);
    EXPECT_EQ(t.AnsiCodePage, row.codePage);
    EXPECT_EQ(t.DateSeparatorChar, row.dateSeparator);
    EXPECT_EQ(t.TimeSeparatorChar, row.timeSeparator);
    EXPECT_EQ(t.ShortDateLayout, row.shortDate);
    EXPECT_EQ(t.LongDateLayout, row.longDate);
    EXPECT_EQ(t.ShortTimeLayout, row.shortTime);
    EXPECT_EQ(t.LongTimeLayout, row.longTime);
    // The weekday arrays start with Sunday at 1, so index 3 is Tuesday, and the month arrays start
    // with January at 1. Checking both a first and a later entry would show a list shifted by one.
    EXPECT_EQ(t.ShortWeekdayNames[1], row.sunday);
    EXPECT_EQ(t.LongWeekdayNames[3], row.longTuesday);
    EXPECT_EQ(t.AbbrevMonthNames[1], row.january);
    EXPECT_EQ(t.FullMonthNames[12], row.fullDecember);
    EXPECT_EQ(t.AmText, row.am);
    EXPECT_EQ(t.PmText, row.pm);
    // The era object is dereferenced next, so a missing one has to end the test here.
    ASSERT_NE(t.Era, nullptr);
    std::string era;
    int eraYear = 0;
    ASSERT_TRUE(t.Era->EraName(1980, 1, 1, era));
    ASSERT_TRUE(t.Era->EraYear(1980, 1, 1, eraYear));
    EXPECT_EQ(era, row.era1980);
    EXPECT_EQ(eraYear, row.eraYear1980);
}

// Every row depends on ICU's locale data (ICU 72); the names say what the row is about.
INSTANTIATE_TEST_SUITE_P(
    IcuText, IcuLocaleTables,
    ::testing::Values(
        LocaleRow{"JapaneseWithImperialEras", "ja_JP.UTF-8", 17, 1, 932, '/', ':', "yyyy'/'mm'/'dd",
                  "yyyy'年'm'月'd'日'", "h:mm", "h:mm:ss", "日", "火曜日", "1月", "12月", "午前",
                  "午後", "昭和", 55},
        LocaleRow{"UsEnglishTwelveHourMarkerAfter", "en_US.UTF-8", 9, 1, 1252, '/', ':',
                  "m'/'d'/'yy", "mmmm d, yyyy", "h:mm AMPM", "h:mm:ss AMPM", "Sun", "Tuesday",
                  "Jan", "December", "AM", "PM", "AD", 1980},
        LocaleRow{"TheCLocaleIsUsEnglish", "C", 9, 1, 1252, '/', ':', "m'/'d'/'yy", "mmmm d, yyyy",
                  "h:mm AMPM", "h:mm:ss AMPM", "Sun", "Tuesday", "Jan", "December", "AM", "PM",
                  "AD", 1980},
        LocaleRow{"GermanDotSeparatorTwoDigitHour", "de_DE", 7, 1, 1252, '.', ':', "dd.mm.yy",
                  "d. mmmm yyyy", "hh:mm", "hh:mm:ss", "So.", "Dienstag", "Jan.", "Dezember", "AM",
                  "PM", "n. Chr.", 1980},
        LocaleRow{"TraditionalChineseWithRocEra", "zh_TW", 4, 1, 950, '/', ':', "yyyy'/'m'/'d",
                  "yyyy'年'm'月'd'日'", "AMPM h:mm", "AMPM h:mm:ss", "週日", "星期二", "1月",
                  "12月", "上午", "下午", "民國", 69},
        LocaleRow{"SimplifiedChineseGregorianEra", "zh_CN", 4, 2, 936, '/', ':', "yyyy'/'m'/'d",
                  "yyyy'年'm'月'd'日'", "hh:mm", "hh:mm:ss", "周日", "星期二", "1月", "十二月",
                  "上午", "下午", "公元", 1980},
        LocaleRow{"KoreanTwoByteDateSeparatorFallsBack", "ko_KR", 18, 1, 949, '/', ':', "yy. m. d.",
                  "yyyy'년' m'월' d'일'", "AMPM h:mm", "AMPM h:mm:ss", "일", "화요일", "1월",
                  "12월", "오전", "오후", "AD", 1980},
        LocaleRow{"JapaneseCalendarAskedRewritesTheLayouts", "ja_JP@calendar=japanese", 17, 1, 932,
                  '/', ':', "ge'/'m'/'d", "gggeeee'年'm'月'd'日'", "h:mm", "h:mm:ss", "日",
                  "火曜日", "1月", "12月", "午前", "午後", "昭和", 55},
        LocaleRow{"RocCalendarAsked", "zh_TW@calendar=roc", 4, 1, 950, '/', ':', "ggge'/'m'/'d",
                  "ggge'年'm'月'd'日'", "AMPM h:mm", "AMPM h:mm:ss", "週日", "星期二", "1月",
                  "12月", "上午", "下午", "民國", 69},
        LocaleRow{"KoreanCalendarAskedRewritesGregorianLayouts", "ko_KR@calendar=dangi", 18, 1, 949,
                  '/', ':', "ee. m. d.", "eeee'년' m'월' d'일'", "AMPM h:mm", "AMPM h:mm:ss", "일",
                  "화요일", "1월", "12월", "오전", "오후", "AD", 1980},
        LocaleRow{"ThaiLayoutsAreGregorianThoughIcuDefaultsToBuddhist", "th_TH", 30, 1, 874, '/',
                  ':', "d'/'m'/'yy", "d mmmm gg yyyy", "hh:mm", "hh:mm:ss", "อา.", "วันอังคาร",
                  "ม.ค.", "ธันวาคม", "ก่อนเที่ยง", "หลังเที่ยง", "ค.ศ.", 1980},
        LocaleRow{"ThaiBuddhistEraAsked", "th_TH@calendar=buddhist", 30, 1, 874, '/', ':',
                  "d'/'m'/'yy", "d mmmm gg yyyy", "hh:mm", "hh:mm:ss", "อา.", "วันอังคาร", "ม.ค.",
                  "ธันวาคม", "ก่อนเที่ยง", "หลังเที่ยง", "พ.ศ.", 2523},
        LocaleRow{"SerbianLatinModifier", "sr_RS.UTF-8@latin", 26, 9, 1250, '.', ':', "d.m.yy.",
                  "d. mmmm yyyy.", "hh:mm", "hh:mm:ss", "ned", "utorak", "jan", "decembar", "AM",
                  "PM", "n. e.", 1980}),
    RowName<LocaleRow>);

// The calendar keyword decides the type, and the locale data does not. Thai stays at 1 although
// ICU defaults it to the Buddhist calendar, and "xx_YY@calendar=roc" still gives 4 although ICU
// has no such locale.
TEST(IcuLocaleItems, CalendarTypeComesFromTheName) {
    struct Row {
        const char* locale;
        const char* expected;
    };
    for (const Row& row :
         {Row{"ja_JP", "1"}, Row{"ja_JP@calendar=japanese", "3"}, Row{"zh_TW@calendar=roc", "4"},
          Row{"ko_KR@calendar=dangi", "5"}, Row{"ja_JP@calendar=gregorian", "1"}, Row{"th_TH", "1"},
          Row{"th_TH@calendar=buddhist", "1"}, Row{"xx_YY@calendar=roc", "4"}}) {
        EXPECT_EQ(IcuLocaleSource(row.locale).Item(LocaleItem::LOCALE_ICALENDARTYPE), row.expected)
            << row.locale;
    }
}

// Follows the layouts one step further than the table rows: the long layout gggeeee must print the
// full era name with its year, and the short layout ge only the first character of the name.
TEST(IcuLocaleItems, EraCalendarLayoutsRenderTheEra) {
    const DateTime day = MakeDate(1980, 1, 1);
    const DateLocaleTables japanese = LoadDateLocaleFor("ja_JP@calendar=japanese");
    const DateLocaleTables roc = LoadDateLocaleFor("zh_TW@calendar=roc");
    // The skip can come after loading because an unknown locale still loads, with fallback values.
    // It must come before the comparisons, which those fallbacks would fail.
    if (!IcuLocaleSource("ja_JP").Known() || !IcuLocaleSource("zh_TW").Known()) {
        GTEST_SKIP() << "ICU lacks Japanese or Traditional Chinese data";
    }
    EXPECT_EQ(FormatDatePattern(japanese, "dddddd", day), "昭和55年1月1日");
    EXPECT_EQ(FormatDatePattern(japanese, "ddddd", day), "昭55/1/1");
    EXPECT_EQ(FormatDatePattern(roc, "dddddd", day), "民國69年1月1日");
}

// A locale that ICU lacks must not borrow the texts of ICU's default locale, which follows
// the environment.
class IcuDefaultLocale : public ::testing::Test {
  protected:
    // ICU's default locale is shared by the whole process, so it is saved before each test and put
    // back afterwards. Otherwise a test that sets German would change the results of tests that
    // run later in the same process.
    void SetUp() override { saved_ = icu::Locale::getDefault(); }
    void TearDown() override {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(saved_, status);
    }

  private:
    // A copy, so it keeps its value while a test changes the default.
    icu::Locale saved_;
};

// German is made the default because its texts are easy to tell from the fallbacks: a borrowed
// Sunday would read Sonntag. The first half checks that the source reports nothing, the second
// that the loader then fills every gap itself.
TEST_F(IcuDefaultLocale, AnUnknownLocaleTakesTheFallbacksNotTheDefaultLocale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("de_DE"), status);
    const IcuLocaleSource source("xx_YY.UTF-8");
    EXPECT_FALSE(source.Known());
    // Zero means no language. The loader turns it into 9, English, further down.
    EXPECT_EQ(source.LanguageId(), 0);
    EXPECT_EQ(source.Item(LocaleItem::LOCALE_SDAYNAME1), std::nullopt);
    EXPECT_EQ(source.Item(LocaleItem::LOCALE_SSHORTDATE), std::nullopt);
    EXPECT_EQ(source.Item(LocaleItem::LOCALE_IDEFAULTANSICODEPAGE), std::nullopt);

    // The source gave no code page and no names, so these values come from the loader's own
    // fallbacks. The fallback short layout has bare slashes, unlike the quoted ones that
    // conversion produces.
    const DateLocaleTables tables = LoadDateLocaleFrom(source);
    EXPECT_EQ(tables.LocaleLanguage, 9);
    EXPECT_EQ(tables.LongWeekdayNames[1], "Sunday");
    EXPECT_EQ(tables.ShortDateLayout, "m/d/yy");
    EXPECT_EQ(tables.ShortTimeLayout, "h:mm AMPM");
    EXPECT_EQ(tables.AmText, "am");
    EXPECT_EQ(tables.AnsiCodePage, 1252);
}

// The first three names hold characters that do not belong in a locale identifier, among them a
// path-like one, and "xx" is well formed but has no data. All must end up the same way: unknown,
// language 0 and no items.
TEST(IcuLocaleItems, NamesThatAreNoLocaleIdentifiersAreUnknown) {
    for (const char* name : {"ja/JP", "ja JP", "ja_JP/../en_US", "xx"}) {
        const IcuLocaleSource source(name);
        EXPECT_FALSE(source.Known()) << name;
        EXPECT_EQ(source.LanguageId(), 0) << name;
        EXPECT_EQ(source.Item(LocaleItem::LOCALE_SMONTHNAME1), std::nullopt) << name;
    }
}

// The counterpart of the unknown-locale test: with German as the default, a locale that ICU does
// have must still give its own names, 日曜日 and not Sonntag.
TEST_F(IcuDefaultLocale, AKnownLocaleIgnoresTheDefaultLocale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("de_DE"), status);
    if (!IcuLocaleSource("ja_JP").Known()) {
        GTEST_SKIP() << "ICU has no Japanese locale data";
    }
    const DateLocaleTables tables = LoadDateLocaleFor("ja_JP");
    EXPECT_EQ(tables.LongWeekdayNames[1], "日曜日");
    EXPECT_EQ(tables.FullMonthNames[3], "3月");
}

// Differential: the converted short and long layouts, rendered by our formatter with the
// locale's own tables, give the text that ICU itself formats from its patterns, day after
// day across the years the program shows.
class LayoutsRenderLikeIcu : public ::testing::TestWithParam<const char*> {};

TEST_P(LayoutsRenderLikeIcu, OverTheYearsOfTheGrid) {
    const char* name = GetParam();
    const IcuLocaleSource source(name);
    if (!source.Known()) {
        GTEST_SKIP() << "ICU has no data for " << name;
    }
    const DateLocaleTables tables = LoadDateLocaleFrom(source);
    // The calendar is pinned to Gregorian because the layouts under test are. Appending the
    // keyword works only while the listed names yield identifiers without one of their own;
    // "sr_RS@latin" qualifies, since its modifier becomes a script.
    const icu::Locale locale((source.IcuId() + "@calendar=gregorian").c_str());
    std::unique_ptr<icu::DateFormat> shortFormat(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    std::unique_ptr<icu::DateFormat> longFormat(
        icu::DateFormat::createDateInstance(icu::DateFormat::kLong, locale));
    // ICU returns null when it cannot create a formatter, and both are dereferenced straight after
    // this.
    ASSERT_TRUE(shortFormat && longFormat);
    // The instants below are midnights in GMT. Formatted in a zone west of it, each would show the
    // day before.
    shortFormat->setTimeZone(*icu::TimeZone::getGMT());
    longFormat->setTimeZone(*icu::TimeZone::getGMT());

    using namespace std::chrono;
    // Limits the output when a whole locale is wrong. The limit is tested once per day and each
    // day checks two layouts, so a sixth failure can still be reported.
    int mismatches = 0;
    // Eleven shares no factor with seven, so the steps pass through all weekdays, and they also
    // drift through the days of the month. That gives broad coverage of sixty years at an eleventh
    // of the cost.
    for (sys_days day = sys_days{year{1980} / 1 / 1};
         day <= sys_days{year{2039} / 12 / 31} && mismatches < 5; day += days{11}) {
        const year_month_day date{day};
        const DateTime value = MakeDate(static_cast<std::uint16_t>(int(date.year())),
                                        static_cast<std::uint16_t>(unsigned(date.month())),
                                        static_cast<std::uint16_t>(unsigned(date.day())));
        // Days since 1970 times the milliseconds in a day: 1980-01-01 is day 3652, or
        // 315,532,800,000 ms.
        const double time = day.time_since_epoch().count() * 86'400'000.0;
        // Five d stand for the short date layout of the tables and six for the long one, so the
        // comparison goes through the loaded layouts and not through a pattern written here.
        for (const auto& [layout, format] :
             {std::pair{"ddddd", shortFormat.get()}, std::pair{"dddddd", longFormat.get()}}) {
            icu::UnicodeString text;
            format->format(time, text);
            std::string expected;
            text.toUTF8String(expected);
            const std::string ours = FormatDatePattern(tables, layout, value);
            if (ours != expected) {
                ++mismatches;
                ADD_FAILURE() << name << " " << layout << " on " << int(date.year()) << "-"
                              << unsigned(date.month()) << "-" << unsigned(date.day())
                              << ": ours \"" << ours << "\", ICU \"" << expected << "\"";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, LayoutsRenderLikeIcu,
                         ::testing::Values("ja_JP", "en_US", "en_GB", "de_DE", "fr_FR", "es_ES",
                                           "it_IT", "nl_NL", "pt_BR", "sv_SE", "pl_PL", "cs_CZ",
                                           "ru_RU", "el_GR", "tr_TR", "zh_CN", "zh_TW", "ko_KR",
                                           "vi_VN", "sr_RS@latin"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Locale names can hold characters that GoogleTest rejects in a test
                             // name, so each one that is not a letter or digit becomes an
                             // underscore: sr_RS@latin is listed as sr_RS_latin. Two names that
                             // differ only in such characters would collide.
                             std::string name = info.param;
                             for (char& c : name) {
                                 // The cast matters because std::isalnum has undefined behaviour
                                 // for negative values, which a plain char can hold.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// Differential for the era calendars: every item that the tables take from ICU, rendered by
// our formatter, gives the text that ICU's own formatter gives in the same calendar and style
// (short and long date, month and day names, era name and year, the clock and its markers),
// over the years of the grid and on the days around every change of era in them. ICU's
// one-letter era in a short date is the Latin initial (R1/5/1); our one-letter era is the
// first character of the name (令1/5/1), so the initial is taken as that character.
struct EraCalendarCase {
    // The pattern given to our formatter.
    const char* ours;
    const char* icu;  // an ICU pattern, or a style name: "short", "long", "short time", ...
    // A numbering override for single fields, in ICU's own syntax: "y=jpanyear" writes only the
    // year field with Japanese year numbering. Empty means the locale's usual digits.
    const char* icuOverride = "";
};

// Builds the ICU side of a comparison. The four style names go to ICU's factory functions, which
// choose the locale's own pattern, and any other text is taken as a pattern. Returns null when ICU
// cannot build the formatter, so callers must check.
std::unique_ptr<icu::DateFormat> IcuFormatterFor(const EraCalendarCase& c,
                                                 const icu::Locale& locale) {
    // The view makes the comparisons below go by content; comparing the raw pointers with literals
    // would not.
    const std::string_view style = c.icu;
    std::unique_ptr<icu::DateFormat> format;
    if (style == "short" || style == "long") {
        format.reset(icu::DateFormat::createDateInstance(
            style == "short" ? icu::DateFormat::kShort : icu::DateFormat::kLong, locale));
    } else if (style == "short time" || style == "medium time") {
        format.reset(icu::DateFormat::createTimeInstance(
            style == "short time" ? icu::DateFormat::kShort : icu::DateFormat::kMedium, locale));
    } else {
        UErrorCode status = U_ZERO_ERROR;
        format = std::make_unique<icu::SimpleDateFormat>(
            icu::UnicodeString::fromUTF8(c.icu), icu::UnicodeString::fromUTF8(c.icuOverride),
            locale, status);
        if (U_FAILURE(status)) {
            // The constructor hands back an object even when it reports failure through the
            // status. Dropping it turns that into the null that callers test for.
            format.reset();
        }
    }
    if (format) {
        // Every formatter gets GMT here, in one place, because the test computes its instants in
        // GMT.
        format->setTimeZone(*icu::TimeZone::getGMT());
    }
    return format;
}

std::string IcuText(icu::DateFormat& format, double time) {
    icu::UnicodeString text;
    format.format(time, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

// A locale with its calendar keyword, and whether its clock items can be compared with ICU's text
// at all.
struct EraCalendarLocale {
    const char* name;
    // ICU writes zh_TW's times with day periods (上午, 晚上) and no blank after them, which the
    // time layouts, built from the clock's items alone, do not follow.
    bool clockLikeIcu;
};

class EraCalendarItemsRenderLikeIcu : public ::testing::TestWithParam<EraCalendarLocale> {};

TEST_P(EraCalendarItemsRenderLikeIcu, InEveryStyle) {
    const char* name = GetParam().name;
    const IcuLocaleSource source(name);
    if (!source.Known()) {
        GTEST_SKIP() << "ICU has no data for " << name;
    }
    DateLocaleTables tables = LoadDateLocaleFrom(source);
    // Unlike the Gregorian comparison, the identifier is used as it stands, so its calendar
    // keyword makes ICU format in the era calendar.
    const icu::Locale locale(source.IcuId().c_str());
    // Decides two things below: the numbering override for the long era year, and the exchange of
    // the Latin initial in short dates. The Republic of China calendar needs neither.
    const bool japanese = source.IcuId().find("calendar=japanese") != std::string::npos;
    // The first two cases compare whole layouts, the others single fields, so a failure in a
    // layout can be traced to the item behind it. On 2019-05-01 "e" must give 1 and "eeee" 元 in
    // the Japanese calendar.
    std::vector<EraCalendarCase> cases = {
        {"ddddd", "short"},
        {"dddddd", "long"},
        {"mmm", "MMM"},
        {"mmmm", "MMMM"},
        {"ddd", "EEE"},
        {"dddd", "EEEE"},
        {"gg", "G"},
        {"e", "y"},
        // The long form of the era year is the one of the long date: 元 for the first year in
        // the Japanese calendar.
        {"eeee", "y", japanese ? "y=jpanyear" : ""},
    };
    if (GetParam().clockLikeIcu) {
        cases.insert(cases.end(), {{"t", "short time"}, {"tt", "medium time"}, {"ampm", "a"}});
    }
    // These two are not compared themselves. They supply the initial to look for in ICU's short
    // date and the full name whose first character replaces it.
    std::unique_ptr<icu::DateFormat> narrowEra(IcuFormatterFor({"", "GGGGG"}, locale));
    std::unique_ptr<icu::DateFormat> era(IcuFormatterFor({"", "G"}, locale));
    ASSERT_TRUE(narrowEra && era);

    using namespace std::chrono;
    std::vector<sys_days> dates;
    for (sys_days day = sys_days{year{1980} / 1 / 1}; day <= sys_days{year{2039} / 12 / 31};
         day += days{11}) {
        dates.push_back(day);
    }
    // Adds the last day of the old era and the first of the new one for both changes. The
    // eleven-day steps miss all four dates: 1989-01-08, for example, lies 3295 days after the
    // start, between steps 3289 and 3300.
    for (const auto change : {year{1989} / 1 / 8, year{2019} / 5 / 1}) {
        dates.push_back(sys_days{change} - days{1});
        dates.push_back(sys_days{change});
    }
    // Counts over all cases together. Once ten have failed, the later cases still create their
    // formatter but compare no more dates.
    int mismatches = 0;
    for (const EraCalendarCase& c : cases) {
        std::unique_ptr<icu::DateFormat> format = IcuFormatterFor(c, locale);
        ASSERT_TRUE(format) << c.icu;
        for (std::size_t i = 0; i < dates.size() && mismatches < 10; ++i) {
            const year_month_day date{dates[i]};
            // Morning and afternoon in turn, so that both markers and both halves of the
            // clock are seen.
            const int hour = i % 2 == 0 ? 9 : 21;
            // A DateTime is a day number plus a fraction of a day, so date and time of day are
            // simply added. The minutes and seconds differ, so swapped fields would show.
            const DateTime value = MakeDate(static_cast<std::uint16_t>(int(date.year())),
                                            static_cast<std::uint16_t>(unsigned(date.month())),
                                            static_cast<std::uint16_t>(unsigned(date.day()))) +
                                   MakeTime(static_cast<std::uint16_t>(hour), 5, 7, 0);
            // The same moment in ICU's milliseconds: whole hours since 1970 times 3,600,000, plus
            // 307,000 for 5 minutes and 7 seconds. It has to match the value above, or the clock
            // cases compare different times.
            const double time =
                (dates[i].time_since_epoch().count() * 24.0 + hour) * 3'600'000.0 + 307'000.0;
            std::string expected = IcuText(*format, time);
            if (std::string_view(c.icu) == "short") {
                // Asked for the same instant as the date, so the initial and the name belong to
                // the era in force then, also on the days around a change.
                const std::string initial = IcuText(*narrowEra, time);
                const std::string full = IcuText(*era, time);
                const auto at = expected.find(initial);
                // Only Japanese short dates are rewritten. For 2019-05-01 ICU's R1/5/1 becomes
                // 令1/5/1; a short date without the initial is compared as it is.
                if (japanese && at != std::string::npos && !full.empty()) {
                    // The first character of the name: one kanji, three bytes of UTF-8.
                    expected.replace(at, initial.size(), full.substr(0, 3));
                }
            }
            const std::string ours = FormatDatePattern(tables, c.ours, value);
            if (ours != expected) {
                ++mismatches;
                ADD_FAILURE() << name << " " << c.ours << " (ICU " << c.icu << ") on "
                              << int(date.year()) << "-" << unsigned(date.month()) << "-"
                              << unsigned(date.day()) << " " << hour << ":05: ours \"" << ours
                              << "\", ICU \"" << expected << "\"";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, EraCalendarItemsRenderLikeIcu,
                         ::testing::Values(EraCalendarLocale{"ja_JP@calendar=japanese", true},
                                           EraCalendarLocale{"zh_TW@calendar=roc", false}),
                         [](const ::testing::TestParamInfo<EraCalendarLocale>& info) {
                             // The calendar keyword brings in both @ and =, so
                             // ja_JP@calendar=japanese is listed as ja_JP_calendar_japanese.
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// Differential: the items read from ICU's resource data are the ones that ICU's own date
// formatters and their symbols give: names, AM/PM, the converted short and long date
// layouts and what is read from the short time pattern.
struct FormatterItems {
    // Holds only what ICU's formatters could supply. An item left out is not compared, and an
    // empty map means that the formatters could not be used.
    std::map<LocaleItem, std::string> items;
};

std::string Utf8Of(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Collects the expected items through ICU's public formatter classes, a different route from the
// resource data that IcuLocaleSource reads. The date and time patterns do go through
// ConvertIcuDatePattern and ReadIcuHourStyle, so for those items the test checks that the right
// pattern was found, not that its conversion is right.
FormatterItems ItemsOfIcuFormatters(const std::string& patternLocaleId) {
    FormatterItems result;
    const icu::Locale locale(patternLocaleId.c_str());
    std::unique_ptr<icu::DateFormat> shortDate(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    std::unique_ptr<icu::DateFormat> longDate(
        icu::DateFormat::createDateInstance(icu::DateFormat::kLong, locale));
    std::unique_ptr<icu::DateFormat> shortTime(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
    // Patterns and symbols are available only on SimpleDateFormat. The cast of a null pointer is
    // null too, so the one check below also covers formatters that ICU failed to create.
    const auto* simpleDate = dynamic_cast<const icu::SimpleDateFormat*>(shortDate.get());
    const auto* simpleLong = dynamic_cast<const icu::SimpleDateFormat*>(longDate.get());
    const auto* simpleTime = dynamic_cast<const icu::SimpleDateFormat*>(shortTime.get());
    if (simpleDate == nullptr || simpleLong == nullptr || simpleTime == nullptr) {
        return result;
    }
    auto& items = result.items;
    // The symbols belong to the short date formatter, and the name arrays fetched below belong to
    // the symbols. None of them is freed here, and they last only as long as that formatter.
    const icu::DateFormatSymbols& symbols = *simpleDate->getDateFormatSymbols();
    std::int32_t count = 0;
    const icu::UnicodeString* names = symbols.getWeekdays(count, icu::DateFormatSymbols::FORMAT,
                                                          icu::DateFormatSymbols::ABBREVIATED);
    for (int mondayBased = 1; mondayBased <= 7 && count >= 8; ++mondayBased) {
        // ICU's weekday array has eight entries with 0 unused and Sunday at 1, while the items
        // count from Monday. Monday, 1, gives 1 % 7 + 1 = 2, and Sunday, 7, gives 0 + 1 = 1.
        items[AbbrevDayNameItem(mondayBased)] = Utf8Of(names[mondayBased % 7 + 1]);
    }
    names =
        symbols.getWeekdays(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
    for (int mondayBased = 1; mondayBased <= 7 && count >= 8; ++mondayBased) {
        items[DayNameItem(mondayBased)] = Utf8Of(names[mondayBased % 7 + 1]);
    }
    names = symbols.getMonths(count, icu::DateFormatSymbols::FORMAT,
                              icu::DateFormatSymbols::ABBREVIATED);
    // Here ICU counts from 0, hence the month - 1 below. The test is for at least twelve because
    // some calendars have a thirteenth month, which has no part in this comparison.
    for (int month = 1; month <= 12 && count >= 12; ++month) {
        items[AbbrevMonthNameItem(month)] = Utf8Of(names[month - 1]);
    }
    names = symbols.getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
    for (int month = 1; month <= 12 && count >= 12; ++month) {
        items[MonthNameItem(month)] = Utf8Of(names[month - 1]);
    }
    names = symbols.getAmPmStrings(count);
    // Index 0 is the morning marker and index 1 the afternoon one.
    if (count >= 2) {
        items[LocaleItem::LOCALE_S1159] = Utf8Of(names[0]);
        items[LocaleItem::LOCALE_S2359] = Utf8Of(names[1]);
    }
    icu::UnicodeString pattern;
    // An era calendar's pattern does not show its numbering override, which decides how the
    // era year reads (元年 or 1); EraCalendarItemsRenderLikeIcu compares those layouts by
    // what they render instead.
    if (patternLocaleId.ends_with("@calendar=gregorian")) {
        // The pattern string is reused: toPattern overwrites it and returns a reference to it.
        // Each result is therefore copied out as UTF-8 before the next call.
        const std::string shortPattern = Utf8Of(simpleDate->toPattern(pattern));
        items[LocaleItem::LOCALE_SSHORTDATE] = ConvertIcuDatePattern(shortPattern);
        items[LocaleItem::LOCALE_SLONGDATE] =
            ConvertIcuDatePattern(Utf8Of(simpleLong->toPattern(pattern)));
    }
    const std::string timePattern = Utf8Of(simpleTime->toPattern(pattern));
    // A pattern without an hour field leaves the three clock items out of the map, so they are not
    // compared.
    if (const auto hour = ReadIcuHourStyle(timePattern)) {
        // Locale items are texts, so the flags are spelled "1" and "0".
        items[LocaleItem::LOCALE_ITIME] = hour->twentyFourHour ? "1" : "0";
        items[LocaleItem::LOCALE_ITLZERO] = hour->leadingZero ? "1" : "0";
        items[LocaleItem::LOCALE_ITIMEMARKPOSN] = hour->markerBeforeHour ? "1" : "0";
    }
    return result;
}

class ItemsLikeIcuFormatters : public ::testing::TestWithParam<const char*> {};

TEST_P(ItemsLikeIcuFormatters, ForTheLocale) {
    const char* name = GetParam();
    const IcuLocaleSource source(name);
    if (!source.Known()) {
        GTEST_SKIP() << "ICU has no data for " << name;
    }
    // The calendar is always named outright. Left open, ICU would choose the locale's default,
    // which for Thai is the Buddhist calendar, while the source's layouts stay Gregorian unless an
    // era calendar is asked for.
    const std::string calendar =
        source.IcuId().find("@calendar=japanese") != std::string::npos ? "japanese"
        : source.IcuId().find("@calendar=roc") != std::string::npos    ? "roc"
                                                                       : "gregorian";
    const icu::Locale base(source.IcuId().c_str());
    // The base name drops any keywords but keeps the script, so exactly one calendar keyword is
    // attached: zh_TW@calendar=roc comes out unchanged, and ja_JP gains @calendar=gregorian.
    const FormatterItems expected =
        ItemsOfIcuFormatters(std::string(base.getBaseName()) + "@calendar=" + calendar);
    // An empty map would let the loop below pass without comparing anything.
    ASSERT_FALSE(expected.items.empty());
    for (const auto& [item, text] : expected.items) {
        // Item returns an optional, so an item that the source lacks is unequal to the text and is
        // reported as a failure.
        EXPECT_EQ(source.Item(item), text) << name << " item " << static_cast<int>(item);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ItemsLikeIcuFormatters,
                         ::testing::Values("ja_JP", "ja_JP@calendar=japanese", "en_US", "en_GB",
                                           "en_IN", "de_DE", "de_AT", "de_CH", "fr_FR", "fr_CA",
                                           "es_ES", "es_MX", "it_IT", "nl_NL", "pt_BR", "pt_PT",
                                           "sv_SE", "pl_PL", "cs_CZ", "ru_RU", "uk_UA", "el_GR",
                                           "tr_TR", "ar_EG", "he_IL", "hi_IN", "th_TH", "zh_CN",
                                           "zh_TW", "zh_TW@calendar=roc", "zh_HK", "ko_KR", "vi_VN",
                                           "sr_RS@latin", "sr_RS", "bem_ZM", "mk_MK"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Underscores replace the characters that GoogleTest does not accept.
                             // sr_RS and sr_RS@latin stay distinct because the modifier's letters
                             // are kept.
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

}  // namespace
}  // namespace youbi
