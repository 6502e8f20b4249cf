/*
 * Builds the date and time tables of a locale by asking a LocaleItemSource for one item after
 * another, with a built-in default where the source has no usable answer. LoadDateLocaleFrom holds
 * the rules and touches no global state; LoadDateLocaleFor opens a source by name for it, and
 * LoadDateLocale assigns the result to the single object behind DateLocale(). The language and the
 * calendar type have to be known before the two date layouts are made, since they decide how a
 * layout is rewritten.
 */
#include "locale/date_locale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "locale/platform_locale_source.h"
#include "locale/user_locale.h"
#include "text/integer_text.h"
#include "text/utf8.h"

namespace youbi {
namespace {

// Index 0 is filler: weekdays count from 1 = Sunday to 7 = Saturday, months below from 1 to 12, so
// the loops can index without an offset.
constexpr std::array<const char*, 8> kDefaultShortWeekdayNames = {"",    "Sun", "Mon", "Tue",
                                                                  "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 8> kDefaultLongWeekdayNames = {
    "", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 13> kDefaultAbbrevMonthNames = {
    "", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 13> kDefaultFullMonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

// A name table entry: an empty name is as useless as a missing one.
std::string NameOr(const LocaleItemSource& source, LocaleItem item, const char* fallback) {
    auto text = source.Item(item);
    return text && !text->empty() ? *text : fallback;
}

// Unlike NameOr, this keeps an empty text as the locale's own answer: an empty morning marker
// stays empty and does not become "am".
std::string TextOr(const LocaleItemSource& source, LocaleItem item, const char* fallback) {
    auto text = source.Item(item);
    return text ? *text : fallback;
}

// The fallback serves twice: for an item the source lacks, and, through ParseIntegerOr, for a text
// that is no number.
std::int32_t IntegerOr(const LocaleItemSource& source, LocaleItem item, std::int32_t fallback) {
    auto text = source.Item(item);
    return text ? ParseIntegerOr(*text, fallback) : fallback;
}

// The table holds one byte and the output is UTF-8, so only an ASCII separator fits; a lone
// byte above 0x7F would put a broken character into every formatted date.
char SeparatorOr(const LocaleItemSource& source, LocaleItem item, char fallback) {
    auto text = source.Item(item);
    if (!text) {
        return fallback;
    }
    // An item that is present but empty means no separator at all, which NUL stands for; only a
    // missing or unfit item takes the fallback.
    if (text->empty()) {
        return '\0';
    }
    // Plain char may be signed, so the byte is widened as unsigned before it is compared with
    // 0x80. A separator of two characters, such as ". ", fails the size test and yields the
    // fallback.
    const auto first = static_cast<unsigned char>((*text)[0]);
    return text->size() == 1 && first < 0x80 ? (*text)[0] : fallback;
}

// Needs at <= text.size(), or the subtraction below wraps round, and lowerWord in lower case,
// because only the text's side is folded.
bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view lowerWord) {
    if (text.size() - at < lowerWord.size()) {
        return false;
    }
    for (std::size_t i = 0; i < lowerWord.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[at + i]);
        if (c >= 0x80 || std::tolower(c) != lowerWord[i]) {
            return false;
        }
    }
    return true;
}

// Moves at past the character it has copied, so the callers' loops do not advance it themselves.
void CopyCharacter(std::string_view text, std::size_t& at, std::string& out) {
    // A byte that begins no character is copied alone, so that the scan always advances.
    const std::size_t length = DecodeUtf8(text.substr(at)).size;
    out.append(text.substr(at, length));
    at += length;
}

// An era calendar counts years within the era: the layout's years become era years and its
// era name the full one. Quotes are not recognised, so quoted letters change too.
std::string ToEraLayout(std::string_view layout) {
    std::string out;
    std::size_t at = 0;
    while (at < layout.size()) {
        // "gg y/m/d" becomes "ggg e/m/d": the pair grows to three letters, the year letter
        // changes, and the rest is copied. A lone g matches no branch here and stays as it is.
        if (StartsWithNoCase(layout, at, "gg")) {
            out += "ggg";
            at += 2;
        } else if (StartsWithNoCase(layout, at, "yyyy")) {
            out += "eeee";
            at += 4;
        } else if (StartsWithNoCase(layout, at, "yy")) {
            out += "ee";
            at += 2;
        } else if (StartsWithNoCase(layout, at, "y")) {
            out += "e";
            at += 1;
        } else {
            CopyCharacter(layout, at, out);
        }
    }
    return out;
}

// On the Gregorian calendar a Chinese, Japanese or Korean layout has no era to show.
std::string WithoutEraNames(std::string_view layout) {
    std::string out;
    std::size_t at = 0;
    while (at < layout.size()) {
        // Only the letters go, not the blanks around them: "gg y" becomes " y".
        if (layout[at] == 'g' || layout[at] == 'G') {
            ++at;
        } else {
            CopyCharacter(layout, at, out);
        }
    }
    return out;
}

std::string DateLayout(const LocaleItemSource& source, LocaleItem item, const char* fallback,
                       int calendarType, int language) {
    const std::string layout = TextOr(source, item, fallback);
    // The calendar is tested before the language, so a Japanese locale on its era calendar keeps
    // its era names and only one on another calendar loses them. The fallback is rewritten like
    // any other layout: "m/d/yy" turns into "m/d/ee" on an era calendar.
    if (calendarType == kCalendarJapan || calendarType == kCalendarTaiwan ||
        calendarType == kCalendarKorea) {
        return ToEraLayout(layout);
    }
    if (language == kLanguageChinese || language == kLanguageJapanese ||
        language == kLanguageKorean) {
        return WithoutEraNames(layout);
    }
    return layout;
}

}  // namespace

DateLocaleTables LoadDateLocaleFrom(const LocaleItemSource& source) {
    DateLocaleTables tables;

    const int languageId = source.LanguageId();
    // A language id keeps the language in its low ten bits and the sublanguage above them: 0x0411
    // gives 0x11 and 1. An id of 0 means the source has none, and the tables then get 9 and 1, the
    // two parts of 0x0409.
    if (languageId != 0) {
        tables.LocaleLanguage = languageId & 0x3FF;
        tables.LocaleSublanguage = languageId >> 10;
    } else {
        tables.LocaleLanguage = 9;
        tables.LocaleSublanguage = 1;
    }
    // 0 is CP_ACP: the locale has no ANSI code page of its own and uses the system's.
    const int codePage = IntegerOr(source, LocaleItem::LOCALE_IDEFAULTANSICODEPAGE, 0);
    // A missing or unparsable item has already become 0 above, so it takes the system's code page
    // too.
    tables.AnsiCodePage = codePage > 0 ? codePage : source.SystemAnsiCodePage();

    for (int month = 1; month <= 12; ++month) {
        tables.AbbrevMonthNames[month] =
            NameOr(source, AbbrevMonthNameItem(month), kDefaultAbbrevMonthNames[month]);
        tables.FullMonthNames[month] =
            NameOr(source, MonthNameItem(month), kDefaultFullMonthNames[month]);
    }
    for (int weekday = 1; weekday <= 7; ++weekday) {
        // The day-name items count from Monday = 1, the tables from Sunday = 1. Sunday: (1 + 5) %
        // 7 + 1 = 7; Monday: (2 + 5) % 7 + 1 = 1.
        const int mondayBased = (weekday + 5) % 7 + 1;
        tables.ShortWeekdayNames[weekday] =
            NameOr(source, AbbrevDayNameItem(mondayBased), kDefaultShortWeekdayNames[weekday]);
        tables.LongWeekdayNames[weekday] =
            NameOr(source, DayNameItem(mondayBased), kDefaultLongWeekdayNames[weekday]);
    }

    tables.DateSeparatorChar = SeparatorOr(source, LocaleItem::LOCALE_SDATE, '/');
    const int calendarType = IntegerOr(source, LocaleItem::LOCALE_ICALENDARTYPE, 1);
    tables.ShortDateLayout = DateLayout(source, LocaleItem::LOCALE_SSHORTDATE, "m/d/yy",
                                        calendarType, tables.LocaleLanguage);
    tables.LongDateLayout = DateLayout(source, LocaleItem::LOCALE_SLONGDATE, "mmmm d, yyyy",
                                       calendarType, tables.LocaleLanguage);

    tables.TimeSeparatorChar = SeparatorOr(source, LocaleItem::LOCALE_STIME, ':');
    tables.AmText = TextOr(source, LocaleItem::LOCALE_S1159, "am");
    tables.PmText = TextOr(source, LocaleItem::LOCALE_S2359, "pm");

    const std::string hour = IntegerOr(source, LocaleItem::LOCALE_ITLZERO, 0) != 0 ? "hh" : "h";
    std::string prefix;
    std::string suffix;
    // Only a 12-hour clock, which is also what a missing item means, carries a marker, and at most
    // one of prefix and suffix is filled. With all clock items missing the short layout is "h:mm
    // AMPM"; a marker position other than 0 makes it "AMPM h:mm".
    if (IntegerOr(source, LocaleItem::LOCALE_ITIME, 0) == 0) {
        if (IntegerOr(source, LocaleItem::LOCALE_ITIMEMARKPOSN, 0) == 0) {
            suffix = " AMPM";
        } else {
            prefix = "AMPM ";
        }
    }
    tables.ShortTimeLayout = prefix + hour + ":mm" + suffix;
    tables.LongTimeLayout = prefix + hour + ":mm:ss" + suffix;

    tables.Era = source.EraCalendar();
    return tables;
}

// The object is created on the first call and holds default tables until LoadDateLocale runs.
// Later loads assign into the same object, so the reference stays valid, but pointers to the
// characters of its strings may not.
DateLocaleTables& DateLocale() {
    static DateLocaleTables tables;
    return tables;
}

DateLocaleTables LoadDateLocaleFor(std::string_view localeName) {
    return LoadDateLocaleFrom(*OpenLocaleSource(localeName));
}

void LoadDateLocale() {
    // The new tables are complete before the assignment begins, so a load that throws leaves the
    // old ones in place.
    DateLocale() = LoadDateLocaleFor(UserLocaleName());
}

}  // namespace youbi
