// Counting with dates as Japanese offices count: offsets in days, business days, weeks,
// months and years; days between two dates with and without the first day; business days;
// 満年齢. Each rule is one function; all of them work on years 1..9999 and say so when a
// result would leave that range.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "calendar/date_time.h"

namespace youbi {

enum class OffsetUnit : std::uint8_t { Days, BusinessDays, Weeks, Months, Years };

struct DayOffset {
    std::int32_t count = 0;  // negative: back in time
    OffsetUnit unit = OffsetUnit::Days;
};

// "90", "-7", "+3", "90日後", "7日前", "3営業日後", "2週間後", "1か月後" (also ヶ月, カ月,
// ヵ月, ケ月, 箇月), "1年後", each with or without 後, "+3bd", "2w", "1m", "1y", "10d"; full-width
// digits and signs too. Counts up to 3,660,000 (past any date of 1..9999).
std::optional<DayOffset> ParseDayOffset(std::string_view text);

// Whether a date is a day off (HolidayBook::IsDayOff).
using DayOffTest = std::function<bool(CivilDate date)>;

// Every rule below returns nothing when the answer leaves 0001-01-01..9999-12-31.
std::optional<CivilDate> AddDays(CivilDate date, std::int64_t days);
// The same day number `months` later, or the month's last day where it has no such day
// (民法143条: 1月31日 + 1か月 = 2月28日, in leap years 29日).
std::optional<CivilDate> AddMonths(CivilDate date, std::int64_t months);
std::optional<CivilDate> AddYears(CivilDate date, std::int64_t years);
// The `count`-th day after `date` (before it, for a negative count) that is no day off;
// `date` itself is not counted and the answer is never a day off. 0 gives `date`.
std::optional<CivilDate> AddBusinessDays(CivilDate date, std::int64_t count,
                                         const DayOffTest& isDayOff);
std::optional<CivilDate> ApplyOffset(CivilDate date, DayOffset offset, const DayOffTest& isDayOff);

// `to` − `from` in days (初日不算入): 2024-01-01 → 2024-01-31 is 30.
std::int64_t DaysBetween(CivilDate from, CivilDate to);
// The same counting the first day (初日算入): 31 for the example above, −31 backwards.
std::int64_t DaysBetweenCountingFirst(CivilDate from, CivilDate to);

struct WeeksAndDays {
    std::int64_t weeks;  // same sign as the days
    std::int64_t days;
};
WeeksAndDays SplitWeeks(std::int64_t days);

// The days after `from` up to and including `to` that are no day off (negative when `to` is
// earlier), so that AddBusinessDays(from, n) lands on `to` exactly when this gives n.
std::int64_t BusinessDaysBetween(CivilDate from, CivilDate to, const DayOffTest& isDayOff);

// The day in `year` on which a new year of age begins. A year of age completes at the end of
// the eve of the birthday (年齢計算ニ関スル法律, 民法143条); for a birth on 29 February the
// year completes at the end of 28 February in a common year, so the new age counts from
// 1 March there and from 29 February in a leap year.
CivilDate BirthdayIn(CivilDate birth, std::uint16_t year);

struct Age {
    std::int32_t years;       // 満年齢; −1 before the birth
    CivilDate nextBirthday;   // the first birthday after `on`; year 0 past 9999
    std::int64_t daysToNext;  // days from `on` to it
};
Age AgeOn(CivilDate birth, CivilDate on);

}  // namespace youbi
