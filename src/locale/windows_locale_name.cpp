/*
 * Converts a POSIX or Windows locale name into the name and calendar type to ask Windows for, and
 * separately tests whether a text has the form of a Windows locale name. The conversion splits the
 * name, reads the calendar from the modifier and then rewrites the base; its result does not pass
 * through the form test.
 */
#include "locale/windows_locale_name.h"

#include <algorithm>
#include <vector>

#include "locale/internal/calendar_keyword.h"
#include "locale/internal/posix_locale_name.h"
#include "locale/locale_items.h"

namespace youbi {
namespace {

int CalendarOfKeyword(std::string_view modifier) {
    constexpr std::string_view kKey = "calendar=";
    const auto at = modifier.find(kKey);
    if (at == modifier.npos) {
        return 0;
    }
    std::string_view value = modifier.substr(at + kKey.size());
    // Cuts at the next ";", so "roc;x=y" gives "roc"; without one, find returns npos and min keeps
    // the whole value.
    value = value.substr(0, std::min(value.find(';'), value.size()));
    return CalendarTypeOfKeyword(value);
}

// An empty text passes too, so callers test the length as well.
bool AllLetters(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsWindowsLocaleName(std::string_view text) {
    // Empty parts are kept: "ja-" splits into "ja" and "", and the unconsumed "" makes the final
    // comparison fail.
    std::vector<std::string_view> parts;
    while (true) {
        const auto dash = text.find('-');
        parts.push_back(text.substr(0, dash));
        if (dash == text.npos) {
            break;
        }
        text.remove_prefix(dash + 1);
    }
    if (parts.size() > 3 || parts[0].size() < 2 || parts[0].size() > 3 || !AllLetters(parts[0])) {
        return false;
    }
    std::size_t next = 1;
    if (next < parts.size() && parts[next].size() == 4 && AllLetters(parts[next])) {
        ++next;
    }
    if (next < parts.size() && ((parts[next].size() == 2 && AllLetters(parts[next])) ||
                                (parts[next].size() == 3 && AllDigits(parts[next])))) {
        ++next;
    }
    // "sr-RS-Latn" stops at 2 of 3 parts, as a script after the territory is not consumed.
    return next == parts.size();
}

WindowsLocaleRequest WindowsLocaleName(std::string_view localeName) {
    const PosixLocaleParts parts = SplitPosixLocaleName(localeName);
    WindowsLocaleRequest request;
    request.calendarType = CalendarOfKeyword(parts.modifier);
    if (parts.portable) {
        request.name = "en-US";
        return request;
    }
    request.name.assign(parts.base);
    std::replace(request.name.begin(), request.name.end(), '_', '-');
    if (parts.modifier == "latin" || parts.modifier == "cyrillic") {
        // "sr-RS" has its dash at 2 and becomes "sr-Latn-RS"; plain "sr" has none, so the script
        // goes at the end.
        const auto languageEnd = std::min(request.name.find('-'), request.name.size());
        request.name.insert(languageEnd, parts.modifier == "latin" ? "-Latn" : "-Cyrl");
    }
    return request;
}

}  // namespace youbi
