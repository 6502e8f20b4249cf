/*
 * Turns registry values that describe Japanese eras into a table of era spans and a list of named
 * eras. Each value is parsed on its own and refused if its date or name is unusable. The spans are
 * then sorted by first day, with names from the calendar API preferred over the registry's, and
 * the named eras are built from those spans, so both results share one order and one set of names.
 */
#include "locale/internal/windows_japanese_eras.h"

#include <algorithm>
#include <charconv>

namespace youbi {
namespace {

bool ReadNumber(std::string_view text, int& value) {
    if (text.empty()) {
        return false;
    }
    // std::from_chars alone would accept a leading minus and stop quietly at trailing text. With
    // digits assured, the one failure left to it is a number too large for an int.
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{};
}

}  // namespace

std::optional<RegistryEra> ParseRegistryEra(std::string_view valueName, std::string_view data) {
    // The shape is year, month and day with single spaces, such as "2019 05 01": ten characters,
    // with spaces at positions 4 and 7.
    if (valueName.size() != 10 || valueName[4] != ' ' || valueName[7] != ' ') {
        return std::nullopt;
    }
    RegistryEra era;
    if (!ReadNumber(valueName.substr(0, 4), era.year) ||
        !ReadNumber(valueName.substr(5, 2), era.month) ||
        !ReadNumber(valueName.substr(8, 2), era.day) ||
        !EraTableDay(era.year, era.month, era.day)) {
        return std::nullopt;
    }
    // full_short_English_initial
    std::vector<std::string_view> fields;
    // Empty fields are kept, so "a__c_D" still has its initial at index 3. Even empty data yields
    // one field, which makes fields[0] valid below.
    while (true) {
        const auto end = data.find('_');
        fields.push_back(data.substr(0, end));
        if (end == data.npos) {
            break;
        }
        data.remove_prefix(end + 1);
    }
    era.name.assign(fields[0]);
    if (era.name.empty()) {
        return std::nullopt;
    }
    // A missing or unsuitable initial does not refuse the era; it just stays empty.
    if (fields.size() >= 4 && fields[3].size() == 1 &&
        ((fields[3][0] >= 'A' && fields[3][0] <= 'Z') ||
         (fields[3][0] >= 'a' && fields[3][0] <= 'z'))) {
        era.initial.assign(fields[3]);
    }
    return era;
}

std::vector<EraSpan> JapaneseEraSpans(const std::vector<RegistryEra>& registry,
                                      const std::vector<CalendarApiEra>& api) {
    std::vector<EraSpan> spans;
    for (const RegistryEra& era : registry) {
        const auto first = EraTableDay(era.year, era.month, era.day);
        if (!first) {
            continue;
        }
        EraSpan span;
        span.firstDay = *first;
        span.firstCivilYear = era.year;
        span.eraYearAtStart = 1;
        span.name = era.name;
        for (const CalendarApiEra& named : api) {
            // Matched by start year alone. The registry's name stands when no API era begins in
            // that year or the match has no name.
            if (named.startYear == era.year && !named.name.empty()) {
                span.name = named.name;
            }
        }
        spans.push_back(std::move(span));
    }
    // std::unique drops only neighbours, so equal days must be brought together first, and the
    // stable sort keeps them in registry order.
    std::stable_sort(spans.begin(), spans.end(),
                     [](const EraSpan& a, const EraSpan& b) { return a.firstDay < b.firstDay; });
    // Two values for one day would make two eras of it; the first one read stands.
    spans.erase(
        std::unique(spans.begin(), spans.end(),
                    [](const EraSpan& a, const EraSpan& b) { return a.firstDay == b.firstDay; }),
        spans.end());
    return spans;
}

std::vector<NamedEra> JapaneseNamedEras(const std::vector<RegistryEra>& registry,
                                        const std::vector<CalendarApiEra>& api) {
    std::vector<NamedEra> eras;
    for (const EraSpan& span : JapaneseEraSpans(registry, api)) {
        NamedEra era;
        era.name = span.name;
        era.firstYear = span.firstCivilYear;
        for (const RegistryEra& value : registry) {
            // The spans were given no initial, so it is looked up again in the registry by the
            // era's first year.
            if (value.year == span.firstCivilYear && value.initial.size() == 1) {
                era.initial = value.initial;
            }
        }
        eras.push_back(std::move(era));
    }
    return eras;
}

}  // namespace youbi
