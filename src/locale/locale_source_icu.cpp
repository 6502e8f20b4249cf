#include "locale/locale_source_icu.h"

#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/ures.h>

#include <array>
#include <cctype>
#include <utility>
#include <vector>

#include "locale/internal/calendar_keyword.h"
#include "locale/internal/era_calendar_icu.h"
#include "locale/internal/icu_date_pattern.h"
#include "locale/internal/locale_data_icu.h"
#include "locale/internal/posix_locale_name.h"
#include "text/integer_text.h"

namespace youbi {
namespace {

constexpr std::string_view kDateFieldLetters = "yYurMLd";
constexpr std::string_view kTimeFieldLetters = "hHkKms";

std::string CalendarKeyword(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::array<char, 64> value{};
    const auto length = locale.getKeywordValue("calendar", value.data(),
                                               static_cast<int32_t>(value.size()), status);
    if (U_FAILURE(status) || length <= 0) {
        return {};
    }
    return std::string(value.data(), static_cast<std::size_t>(length));
}

// A locale without a calendar keyword, or with one no table here knows, is Gregorian.
int CalendarTypeOf(const std::string& calendar) {
    const int type = CalendarTypeOfKeyword(calendar);
    return type != 0 ? type : kCalendarGregorian;
}

// ICU opens any name and quietly serves its root or the process default locale in place of
// one it has no data for; either would put a stranger's texts into the tables. The name
// comes from the environment, so anything but a plain identifier is refused before ICU
// looks it up.
bool IcuHasDataFor(const icu::Locale& locale) {
    for (const char* c = locale.getBaseName(); *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (!(std::isalnum(byte) && byte < 0x80) && byte != '_') {
            return false;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* bundle = ures_open(nullptr, locale.getBaseName(), &status);
    ures_close(bundle);
    return U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING;
}

std::string EraCalendarType(const icu::Locale& locale, const std::string& requested) {
    if (requested == "japanese" || requested == "roc" || requested == "buddhist") {
        return requested;
    }
    if (std::string_view(locale.getLanguage()) == "ja") {
        return "japanese";
    }
    if (std::string_view(locale.getLanguage()) == "zh") {
        icu::Locale likely = locale;
        UErrorCode status = U_ZERO_ERROR;
        likely.addLikelySubtags(status);
        if (U_SUCCESS(status) && std::string_view(likely.getCountry()) == "TW") {
            return "roc";
        }
    }
    return "gregorian";
}

std::string WithCalendar(const std::string& baseName, const std::string& calendar) {
    return baseName + "@calendar=" + calendar;
}

// The positions of ICU's DateTimePatterns: four time styles, full to short, then four
// date styles.
constexpr std::size_t kShortTimePattern = 3;
constexpr std::size_t kLongDatePattern = 5;
constexpr std::size_t kShortDatePattern = 7;

// The names of a calendar as ICU's date symbols find them: the calendar's own in the
// locale's bundles, else the Gregorian ones, which is where root sends every other calendar.
std::optional<std::vector<std::string>> CalendarNames(const IcuLocaleData& data,
                                                      const std::string& calendar,
                                                      std::vector<const char*> path) {
    path.insert(path.begin(), {"calendar", calendar.c_str()});
    if (calendar != "gregorian") {
        if (auto names = data.Strings(path, false)) {
            return names;
        }
        path[1] = "gregorian";
    }
    return data.Strings(path);
}

// The date and time patterns of a calendar: its own in the locale's bundles, else the
// generic calendar's there (root sends an era calendar's patterns to those), else root's.
UResourceBundlePtr CalendarPatterns(const IcuLocaleData& data, const std::string& calendar) {
    if (calendar != "gregorian") {
        for (const char* type : {calendar.c_str(), "generic"}) {
            if (auto patterns = data.Find({"calendar", type, "DateTimePatterns"}, false)) {
                return patterns;
            }
        }
        if (auto patterns = data.Find({"calendar", calendar.c_str(), "DateTimePatterns"})) {
            return patterns;
        }
    }
    return data.Find({"calendar", "gregorian", "DateTimePatterns"});
}

// Whether the pattern at `index` carries a numbering override for its years: ICU keeps a
// pattern and its override as an array of two strings ("Gy年M月d日", "y=jpanyear"), and the
// override makes the first year of a Japanese era 元 where the pattern alone writes 1.
bool HasYearNumberingOverride(UResourceBundle* patterns, std::size_t index) {
    UErrorCode status = U_ZERO_ERROR;
    const UResourceBundlePtr element(
        ures_getByIndex(patterns, static_cast<std::int32_t>(index), nullptr, &status));
    if (U_FAILURE(status) || ures_getType(element.get()) != URES_ARRAY) {
        return false;
    }
    const auto texts = ResourceStrings(element.get());
    if (!texts || texts->size() < 2) {
        return false;
    }
    const std::string& override = (*texts)[1];
    // "y=jpanyear", or the override of every field ("jpanyear") where it stands alone.
    return override.starts_with("y=") || override.find('=') == std::string::npos ||
           override.find(";y=") != std::string::npos;
}

}  // namespace

std::string IcuLocaleId(std::string_view posixName) {
    const PosixLocaleParts parts = SplitPosixLocaleName(posixName);
    if (parts.portable) {
        return "en_US";
    }
    const std::string_view modifier = parts.modifier;
    std::string id(parts.base);
    if (modifier.find('=') != modifier.npos) {
        id += '@';
        id += modifier;
    } else if (modifier == "latin" || modifier == "cyrillic") {
        const auto languageEnd = std::min(id.find('_'), id.size());
        id.insert(languageEnd, modifier == "latin" ? "_Latn" : "_Cyrl");
    }
    return id;
}

int WindowsAnsiCodePage(int languageId) {
    const int primary = languageId & 0x3FF;
    const int sub = languageId >> 10;
    // Languages whose script, and so whose code page, depends on the sublanguage.
    switch (primary) {
        case 0x04:  // Chinese: Taiwan, Hong Kong, Macao and neutral Traditional
            return sub == 1 || sub == 3 || sub == 5 || sub == 0x1F ? 950 : 936;
        case 0x1A:  // Croatian, Serbian, Bosnian
            return sub == 3 || sub == 7 || sub == 8 || sub == 0xA || sub == 0xC || sub == 0x19 ||
                           sub == 0x1B
                       ? 1251
                       : 1250;
        case 0x2C:  // Azerbaijani
            return sub == 2 || sub == 0x1D ? 1251 : 1254;
        case 0x43:  // Uzbek
            return sub == 2 || sub == 0x1E ? 1251 : 1254;
        case 0x50:  // Mongolian: the traditional script has no ANSI code page
            return sub == 2 || sub == 0x1F ? 0 : 1251;
        case 0x5D:  // Inuktitut: syllabics have no ANSI code page
            return sub == 2 ? 1252 : 0;
        default:
            break;
    }
    struct Assignment {
        int language;
        int codePage;
    };
    // clang-format off
    static constexpr Assignment assignments[] = {
        {0x11, 932}, {0x12, 949}, {0x1E, 874},
        {0x05, 1250}, {0x0E, 1250}, {0x15, 1250}, {0x18, 1250}, {0x1B, 1250}, {0x1C, 1250},
        {0x24, 1250}, {0x42, 1250},
        {0x02, 1251}, {0x19, 1251}, {0x22, 1251}, {0x23, 1251}, {0x28, 1251}, {0x2F, 1251},
        {0x3F, 1251}, {0x40, 1251}, {0x44, 1251}, {0x6D, 1251}, {0x85, 1251},
        {0x08, 1253}, {0x1F, 1254}, {0x0D, 1255},
        {0x01, 1256}, {0x20, 1256}, {0x29, 1256}, {0x80, 1256}, {0x8C, 1256}, {0x92, 1256},
        {0x25, 1257}, {0x26, 1257}, {0x27, 1257}, {0x2A, 1258},
        {0x03, 1252}, {0x06, 1252}, {0x07, 1252}, {0x09, 1252}, {0x0A, 1252}, {0x0B, 1252},
        {0x0C, 1252}, {0x0F, 1252}, {0x10, 1252}, {0x13, 1252}, {0x14, 1252}, {0x16, 1252},
        {0x17, 1252}, {0x1D, 1252}, {0x21, 1252}, {0x2D, 1252}, {0x2E, 1252}, {0x32, 1252},
        {0x34, 1252}, {0x35, 1252}, {0x36, 1252}, {0x38, 1252}, {0x3B, 1252}, {0x3C, 1252},
        {0x3E, 1252}, {0x41, 1252}, {0x52, 1252}, {0x56, 1252}, {0x5F, 1252}, {0x62, 1252},
        {0x64, 1252}, {0x68, 1252}, {0x6A, 1252}, {0x6B, 1252}, {0x6C, 1252}, {0x6E, 1252},
        {0x6F, 1252}, {0x70, 1252}, {0x7A, 1252}, {0x7C, 1252}, {0x7E, 1252}, {0x82, 1252},
        {0x83, 1252}, {0x84, 1252}, {0x86, 1252}, {0x87, 1252}, {0x88, 1252}, {0x91, 1252},
    };
    // clang-format on
    for (const Assignment& assignment : assignments) {
        if (assignment.language == primary) {
            return assignment.codePage;
        }
    }
    return 0;
}

IcuLocaleSource::IcuLocaleSource(std::string_view localeName) : icuId_(IcuLocaleId(localeName)) {
    const icu::Locale locale = icu::Locale::createFromName(icuId_.c_str());
    const std::string requested = CalendarKeyword(locale);
    items_[LocaleItem::LOCALE_ICALENDARTYPE] = IntegerText(CalendarTypeOf(requested));

    known_ = !locale.isBogus() && IcuHasDataFor(locale);
    const std::string baseName = known_ ? locale.getBaseName() : "root";
    if (known_) {
        // The LCID's low word is the language identifier.
        languageId_ = static_cast<int>(uloc_getLCID(locale.getBaseName()) & 0xFFFF);
    }
    if (languageId_ != 0) {
        items_[LocaleItem::LOCALE_IDEFAULTANSICODEPAGE] =
            IntegerText(WindowsAnsiCodePage(languageId_));
    }
    if (known_) {
        const bool eraLayouts = requested == "japanese" || requested == "roc";
        ReadLocaleData(baseName, eraLayouts ? requested : "gregorian");
    }
    era_ = CreateLazyIcuEraCalendar(WithCalendar(baseName, EraCalendarType(locale, requested)));
}

void IcuLocaleSource::ReadLocaleData(const std::string& baseName, const std::string& calendar) {
    const IcuLocaleData data(baseName.c_str());

    // ICU numbers the days from Sunday = 0; the items from Monday = 1.
    if (auto names = CalendarNames(data, calendar, {"dayNames", "format", "abbreviated"});
        names && names->size() >= 7) {
        for (int mondayBased = 1; mondayBased <= 7; ++mondayBased) {
            items_[AbbrevDayNameItem(mondayBased)] = (*names)[mondayBased % 7];
        }
    }
    if (auto names = CalendarNames(data, calendar, {"dayNames", "format", "wide"});
        names && names->size() >= 7) {
        for (int mondayBased = 1; mondayBased <= 7; ++mondayBased) {
            items_[DayNameItem(mondayBased)] = (*names)[mondayBased % 7];
        }
    }
    if (auto names = CalendarNames(data, calendar, {"monthNames", "format", "abbreviated"});
        names && names->size() >= 12) {
        for (int month = 1; month <= 12; ++month) {
            items_[AbbrevMonthNameItem(month)] = (*names)[month - 1];
        }
    }
    if (auto names = CalendarNames(data, calendar, {"monthNames", "format", "wide"});
        names && names->size() >= 12) {
        for (int month = 1; month <= 12; ++month) {
            items_[MonthNameItem(month)] = (*names)[month - 1];
        }
    }
    if (auto names = CalendarNames(data, calendar, {"AmPmMarkers"}); names && names->size() >= 2) {
        items_[LocaleItem::LOCALE_S1159] = (*names)[0];
        items_[LocaleItem::LOCALE_S2359] = (*names)[1];
    }

    const UResourceBundlePtr resource = CalendarPatterns(data, calendar);
    const auto patterns = resource ? ResourceStrings(resource.get()) : std::nullopt;
    if (!patterns || patterns->size() <= kShortDatePattern) {
        return;
    }
    // In an era calendar a year of one letter is the era year, written as a number unless
    // the pattern asks for the Japanese year numbers: 令和元年5月1日 but R1/5/1.
    const auto yearOf = [&](std::size_t index) {
        return calendar != "gregorian" && !HasYearNumberingOverride(resource.get(), index)
                   ? IcuYearField::EraYearNumber
                   : IcuYearField::WholeYear;
    };
    const std::string& shortDatePattern = (*patterns)[kShortDatePattern];
    items_[LocaleItem::LOCALE_SSHORTDATE] =
        ConvertIcuDatePattern(shortDatePattern, yearOf(kShortDatePattern));
    items_[LocaleItem::LOCALE_SLONGDATE] =
        ConvertIcuDatePattern((*patterns)[kLongDatePattern], yearOf(kLongDatePattern));
    if (auto separator = IcuFieldSeparator(shortDatePattern, kDateFieldLetters)) {
        items_[LocaleItem::LOCALE_SDATE] = std::move(*separator);
    }

    const std::string& shortTimePattern = (*patterns)[kShortTimePattern];
    if (auto separator = IcuFieldSeparator(shortTimePattern, kTimeFieldLetters)) {
        items_[LocaleItem::LOCALE_STIME] = std::move(*separator);
    }
    if (const auto hour = ReadIcuHourStyle(shortTimePattern)) {
        items_[LocaleItem::LOCALE_ITIME] = hour->twentyFourHour ? "1" : "0";
        items_[LocaleItem::LOCALE_ITLZERO] = hour->leadingZero ? "1" : "0";
        items_[LocaleItem::LOCALE_ITIMEMARKPOSN] = hour->markerBeforeHour ? "1" : "0";
    }
}

std::optional<std::string> IcuLocaleSource::Item(LocaleItem item) const {
    const auto found = items_.find(item);
    if (found == items_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace youbi
