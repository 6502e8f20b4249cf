/*
 * Turns a POSIX-style locale name into a hyphenated Windows one and takes the calendar from its
 * modifier.
 */
#include "dateformat/windows_locale_name.h"

#include <algorithm>

#include "dateformat/locale_items.h"

namespace youbi {
namespace {

int CalendarOfKeyword(std::string_view modifier) {
    constexpr std::string_view kKey = "calendar=";
    const auto at = modifier.find(kKey);
    if (at == modifier.npos) {
        return 0;
    }
    std::string_view value = modifier.substr(at + kKey.size());
    // The value ends at a semicolon or at the end of the modifier; an unlisted one gives 0, as
    // does a missing keyword.
    value = value.substr(0, std::min(value.find(';'), value.size()));
    if (value == "japanese") {
        return CalendarJapan;
    }
    if (value == "roc") {
        return CalendarTaiwan;
    }
    if (value == "dangi") {
        return CalendarKorea;
    }
    if (value == "gregorian") {
        return CalendarGregorian;
    }
    return 0;
}

}  // namespace

WindowsLocaleRequest WindowsLocaleName(std::string_view localeName) {
    std::string_view base = localeName;
    std::string_view modifier;
    // Cut before the dot search, so that a dot in the modifier cannot shorten the base.
    if (const auto at = base.find('@'); at != base.npos) {
        modifier = base.substr(at + 1);
        base = base.substr(0, at);
    }
    if (const auto dot = base.find('.'); dot != base.npos) {
        base = base.substr(0, dot);
    }
    WindowsLocaleRequest request;
    request.calendarType = CalendarOfKeyword(modifier);
    // The calendar is already set, so it survives this fallback.
    if (base.empty() || base == "C" || base == "POSIX") {
        request.name = "en-US";
        return request;
    }
    request.name.assign(base);
    std::replace(request.name.begin(), request.name.end(), '_', '-');
    if (modifier == "latin" || modifier == "cyrillic") {
        // The script goes right after the language: "sr_RS@latin" gives "sr-Latn-RS", and a name
        // without a hyphen gets it at the end.
        const auto languageEnd = std::min(request.name.find('-'), request.name.size());
        request.name.insert(languageEnd, modifier == "latin" ? "-Latn" : "-Cyrl");
    }
    return request;
}

}  // namespace youbi
