// Which days are holidays and how sure that is: the government's list for the years it
// covers (確定), the holiday law beyond it (推定), and the user's own days off (独自). Every
// rule that asks whether a day is a day off (the calendar's colours, business days) asks here.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calendar/date_time.h"
#include "calendar/holiday_list.h"
#include "calendar/own_days.h"

namespace youbi {

enum class HolidaySource : std::uint8_t {
    Official,   // 確定: on the government's list
    Projected,  // 推定: computed by the holiday law for a year the list does not cover
    Own,        // 独自: the user's own day off
};

// "確定", "推定", "独自".
std::string_view HolidaySourceText(HolidaySource source);

struct DayOff {
    std::string_view name;  // valid while the book lives
    HolidaySource source;
};

struct DatedDayOff {
    CivilDate date;
    DayOff day;
};

class HolidayBook {
  public:
    // The built-in list, the law, no own days.
    HolidayBook();
    // `lists` in rising precedence: a later list overrides the earlier ones for its years.
    HolidayBook(std::vector<HolidayList> lists, OwnDays own);
    // The built-in list (shared, not copied), a newer one over it if any, and own days.
    static HolidayBook OverBuiltIn(std::optional<HolidayList> newer, OwnDays own);

    // The national holiday on `date`, from the list that covers its year or else the law.
    std::optional<DayOff> NationalHoliday(CivilDate date) const;
    std::optional<DayOff> OwnDayOff(CivilDate date) const;
    // The national holiday, or else the own day off.
    std::optional<DayOff> Holiday(CivilDate date) const;
    // Saturdays, Sundays, national holidays and own days off, less the days the user works.
    bool IsDayOff(CivilDate date) const;
    // The days after `from` up to and including `to` that are no day off, negative when `to`
    // is earlier: BusinessDaysBetween of day_counting.h with IsDayOff, in a time that grows
    // with the years rather than the days when there are no own days.
    std::int64_t BusinessDaysBetween(CivilDate from, CivilDate to) const;

    // The last year of the lists: from the year after it every holiday is projected.
    std::uint16_t LastOfficialYear() const;

    // The national holidays of the years, and with `withOwn` the own days off on the other
    // days, in date order.
    std::vector<DatedDayOff> DaysOff(std::uint16_t firstYear, std::uint16_t lastYear,
                                     bool withOwn) const;

    const OwnDays& Own() const { return own_; }

  private:
    // The days off of one year, by day of the year, made at its first question: a count of
    // business days over decades asks each day once, and a year's holidays come from the law
    // all at once far faster than day by day.
    struct YearDaysOff {
        std::bitset<366> off;  // by day of the year
        int length = 0;        // 0 until made
    };
    const YearDaysOff& DaysOffOf(std::uint16_t year) const;
    const HolidayList* ListFor(std::uint16_t year) const;
    std::vector<std::shared_ptr<const HolidayList>> lists_;
    OwnDays own_;
    mutable std::unordered_map<std::uint16_t, YearDaysOff> years_;
    mutable std::uint16_t lastYear_ = 0;  // the year asked last, the common case
    mutable const YearDaysOff* last_ = nullptr;
};

}  // namespace youbi
