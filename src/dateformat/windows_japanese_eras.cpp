/*
 * Parses dated registry values into eras and merges these with the calendar API's names into a
 * list of spans, sorted by first day with no day twice.
 */
#include "dateformat/windows_japanese_eras.h"

#include <algorithm>
#include <charconv>

namespace youbi {
namespace {

// The digit check refuses a minus sign, which from_chars would accept; a number too large for int
// fails in from_chars itself.
bool ReadNumber(std::string_view text, int& value) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{};
}

}  // namespace

std::optional<RegistryEra> ParseRegistryEra(std::string_view valueName, std::string_view data) {
    // Fixed layout with two separating spaces, as in "2019 05 01".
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
    // Without an underscore find gives npos, and the minimum then keeps the whole text.
    era.name.assign(data.substr(0, std::min(data.find('_'), data.size())));
    if (era.name.empty()) {
        return std::nullopt;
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
            // Matched on the start year alone; the last non-empty name replaces the registry's,
            // which otherwise stays.
            if (named.startYear == era.year && !named.name.empty()) {
                span.name = named.name;
            }
        }
        spans.push_back(std::move(span));
    }
    // Must be stable: entries of one day keep their registry order, and unique, which compares
    // neighbours only, then keeps the first.
    std::stable_sort(spans.begin(), spans.end(),
                     [](const EraSpan& a, const EraSpan& b) { return a.firstDay < b.firstDay; });
    // Two values for one day would make two eras of it; the first one read stands.
    spans.erase(
        std::unique(spans.begin(), spans.end(),
                    [](const EraSpan& a, const EraSpan& b) { return a.firstDay == b.firstDay; }),
        spans.end());
    return spans;
}

}  // namespace youbi
