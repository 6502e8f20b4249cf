/*
 * Finds the era of a date by binary search in a list of spans, each lasting until the next one
 * begins. EraName and EraYear both rely on Find, which turns the date into a day number, picks the
 * span and works out the year within the era. The spans must come sorted by firstDay, as the
 * constructor neither sorts nor checks them.
 */
#include "locale/internal/era_table.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

namespace youbi {

std::optional<std::int32_t> EraTableDay(int year, int month, int day) {
    if (year < 1 || year > 9999) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    if (month < 1 || day < 1 || !date.ok()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(std::chrono::sys_days{date}.time_since_epoch().count());
}

EraTableCalendar::EraTableCalendar(std::vector<EraSpan> spans) : spans_(std::move(spans)) {}

const EraSpan* EraTableCalendar::Find(int year, int month, int day, int& eraYear) const {
    const auto dayNumber = EraTableDay(year, month, day);
    if (!dayNumber) {
        return nullptr;
    }
    // This is the first span that begins after the day, so the one before it holds the day;
    // begin() means that the day precedes them all.
    const auto after = std::upper_bound(
        spans_.begin(), spans_.end(), *dayNumber,
        [](std::int32_t value, const EraSpan& span) { return value < span.firstDay; });
    if (after == spans_.begin()) {
        return nullptr;
    }
    const EraSpan& span = *std::prev(after);
    // A span that starts in 1989 with era year 1 and step 1 gives 1 + (2019 - 1989) = 31 for 2019.
    // A step of -1 counts down, and a result below 1 is no era year.
    eraYear = span.eraYearAtStart + span.yearStep * (year - span.firstCivilYear);
    return eraYear >= 1 ? &span : nullptr;
}

bool EraTableCalendar::EraName(int year, int month, int day, std::string& out) const {
    int eraYear = 0;
    const EraSpan* span = Find(year, month, day, eraYear);
    if (span == nullptr || span->name.empty()) {
        return false;
    }
    // out is written on success only; a failed call leaves the caller's value alone.
    out = span->name;
    return true;
}

bool EraTableCalendar::EraYear(int year, int month, int day, int& out) const {
    int eraYear = 0;
    if (Find(year, month, day, eraYear) == nullptr) {
        return false;
    }
    out = eraYear;
    return true;
}

}  // namespace youbi
