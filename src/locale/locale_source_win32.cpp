// The locale items are LCTYPE values already (locale_items.h), so each one is asked of
// GetLocaleInfoEx as it is. This header comes before <windows.h>, whose macros share the
// items' names.
#include "locale/locale_source_win32.h"

#include <windows.h>

#include "locale/internal/era_calendar_win32.h"
#include "locale/windows_locale_name.h"
#include "text/wide_text_win32.h"

namespace youbi {
namespace {

// Past <windows.h> the item names are the system's macros, of the same values.
constexpr LocaleItem AsItem(LCTYPE type) {
    return static_cast<LocaleItem>(type);
}
// The constructor names days and months through these helpers and casts the result back to an
// LCTYPE. Checking one value from each range at compile time ties the helpers' count from 1, with
// Monday first, to the system's own numbering.
static_assert(AsItem(LOCALE_SDAYNAME1) == DayNameItem(1));
static_assert(AsItem(LOCALE_SABBREVDAYNAME7) == AbbrevDayNameItem(7));
static_assert(AsItem(LOCALE_SMONTHNAME12) == MonthNameItem(12));
static_assert(AsItem(LOCALE_SABBREVMONTHNAME1) == AbbrevMonthNameItem(1));

constexpr LocaleItem kCalendarType = AsItem(LOCALE_ICALENDARTYPE);
constexpr LocaleItem kShortDate = AsItem(LOCALE_SSHORTDATE);
constexpr LocaleItem kLongDate = AsItem(LOCALE_SLONGDATE);

// The items that need no index. The calendar type and both layouts are read here as the locale's
// own values, and the constructor may overwrite them afterwards.
constexpr LocaleItem kTextItems[] = {
    AsItem(LOCALE_SDATE),
    AsItem(LOCALE_STIME),
    kShortDate,
    kLongDate,
    AsItem(LOCALE_ITIME),
    AsItem(LOCALE_ITLZERO),
    AsItem(LOCALE_S1159),
    AsItem(LOCALE_S2359),
    AsItem(LOCALE_IDEFAULTANSICODEPAGE),
    AsItem(LOCALE_ITIMEMARKPOSN),
    kCalendarType,
};

// Asks twice: without a buffer the call returns the length in characters, terminator included, and
// the second call fills a text of that length. Failure of either gives nullopt, while an empty
// item (length 1) gives an empty string.
std::optional<std::string> LocaleText(const std::wstring& name, LCTYPE type) {
    const int size = ::GetLocaleInfoEx(name.c_str(), type, nullptr, 0);
    if (size <= 0) {
        return std::nullopt;
    }
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    const int written = ::GetLocaleInfoEx(name.c_str(), type, text.data(), size);
    if (written <= 0) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(written - 1));  // the terminator is counted
    return Utf8FromWide(text);
}

// Reads into a fixed buffer, terminator included. A text that does not fit makes the call fail,
// which gives nullopt like any other failure.
std::optional<std::string> CalendarText(const std::wstring& name, CALID calendar, CALTYPE type) {
    wchar_t text[128] = {};
    const int written =
        ::GetCalendarInfoEx(name.c_str(), calendar, nullptr, type, text, 128, nullptr);
    if (written <= 0) {
        return std::nullopt;
    }
    return Utf8FromWide(std::wstring_view(text, static_cast<std::size_t>(written - 1)));
}

// Takes plain ASCII digits, so a sign or a space anywhere gives the fallback, as does a missing or
// empty text.
int NumberOr(const std::optional<std::string>& text, int fallback) {
    if (!text || text->empty()) {
        return fallback;
    }
    int value = 0;
    for (const char c : *text) {
        if (c < '0' || c > '9') {
            return fallback;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// The sublanguage sits above the low ten bits of a language identifier: 0x0404 splits into
// language 0x04 and sublanguage 1.
constexpr int kSublanguageTaiwan = 0x01;

}  // namespace

WindowsLocaleSource::WindowsLocaleSource(std::string_view localeName) {
    const WindowsLocaleRequest request = WindowsLocaleName(localeName);
    name_ = request.name;
    const std::wstring name = WideFromUtf8(name_);
    known_ = ::IsValidLocaleName(name.c_str()) != FALSE;
    // The calendar that the name asked for survives an unknown locale. Returning here leaves the
    // language identifier at 0 and the era calendar null.
    if (!known_) {
        items_[kCalendarType] =
            std::to_string(request.calendarType != 0 ? request.calendarType : kCalendarGregorian);
        return;
    }
    // The low word of an LCID is its language identifier; the sort order above it is masked off.
    languageId_ = static_cast<int>(::LocaleNameToLCID(name.c_str(), 0) & 0xFFFF);

    for (const LocaleItem item : kTextItems) {
        // A failed read stores nothing, so Item answers nullopt for it instead of an empty text.
        if (auto text = LocaleText(name, static_cast<LCTYPE>(item))) {
            items_[item] = std::move(*text);
        }
    }
    for (int i = 1; i <= 7; ++i) {
        for (const LocaleItem item : {DayNameItem(i), AbbrevDayNameItem(i)}) {
            if (auto text = LocaleText(name, static_cast<LCTYPE>(item))) {
                items_[item] = std::move(*text);
            }
        }
    }
    for (int month = 1; month <= 12; ++month) {
        for (const LocaleItem item : {MonthNameItem(month), AbbrevMonthNameItem(month)}) {
            if (auto text = LocaleText(name, static_cast<LCTYPE>(item))) {
                items_[item] = std::move(*text);
            }
        }
    }

    // Must follow the loop over kTextItems, which would otherwise put the locale's own calendar
    // type back over the requested one.
    if (request.calendarType != 0) {
        items_[kCalendarType] = std::to_string(request.calendarType);
    }
    // Read back from the items, so that a calendar set by the keyword and one set by the locale
    // itself lead to the same layouts and eras.
    const int calendarType = NumberOr(Item(kCalendarType), kCalendarGregorian);
    if (calendarType != kCalendarGregorian) {
        // The layouts of the calendar asked for; the locale's own are the Gregorian ones.
        const auto calendar = static_cast<CALID>(calendarType);
        // Each layout is replaced separately; where the calendar has no text to give, the one read
        // for the locale stays.
        if (auto layout = CalendarText(name, calendar, CAL_SSHORTDATE)) {
            items_[kShortDate] = std::move(*layout);
        }
        if (auto layout = CalendarText(name, calendar, CAL_SLONGDATE)) {
            items_[kLongDate] = std::move(*layout);
        }
    }

    const int language = languageId_ & 0x3FF;
    const int sublanguage = languageId_ >> 10;
    // The language alone is enough: a Japanese locale on the Gregorian calendar still gets the
    // Japanese eras.
    if (calendarType == kCalendarJapan || language == kLanguageJapanese) {
        era_ = CreateWindowsJapaneseEraCalendar(name);
    } else if (calendarType == kCalendarTaiwan ||
               (language == kLanguageChinese && sublanguage == kSublanguageTaiwan)) {
        // The Taiwan calendar counts 1912 as its year 1.
        era_ = CreateWindowsOneEraCalendar(name, CAL_TAIWAN, 1912);
    }
    // Reached with null both when no branch applied and when the calendar chosen above could not
    // be created.
    if (era_ == nullptr) {
        era_ = CreateWindowsOneEraCalendar(name, CAL_GREGORIAN, 1);
    }
}

std::optional<std::string> WindowsLocaleSource::Item(LocaleItem item) const {
    const auto found = items_.find(item);
    if (found == items_.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Asked of the system on each call, unlike the items, and independent of the locale this source
// was built for.
int WindowsLocaleSource::SystemAnsiCodePage() const {
    return static_cast<int>(::GetACP());
}

}  // namespace youbi
