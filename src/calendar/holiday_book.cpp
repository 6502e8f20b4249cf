/*
 * Decides whether a day is off from three sources: the holiday lists, the computed law for years
 * that no list covers, and the user's own days. The name lookups ask those sources about one date
 * at a time, while IsDayOff reads a table of the whole year that DaysOffOf builds on first use and
 * keeps. BusinessDaysBetween works by arithmetic and the holidays of each year when there are no
 * own days, and otherwise asks IsDayOff day by day. The year tables are mutable members, so const
 * calls on a book also write to it.
 */
#include "calendar/holiday_book.h"

#include <algorithm>

#include "calendar/japanese_holidays.h"

namespace youbi {

std::string_view HolidaySourceText(HolidaySource source) {
    switch (source) {
        case HolidaySource::Official:
            return "確定";
        case HolidaySource::Projected:
            return "推定";
        case HolidaySource::Own:
            return "独自";
    }
    // Reached only by a value outside the enum, which gets an empty text.
    return {};
}

HolidayBook::HolidayBook() : lists_{SharedBuiltInHolidayList()} {}

// Takes the lists exactly as given, without adding the built-in one, so a year that none of them
// covers falls to the law.
HolidayBook::HolidayBook(std::vector<HolidayList> lists, OwnDays own) : own_(std::move(own)) {
    for (HolidayList& list : lists) {
        lists_.push_back(std::make_shared<const HolidayList>(std::move(list)));
    }
}

HolidayBook HolidayBook::OverBuiltIn(std::optional<HolidayList> newer, OwnDays own) {
    HolidayBook book;
    book.own_ = std::move(own);
    if (newer) {
        // Appended after the built-in list, so that the backward search in ListFor meets it first.
        book.lists_.push_back(std::make_shared<const HolidayList>(std::move(*newer)));
    }
    return book;
}

// Walks from the last list to the first, so the latest one that covers the year decides the whole
// year; lists are not merged day by day. nullptr sends the callers to the law.
const HolidayList* HolidayBook::ListFor(std::uint16_t year) const {
    for (auto list = lists_.rbegin(); list != lists_.rend(); ++list) {
        if ((*list)->Covers(year)) {
            return list->get();
        }
    }
    return nullptr;
}

std::optional<DayOff> HolidayBook::NationalHoliday(CivilDate date) const {
    if (const HolidayList* list = ListFor(date.year)) {
        if (const std::string* name = list->NameOf(date)) {
            return DayOff{*name, HolidaySource::Official};
        }
        // The list covers the year, so a day it does not name is no holiday. Falling through to
        // the law here could contradict the list.
        return std::nullopt;
    }
    if (const std::string_view name = HolidayName(date); !name.empty()) {
        return DayOff{name, HolidaySource::Projected};
    }
    return std::nullopt;
}

std::optional<DayOff> HolidayBook::OwnDayOff(CivilDate date) const {
    if (const std::string* name = own_.DayOffName(date)) {
        return DayOff{*name, HolidaySource::Own};
    }
    return std::nullopt;
}

std::optional<DayOff> HolidayBook::Holiday(CivilDate date) const {
    if (std::optional<DayOff> national = NationalHoliday(date)) {
        return national;
    }
    return OwnDayOff(date);
}

// The returned reference and last_ stay valid while further years are added, because unordered_map
// does not move its elements when it grows.
const HolidayBook::YearDaysOff& HolidayBook::DaysOffOf(std::uint16_t year) const {
    if (last_ != nullptr && lastYear_ == year) {
        return *last_;
    }
    YearDaysOff& entry = years_[year];
    lastYear_ = year;
    last_ = &entry;
    // A new year has just been inserted empty by operator[], with length 0; a finished one has 365
    // or 366.
    if (entry.length != 0) {
        return entry;
    }
    const auto first = static_cast<std::int64_t>(MakeDate(year, 1, 1));
    const int length = IsLeap(year) ? 366 : 365;
    entry.length = length;
    std::bitset<366>& days = entry.off;
    constexpr std::uint16_t kSunday = 1;
    constexpr std::uint16_t kSaturday = 7;
    // 1 January's weekday, then one step a day.
    std::uint16_t weekday = WeekdayNumber(static_cast<DateTime>(first));
    for (int index = 0; index < length; ++index) {
        days[static_cast<std::size_t>(index)] = weekday == kSunday || weekday == kSaturday;
        weekday = weekday == kSaturday ? kSunday : static_cast<std::uint16_t>(weekday + 1);
    }
    const auto indexOf = [&](CivilDate date) {
        return static_cast<std::size_t>(
            static_cast<std::int64_t>(MakeDate(date.year, date.month, date.day)) - first);
    };
    // The same choice between list and law as in NationalHoliday; the two must agree, or a day
    // could have a holiday name and still count as worked.
    if (const HolidayList* list = ListFor(year)) {
        for (const ListedDay& day : list->days) {
            if (day.date.year == year) {
                days[indexOf(day.date)] = true;
            }
        }
    } else {
        for (const youbi::Holiday& holiday : HolidaysOfYear(year)) {
            days[indexOf(holiday.date)] = true;
        }
    }
    // Own days come last because they override what is set above: a worked day clears even a
    // Sunday or a national holiday, and wins over an own day off on the same date.
    if (!own_.Empty()) {
        for (int index = 0; index < length; ++index) {
            const CivilDate date = SplitDate(static_cast<DateTime>(first + index));
            if (own_.IsWorkedDay(date)) {
                days[static_cast<std::size_t>(index)] = false;
            } else if (own_.DayOffName(date) != nullptr) {
                days[static_cast<std::size_t>(index)] = true;
            }
        }
    }
    return entry;
}

bool HolidayBook::IsDayOff(CivilDate date) const {
    if (date.year < 1 || date.year > 9999) {
        return false;
    }
    // The day of the year from the month's first day; counting asks this for every day.
    static constexpr std::uint16_t kDaysBefore[] = {0,   31,  59,  90,  120, 151,
                                                    181, 212, 243, 273, 304, 334};
    if (date.month < 1 || date.month > 12) {
        return false;
    }
    // Counted from 0, as in the table: 1 March of a leap year gives 59 + 1 - 1 + 1 = 60, after the
    // 31 + 29 days before it.
    const std::size_t index = kDaysBefore[date.month - 1] + date.day - 1u +
                              (date.month > 2 && IsLeap(date.year) ? 1u : 0u);
    const YearDaysOff& days = DaysOffOf(date.year);
    return index < static_cast<std::size_t>(days.length) && days.off[index];
}

std::int64_t HolidayBook::BusinessDaysBetween(CivilDate from, CivilDate to) const {
    const auto first = static_cast<std::int64_t>(MakeDate(from.year, from.month, from.day));
    const auto last = static_cast<std::int64_t>(MakeDate(to.year, to.month, to.day));
    if (last < first) {
        // The forward count covers (to, from], but the result must cover [to, from), so `to` is
        // put in and `from` taken out. From a Saturday back to a working Friday: -0 - 1 + 0 = -1.
        return -BusinessDaysBetween(to, from) - (IsDayOff(to) ? 0 : 1) + (IsDayOff(from) ? 0 : 1);
    }
    // Own days can make a weekend day a working day, which the whole-week arithmetic below cannot
    // see, so each day is asked.
    if (!own_.Empty()) {
        std::int64_t count = 0;
        for (std::int64_t serial = first + 1; serial <= last; ++serial) {
            count += IsDayOff(SplitDate(static_cast<DateTime>(serial))) ? 0 : 1;
        }
        return count;
    }
    // The weekdays of (first, last] by whole weeks and the rest, less the national holidays
    // among them.
    constexpr std::uint16_t kSunday = 1;
    constexpr std::uint16_t kSaturday = 7;
    const std::int64_t days = last - first;
    // Seven days in a row hold five weekdays wherever they start. From a Friday over 10 days: 5
    // for the week, then Saturday, Sunday and Monday add 1, so 6.
    std::int64_t count = days / 7 * 5;
    std::uint16_t weekday = WeekdayNumber(static_cast<DateTime>(first));
    for (std::int64_t rest = days % 7; rest > 0; --rest) {
        weekday = weekday == kSaturday ? kSunday : static_cast<std::uint16_t>(weekday + 1);
        count += weekday == kSunday || weekday == kSaturday ? 0 : 1;
    }
    // A holiday on a Saturday or Sunday was never in the count, so only one on a weekday within
    // (first, last] is taken off.
    const auto counts = [&](CivilDate date) {
        const auto serial = static_cast<std::int64_t>(MakeDate(date.year, date.month, date.day));
        const std::uint16_t day = WeekdayNumber(static_cast<DateTime>(serial));
        return serial > first && serial <= last && day != kSunday && day != kSaturday;
    };
    for (unsigned year = from.year; year <= to.year; ++year) {
        const auto y = static_cast<std::uint16_t>(year);
        if (const HolidayList* list = ListFor(y)) {
            // The list is in date order, so the year's entries lie together and start here.
            const auto begin = std::lower_bound(
                list->days.begin(), list->days.end(), y,
                [](const ListedDay& day, std::uint16_t wanted) { return day.date.year < wanted; });
            for (auto day = begin; day != list->days.end() && day->date.year == y; ++day) {
                count -= counts(day->date) ? 1 : 0;
            }
        } else {
            for (const youbi::Holiday& holiday : HolidaysOfYear(y)) {
                count -= counts(holiday.date) ? 1 : 0;
            }
        }
    }
    return count;
}

// The highest last year of all the lists, whatever their order; 0 when there are none.
std::uint16_t HolidayBook::LastOfficialYear() const {
    std::uint16_t last = 0;
    for (const auto& list : lists_) {
        last = std::max(last, list->lastYear);
    }
    return last;
}

std::vector<DatedDayOff> HolidayBook::DaysOff(std::uint16_t firstYear, std::uint16_t lastYear,
                                              bool withOwn) const {
    std::vector<DatedDayOff> days;
    // The counter is wider than the 16-bit years, so the loop also ends when lastYear is the
    // largest of them.
    for (unsigned year = firstYear; year <= lastYear; ++year) {
        const auto y = static_cast<std::uint16_t>(year);
        for (std::uint16_t month = 1; month <= 12; ++month) {
            for (std::uint16_t day = 1; day <= MonthLength(y, month); ++day) {
                const CivilDate date{y, month, day};
                std::optional<DayOff> off = withOwn ? Holiday(date) : NationalHoliday(date);
                if (off) {
                    days.push_back({date, *off});
                }
            }
        }
    }
    return days;
}

}  // namespace youbi
