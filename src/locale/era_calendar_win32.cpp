// The Windows era data. EnumCalendarInfoExEx hands its answers to a callback without a
// context pointer of its own (the lParam form is EnumCalendarInfoExEx's last argument), and
// the registry values are enumerated one by one with RegEnumValueW.
#include "locale/internal/era_calendar_win32.h"

#include <windows.h>

#include <charconv>
#include <utility>

#include "text/wide_text_win32.h"

namespace youbi {
namespace {

// Collects the answers of one enumeration; it lives on the stack of EnumerateCalendarTexts while
// the callback fills it.
struct Enumeration {
    std::vector<std::string> texts;
};

// The context must be the address of a live Enumeration, since the cast checks nothing. Returning
// TRUE asks Windows for the next item.
BOOL CALLBACK CollectText(LPWSTR text, CALID, LPWSTR, LPARAM context) {
    reinterpret_cast<Enumeration*>(context)->texts.push_back(Utf8FromWide(text));
    return TRUE;
}

// Gives the texts in the order Windows reports them. A failed call returns an empty list, so
// callers cannot tell it from a calendar without such data.
std::vector<std::string> EnumerateCalendarTexts(const std::wstring& localeName, CALID calendar,
                                                CALTYPE type) {
    Enumeration enumeration;
    if (!::EnumCalendarInfoExEx(CollectText, localeName.c_str(), calendar, nullptr, type,
                                reinterpret_cast<LPARAM>(&enumeration))) {
        return {};
    }
    // The explicit move is needed because a member of a local object would otherwise be copied on
    // return.
    return std::move(enumeration.texts);
}

// The whole text has to be a number that fits an int: "", "12a", " 12" and an overflowing value
// all give the fallback.
int NumberOr(const std::string& text, int fallback) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : fallback;
}

// The locale has the calendar as its own or as an optional one.
bool LocaleHasCalendar(const std::wstring& localeName, CALID calendar) {
    wchar_t text[16] = {};
    // The returned length counts the terminating null and is 0 on failure, so only a result above
    // 1 means that there is text to parse.
    if (::GetLocaleInfoEx(localeName.c_str(), LOCALE_ICALENDARTYPE, text, 16) > 1 &&
        NumberOr(Utf8FromWide(text), 0) == static_cast<int>(calendar)) {
        return true;
    }
    // The locale's own calendar did not match, so every calendar that Windows lists for the locale
    // is compared by its number.
    for (const std::string& optional :
         EnumerateCalendarTexts(localeName, ENUM_ALL_CALENDARS, CAL_ICALINTVALUE)) {
        if (NumberOr(optional, 0) == static_cast<int>(calendar)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Pairs names and first years by their position in two separate enumerations, with the years
// leading. A year without a name is kept with an empty one; an unreadable year drops its name
// along with it, so later pairs stay aligned.
std::vector<CalendarApiEra> CalendarApiEras(const std::wstring& localeName, unsigned calendarId) {
    const std::vector<std::string> names =
        EnumerateCalendarTexts(localeName, calendarId, CAL_SERASTRING);
    const std::vector<std::string> years =
        EnumerateCalendarTexts(localeName, calendarId, CAL_IYEAROFFSETRANGE);
    std::vector<CalendarApiEra> eras;
    for (std::size_t i = 0; i < years.size(); ++i) {
        const int year = NumberOr(years[i], -1);
        if (year < 0) {
            continue;
        }
        eras.push_back({i < names.size() ? names[i] : std::string(), year});
    }
    return eras;
}

// Returns the eras in enumeration order, which Windows does not define, so callers must not take
// them as sorted. A key that cannot be opened gives an empty list, and values that
// ParseRegistryEra turns down are left out.
std::vector<RegistryEra> RegistryJapaneseEras() {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kJapaneseErasKey, 0, KEY_QUERY_VALUE, &key) !=
        ERROR_SUCCESS) {
        return {};
    }
    std::vector<RegistryEra> eras;
    for (DWORD index = 0;; ++index) {
        wchar_t name[64] = {};
        // Both lengths are in-out parameters and must be set again for each value, or the size of
        // the last one would limit the next. This one counts characters, dataBytes counts bytes.
        DWORD nameLength = 64;
        wchar_t data[256] = {};
        DWORD dataBytes = sizeof data - sizeof(wchar_t);  // room for a terminator of our own
        DWORD type = 0;
        const LONG result = ::RegEnumValueW(key, index, name, &nameLength, nullptr, &type,
                                            reinterpret_cast<BYTE*>(data), &dataBytes);
        if (result == ERROR_NO_MORE_ITEMS) {
            break;
        }
        if (result != ERROR_SUCCESS || type != REG_SZ) {
            continue;  // a value too long for an era, or not text
        }
        std::wstring_view text(data, dataBytes / sizeof(wchar_t));
        // Registry text may be stored with or without terminating nulls; any at the end are cut
        // off so that they do not reach the parser.
        while (!text.empty() && text.back() == L'\0') {
            text.remove_suffix(1);
        }
        if (auto era = ParseRegistryEra(Utf8FromWide({name, nameLength}), Utf8FromWide(text))) {
            eras.push_back(std::move(*era));
        }
    }
    ::RegCloseKey(key);
    return eras;
}

std::shared_ptr<const EraTableCalendar> CreateWindowsJapaneseEraCalendar(
    const std::wstring& localeName) {
    std::vector<EraSpan> spans =
        JapaneseEraSpans(RegistryJapaneseEras(), CalendarApiEras(localeName, CAL_JAPAN));
    // Null stands for "no era data", so a calendar that exists has at least one span.
    if (spans.empty()) {
        return nullptr;
    }
    return std::make_shared<const EraTableCalendar>(std::move(spans));
}

std::shared_ptr<const EraTableCalendar> CreateWindowsOneEraCalendar(const std::wstring& localeName,
                                                                    unsigned calendarId,
                                                                    int firstYear) {
    // EraTableDay accepts the years 1 to 9999 only, so a first year outside them gives no
    // calendar. With 1912 the single span begins on 1912-01-01, in era year 1.
    const auto firstDay = EraTableDay(firstYear, 1, 1);
    if (!firstDay || !LocaleHasCalendar(localeName, calendarId)) {
        return nullptr;
    }
    const std::vector<std::string> names =
        EnumerateCalendarTexts(localeName, calendarId, CAL_SERASTRING);
    EraSpan span;
    span.firstDay = *firstDay;
    span.firstCivilYear = firstYear;
    span.eraYearAtStart = 1;
    // Without a name the calendar still answers EraYear, while EraName returns false.
    span.name = names.empty() ? std::string() : names.front();
    return std::make_shared<const EraTableCalendar>(std::vector<EraSpan>{std::move(span)});
}

}  // namespace youbi
