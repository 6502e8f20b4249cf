/*
 * Builds a table of Windows-style locale items from ICU data for a POSIX or ICU locale name. The
 * constructor does all the work: it turns the name into an ICU identifier, tests whether ICU has
 * data for it, and from that derives the language identifier, the code page, the texts and
 * layouts, and the era calendar. The test comes first because its result picks the base name that
 * the later steps use. After construction Item() is a plain lookup, and an item that could not be
 * derived is absent from the map.
 */
#include "locale_source_icu.h"

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uloc.h>
#include <unicode/ures.h>

#include <array>
#include <cctype>
#include <utility>

#include "date_time.h"
#include "era_calendar_icu.h"
#include "icu_date_pattern.h"

namespace youbi {
namespace {

// ICU pattern letters that IcuFieldSeparator gets as the fields of a date: y, Y, u and r are
// years, M and L months, d the day. The era letter G is not among them.
constexpr std::string_view DateFieldLetters = "yYurMLd";
constexpr std::string_view TimeFieldLetters = "hHkKms";

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The value of the name's calendar keyword, or an empty string when there is none. A value too
// long for the buffer is an ICU failure, so it also comes back empty and never cut short.
std::string CalendarKeyword(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::array<char, 64> value{};
    const auto length = locale.getKeywordValue("calendar", value.data(),
                                               static_cast<int32_t>(value.size()), status);
    if (U_FAILURE(status) || length <= 0) {
        return {};
    }
    // ICU need not terminate a value that fills the buffer exactly, so the length marks its end.
    return std::string(value.data(), static_cast<std::size_t>(length));
}

// Calendars without a branch here, "buddhist" and the empty string included, count as Gregorian.
int CalendarTypeOf(const std::string& calendar) {
    if (calendar == "japanese") {
        return CalendarJapan;
    }
    if (calendar == "roc") {
        return CalendarTaiwan;
    }
    if (calendar == "dangi") {
        return CalendarKorea;
    }
    return CalendarGregorian;
}

// ICU opens any name and quietly serves its root or the process default locale in place of
// one it has no data for; either would put a stranger's texts into the tables. The name
// comes from the environment, so anything but a plain identifier is refused before ICU
// looks it up.
bool IcuHasDataFor(const icu::Locale& locale) {
    for (const char* c = locale.getBaseName(); *c != '\0'; ++c) {
        // isalnum is undefined for negative values, hence the unsigned byte. Its answer also
        // depends on the C locale, hence the separate ASCII test.
        const auto byte = static_cast<unsigned char>(*c);
        if (!(std::isalnum(byte) && byte < 0x80) && byte != '_') {
            return false;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* bundle = ures_open(nullptr, locale.getBaseName(), &status);
    ures_close(bundle);
    // Data from a parent locale is accepted: ICU reports it with a different warning, which
    // passes. Only the default warning means that root or the default locale was served.
    return U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING;
}

// Picks the calendar for era names and years. A requested era calendar wins over the language; any
// other request, "dangi" for instance, falls through to the language rules. The result is one of
// four fixed strings, so text from the locale name never gets into the identifier built from it.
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
        // Fills in a missing country, so zh_Hant becomes zh_Hant_TW and gets "roc", while plain zh
        // becomes zh_Hans_CN and stays Gregorian. A country already given is kept, so zh_HK is
        // Gregorian too.
        likely.addLikelySubtags(status);
        if (U_SUCCESS(status) && std::string_view(likely.getCountry()) == "TW") {
            return "roc";
        }
    }
    return "gregorian";
}

// The base name must carry no keywords of its own, since this adds the "@" that starts them.
std::string WithCalendar(const std::string& baseName, const std::string& calendar) {
    return baseName + "@calendar=" + calendar;
}

// Empty when the format is null or is not a SimpleDateFormat, the class that exposes a pattern.
std::string Pattern(const icu::DateFormat* format) {
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format);
    if (simple == nullptr) {
        return {};
    }
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return Utf8(pattern);
}

}  // namespace

// Drops the encoding and translates the modifier: "sr_RS.UTF-8@latin" becomes "sr_Latn_RS". The
// modifier is split off first, so a dot inside it is not taken for the start of an encoding.
std::string IcuLocaleId(std::string_view posixName) {
    std::string_view base = posixName;
    std::string_view modifier;
    if (const auto at = base.find('@'); at != base.npos) {
        modifier = base.substr(at + 1);
        base = base.substr(0, at);
    }
    if (const auto dot = base.find('.'); dot != base.npos) {
        base = base.substr(0, dot);
    }
    if (base.empty() || base == "C" || base == "POSIX") {
        return "en_US";
    }
    std::string id(base);
    // A modifier with "=" is already an ICU keyword and is kept, as in "ja_JP@calendar=japanese".
    // Modifiers other than these and the two scripts, such as "euro", are dropped.
    if (modifier.find('=') != modifier.npos) {
        id += '@';
        id += modifier;
    } else if (modifier == "latin" || modifier == "cyrillic") {
        // The script goes right after the language. Without an underscore find gives npos, which
        // min turns into the end of the string, so "sr" becomes "sr_Latn".
        const auto languageEnd = std::min(id.find('_'), id.size());
        id.insert(languageEnd, modifier == "latin" ? "_Latn" : "_Cyrl");
    }
    return id;
}

int WindowsAnsiCodePage(int languageId) {
    // The low 10 bits are the language, the rest the sublanguage: 0x0404 splits into 4 and 1 and
    // gives 950, 0x0804 into 4 and 2 and gives 936. The identifier must be cut to 16 bits
    // beforehand, or higher bits would spill into the sublanguage.
    const int primary = languageId & 0x3FF;
    const int sub = languageId >> 10;
    switch (primary) {
        case 0x11:
            return 932;
        case 0x12:
            return 949;
        case 0x04:  // Chinese: Taiwan, Hong Kong, Macao and neutral Traditional
            return sub == 1 || sub == 3 || sub == 5 || sub == 0x1F ? 950 : 936;
        case 0x1E:
            return 874;
        case 0x05:
        case 0x0E:
        case 0x15:
        case 0x18:
        case 0x1B:
        case 0x1C:
        case 0x24:
        case 0x42:
            return 1250;
        case 0x1A:  // Croatian, Serbian, Bosnian: the Cyrillic ones by sublanguage
            return sub == 3 || sub == 7 || sub == 8 || sub == 0xA || sub == 0xC || sub == 0x19 ||
                           sub == 0x1B
                       ? 1251
                       : 1250;
        case 0x02:
        case 0x19:
        case 0x22:
        case 0x23:
        case 0x28:
        case 0x2F:
        case 0x3F:
        case 0x40:
        case 0x44:
        case 0x6D:
        case 0x85:
            return 1251;
        case 0x50:  // Mongolian: Cyrillic, or the traditional script in Unicode only
            return sub == 2 || sub == 0x1F ? 0 : 1251;
        case 0x08:
            return 1253;
        case 0x1F:
            return 1254;
        case 0x2C:  // Azerbaijani and Uzbek: Latin, or Cyrillic by sublanguage
            return sub == 2 || sub == 0x1D ? 1251 : 1254;
        case 0x43:
            return sub == 2 || sub == 0x1E ? 1251 : 1254;
        case 0x0D:
            return 1255;
        case 0x01:
        case 0x20:
        case 0x29:
        case 0x80:
        case 0x8C:
        case 0x92:
            return 1256;
        case 0x25:
        case 0x26:
        case 0x27:
            return 1257;
        case 0x2A:
            return 1258;
        case 0x5D:  // Inuktitut: Latin, or syllabics in Unicode only
            return sub == 2 ? 1252 : 0;
        case 0x03:
        case 0x06:
        case 0x07:
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0F:
        case 0x10:
        case 0x13:
        case 0x14:
        case 0x16:
        case 0x17:
        case 0x1D:
        case 0x21:
        case 0x2D:
        case 0x2E:
        case 0x32:
        case 0x34:
        case 0x35:
        case 0x36:
        case 0x38:
        case 0x3B:
        case 0x3C:
        case 0x3E:
        case 0x41:
        case 0x52:
        case 0x56:
        case 0x5F:
        case 0x62:
        case 0x64:
        case 0x68:
        case 0x6A:
        case 0x6B:
        case 0x6C:
        case 0x6E:
        case 0x6F:
        case 0x70:
        case 0x7A:
        case 0x7C:
        case 0x7E:
        case 0x82:
        case 0x83:
        case 0x84:
        case 0x86:
        case 0x87:
        case 0x88:
        case 0x91:
            return 1252;
        default:
            // 0 covers languages not listed as well as the Unicode-only scripts above.
            return 0;
    }
}

IcuLocaleSource::IcuLocaleSource(std::string_view localeName) : icuId_(IcuLocaleId(localeName)) {
    const icu::Locale locale = icu::Locale::createFromName(icuId_.c_str());
    const std::string requested = CalendarKeyword(locale);
    // Set before the data test, so this item exists even for a locale that ICU does not know.
    items_[LocaleItem::LOCALE_ICALENDARTYPE] = IntegerText(CalendarTypeOf(requested));

    known_ = !locale.isBogus() && IcuHasDataFor(locale);
    const std::string baseName = known_ ? locale.getBaseName() : "root";
    if (known_) {
        // The LCID's low word is the language identifier.
        languageId_ = static_cast<int>(uloc_getLCID(locale.getBaseName()) & 0xFFFF);
    }
    // ICU gives 0 for a name without an LCID; the code page item is then left out. A stored "0"
    // means instead that the language is known but the table has no code page for it.
    if (languageId_ != 0) {
        items_[LocaleItem::LOCALE_IDEFAULTANSICODEPAGE] =
            IntegerText(WindowsAnsiCodePage(languageId_));
    }
    if (known_) {
        // Only these two calendars bring their own layouts. A "buddhist" request reads Gregorian
        // layouts here and still gets a Buddhist era calendar below.
        const bool eraLayouts = requested == "japanese" || requested == "roc";
        ReadLocaleData(WithCalendar(baseName, eraLayouts ? requested : "gregorian"));
    }
    era_ = CreateIcuEraCalendar(WithCalendar(baseName, EraCalendarType(locale, requested)));
}

// Fills the name, layout, separator and hour items from ICU's formatters for one locale and
// calendar.
void IcuLocaleSource::ReadLocaleData(const std::string& patternLocaleId) {
    const icu::Locale locale = icu::Locale::createFromName(patternLocaleId.c_str());
    const std::unique_ptr<icu::DateFormat> shortDate(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    const std::unique_ptr<icu::DateFormat> longDate(
        icu::DateFormat::createDateInstance(icu::DateFormat::kLong, locale));
    const std::unique_ptr<icu::DateFormat> shortTime(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(shortDate.get());
    // ICU's factories may return null. Leaving here, before the first write, means that none of
    // this function's items are set in that case. A null short date shows up as a null `simple`.
    if (simple == nullptr || longDate == nullptr || shortTime == nullptr) {
        return;
    }

    // The formatter's symbols belong to its calendar; the month names of an era calendar
    // are the same as the Gregorian ones in every locale that has one.
    const icu::DateFormatSymbols& symbols = *simple->getDateFormatSymbols();
    // Each getter below overwrites count. The arrays belong to the symbols inside shortDate, which
    // must outlive their use.
    std::int32_t count = 0;
    const icu::UnicodeString* names = symbols.getWeekdays(count, icu::DateFormatSymbols::FORMAT,
                                                          icu::DateFormatSymbols::ABBREVIATED);
    // ICU numbers the days from Sunday = 1; the items from Monday = 1.
    for (int mondayBased = 1; mondayBased <= 7 && count >= 8; ++mondayBased) {
        // Monday, 1, reads index 2, and Sunday, 7, wraps round to index 1. Index 0 is unused, so
        // seven days need an array of 8.
        items_[AbbrevDayNameItem(mondayBased)] = Utf8(names[mondayBased % 7 + 1]);
    }
    names =
        symbols.getWeekdays(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
    for (int mondayBased = 1; mondayBased <= 7 && count >= 8; ++mondayBased) {
        items_[DayNameItem(mondayBased)] = Utf8(names[mondayBased % 7 + 1]);
    }
    names = symbols.getMonths(count, icu::DateFormatSymbols::FORMAT,
                              icu::DateFormatSymbols::ABBREVIATED);
    // Months start at index 0, so 12 entries are enough; a shorter array leaves the items unset.
    for (int month = 1; month <= 12 && count >= 12; ++month) {
        items_[AbbrevMonthNameItem(month)] = Utf8(names[month - 1]);
    }
    names = symbols.getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
    for (int month = 1; month <= 12 && count >= 12; ++month) {
        items_[MonthNameItem(month)] = Utf8(names[month - 1]);
    }
    names = symbols.getAmPmStrings(count);
    if (count >= 2) {
        items_[LocaleItem::LOCALE_S1159] = Utf8(names[0]);
        items_[LocaleItem::LOCALE_S2359] = Utf8(names[1]);
    }

    // Kept in ICU's own notation, because the separator search below works on ICU's letters and
    // not on the converted layout.
    const std::string shortDatePattern = Pattern(shortDate.get());
    items_[LocaleItem::LOCALE_SSHORTDATE] = ConvertIcuDatePattern(shortDatePattern);
    items_[LocaleItem::LOCALE_SLONGDATE] = ConvertIcuDatePattern(Pattern(longDate.get()));
    if (auto separator = IcuFieldSeparator(shortDatePattern, DateFieldLetters)) {
        items_[LocaleItem::LOCALE_SDATE] = std::move(*separator);
    }

    const std::string shortTimePattern = Pattern(shortTime.get());
    if (auto separator = IcuFieldSeparator(shortTimePattern, TimeFieldLetters)) {
        items_[LocaleItem::LOCALE_STIME] = std::move(*separator);
    }
    if (const auto hour = ReadIcuHourStyle(shortTimePattern)) {
        // A twelve-hour clock without a leading zero and with its marker after the hour is stored
        // as "0", "0" and "0". When no hour style can be read, all three items stay absent.
        items_[LocaleItem::LOCALE_ITIME] = hour->twentyFourHour ? "1" : "0";
        items_[LocaleItem::LOCALE_ITLZERO] = hour->leadingZero ? "1" : "0";
        items_[LocaleItem::LOCALE_ITIMEMARKPOSN] = hour->markerBeforeHour ? "1" : "0";
    }
}

// nullopt means the item was never derived; an item stored as empty text comes back as an empty
// string.
std::optional<std::string> IcuLocaleSource::Item(LocaleItem item) const {
    const auto found = items_.find(item);
    if (found == items_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace youbi
