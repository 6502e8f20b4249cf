#include "calendar/japanese_holidays.h"

#include <array>
#include <chrono>

namespace youbi {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

enum class DayKind : std::uint8_t {
    Fixed,            // `value` is the day of the month
    NthMonday,        // `value` counts the Mondays of the month, from 1
    VernalEquinox,    // the day of the March equinox
    AutumnalEquinox,  // the day of the September equinox
};

struct DayRule {
    std::uint16_t month;
    DayKind kind;
    std::uint8_t value;
    std::uint16_t firstYear;
    std::uint16_t lastYear;
    std::string_view name;
};

constexpr std::uint16_t kOpenEnd = 2099;

// The national holidays (国民の祝日), month by month. A change that took effect in the middle
// of a year is listed by year where no holiday of that year lay between the first of January
// and the effective date; the law itself starts on 1948-07-20, which HolidayName checks.
//   1948-07-20 the holiday law; 1966-06-25 敬老の日, 体育の日 and 建国記念の日 (the day of
//   the last fixed by cabinet order of 1966-12-09, first kept in 1967); 1989-02-17 みどりの日
//   and 天皇誕生日 on 12/23; 1996-01-01 海の日; 2000-01-01 and 2003-01-01 the days moved to
//   a Monday; 2007-01-01 昭和の日 and みどりの日 on 5/4; 2016-01-01 山の日; 2019-05-01
//   天皇誕生日 on 2/23 (so 2019 has none); 2020-01-01 スポーツの日; the Olympic moves of 2020
//   and 2021 replace the year's 海の日, スポーツの日 and 山の日.
constexpr DayRule kRules[] = {
    {1, DayKind::Fixed, 1, 1948, kOpenEnd, "元日"},
    {1, DayKind::Fixed, 15, 1948, 1999, "成人の日"},
    {1, DayKind::NthMonday, 2, 2000, kOpenEnd, "成人の日"},
    {2, DayKind::Fixed, 11, 1967, kOpenEnd, "建国記念の日"},
    {2, DayKind::Fixed, 23, 2020, kOpenEnd, "天皇誕生日"},
    {3, DayKind::VernalEquinox, 0, 1948, kOpenEnd, "春分の日"},
    {4, DayKind::Fixed, 29, 1948, 1988, "天皇誕生日"},
    {4, DayKind::Fixed, 29, 1989, 2006, "みどりの日"},
    {4, DayKind::Fixed, 29, 2007, kOpenEnd, "昭和の日"},
    {5, DayKind::Fixed, 3, 1948, kOpenEnd, "憲法記念日"},
    {5, DayKind::Fixed, 4, 2007, kOpenEnd, "みどりの日"},
    {5, DayKind::Fixed, 5, 1948, kOpenEnd, "こどもの日"},
    {7, DayKind::Fixed, 20, 1996, 2002, "海の日"},
    {7, DayKind::NthMonday, 3, 2003, 2019, "海の日"},
    {7, DayKind::Fixed, 23, 2020, 2020, "海の日"},
    {7, DayKind::Fixed, 24, 2020, 2020, "スポーツの日"},
    {7, DayKind::Fixed, 22, 2021, 2021, "海の日"},
    {7, DayKind::Fixed, 23, 2021, 2021, "スポーツの日"},
    {7, DayKind::NthMonday, 3, 2022, kOpenEnd, "海の日"},
    {8, DayKind::Fixed, 11, 2016, 2019, "山の日"},
    {8, DayKind::Fixed, 10, 2020, 2020, "山の日"},
    {8, DayKind::Fixed, 8, 2021, 2021, "山の日"},
    {8, DayKind::Fixed, 11, 2022, kOpenEnd, "山の日"},
    {9, DayKind::Fixed, 15, 1966, 2002, "敬老の日"},
    {9, DayKind::NthMonday, 3, 2003, kOpenEnd, "敬老の日"},
    {9, DayKind::AutumnalEquinox, 0, 1948, kOpenEnd, "秋分の日"},
    {10, DayKind::Fixed, 10, 1966, 1999, "体育の日"},
    {10, DayKind::NthMonday, 2, 2000, 2019, "体育の日"},
    {10, DayKind::NthMonday, 2, 2022, kOpenEnd, "スポーツの日"},
    {11, DayKind::Fixed, 3, 1948, kOpenEnd, "文化の日"},
    {11, DayKind::Fixed, 23, 1948, kOpenEnd, "勤労感謝の日"},
    {12, DayKind::Fixed, 23, 1989, 2018, "天皇誕生日"},
};

struct OneOffDay {
    CivilDate date;
    std::string_view name;
};

// Rest days set by laws of their own. They count as national holidays for the rule of the day
// between two holidays, which is what made 2019-04-30 and 2019-05-02 holidays.
constexpr OneOffDay kOneOffDays[] = {
    {{1959, 4, 10}, "結婚の儀"},        {{1989, 2, 24}, "大喪の礼"},
    {{1990, 11, 12}, "即位礼正殿の儀"}, {{1993, 6, 9}, "結婚の儀"},
    {{2019, 5, 1}, "天皇の即位の日"},   {{2019, 10, 22}, "即位礼正殿の儀"},
};

constexpr std::string_view kSubstituteHoliday = "振替休日";
constexpr std::string_view kCitizensHoliday = "国民の休日";

// The substitute holiday exists from 1973-04-12; from 2007 it is the next day that is no
// national holiday instead of the Monday. The day between two holidays exists from 1985-12-27.
constexpr CivilDate kSubstituteFrom{1973, 4, 12};
constexpr CivilDate kCitizensHolidayFrom{1985, 12, 27};
constexpr CivilDate kNextFreeDayFrom{2007, 1, 1};

sys_days DaysOf(CivilDate date) {
    return sys_days{std::chrono::year{date.year} / date.month / date.day};
}

CivilDate DateOf(sys_days days) {
    const year_month_day ymd{days};
    return {static_cast<std::uint16_t>(static_cast<int>(ymd.year())),
            static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month())),
            static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day()))};
}

bool IsSunday(sys_days days) {
    return std::chrono::weekday{days} == std::chrono::Sunday;
}

std::uint16_t RuleDay(const DayRule& rule, std::uint16_t year) {
    switch (rule.kind) {
        case DayKind::Fixed:
            return rule.value;
        case DayKind::NthMonday: {
            const std::chrono::weekday first{sys_days{std::chrono::year{year} / rule.month / 1}};
            const unsigned toMonday = (std::chrono::Monday - first).count();  // 0..6
            return static_cast<std::uint16_t>(1 + toMonday + 7 * (rule.value - 1u));
        }
        case DayKind::VernalEquinox:
            return VernalEquinoxDay(year);
        case DayKind::AutumnalEquinox:
            return AutumnalEquinoxDay(year);
    }
    return 0;
}

bool InLawRange(sys_days days) {
    return days >= DaysOf(kFirstHolidayDate) && days <= DaysOf(kLastHolidayDate);
}

// A national holiday or a one-off rest day: the days the two derived rules look at.
std::string_view NationalHolidayName(sys_days days) {
    if (!InLawRange(days)) {
        return {};
    }
    const CivilDate date = DateOf(days);
    for (const OneOffDay& oneOff : kOneOffDays) {
        if (oneOff.date.year == date.year && oneOff.date.month == date.month &&
            oneOff.date.day == date.day) {
            return oneOff.name;
        }
    }
    for (const DayRule& rule : kRules) {
        if (rule.month == date.month && date.year >= rule.firstYear && date.year <= rule.lastYear &&
            RuleDay(rule, date.year) == date.day) {
            return rule.name;
        }
    }
    return {};
}

bool IsNationalHoliday(sys_days days) {
    return !NationalHolidayName(days).empty();
}

// `days` is no national holiday itself.
bool IsSubstituteHoliday(sys_days days) {
    if (days < DaysOf(kSubstituteFrom)) {
        return false;
    }
    const sys_days before = days - std::chrono::days{1};
    if (days < DaysOf(kNextFreeDayFrom)) {
        return IsSunday(before) && IsNationalHoliday(before);
    }
    // The first day that is no national holiday after a run of them that holds a Sunday.
    for (sys_days day = before; IsNationalHoliday(day); day -= std::chrono::days{1}) {
        if (IsSunday(day)) {
            return true;
        }
    }
    return false;
}

// `days` is neither a national holiday nor a substitute holiday.
bool IsCitizensHoliday(sys_days days) {
    if (days < DaysOf(kCitizensHolidayFrom)) {
        return false;
    }
    // Until 2006 a Sunday between two holidays stayed a plain Sunday.
    if (days < DaysOf(kNextFreeDayFrom) && IsSunday(days)) {
        return false;
    }
    return IsNationalHoliday(days - std::chrono::days{1}) &&
           IsNationalHoliday(days + std::chrono::days{1});
}

// The equinox day as the integer part of base + 0.242194 × (year − 1980) − leap days since
// the reference year, computed in millionths so that no rounding can move a day.
std::uint16_t EquinoxDay(std::uint16_t year, std::int64_t base1900, std::int64_t base1980) {
    if (year < 1900 || year > 2099) {
        return 0;
    }
    const std::int64_t sinceReference = year - 1980;
    // Division truncates toward zero, as the approximation's integer part does for the
    // negative counts before 1983.
    const std::int64_t leapDays = year < 1980 ? (year - 1983) / 4 : sinceReference / 4;
    const std::int64_t base = year < 1980 ? base1900 : base1980;
    const std::int64_t micro = base + 242'194 * sinceReference - 1'000'000 * leapDays;
    return static_cast<std::uint16_t>(micro / 1'000'000);
}

}  // namespace

std::uint16_t VernalEquinoxDay(std::uint16_t year) {
    return EquinoxDay(year, 20'835'700, 20'843'100);
}

std::uint16_t AutumnalEquinoxDay(std::uint16_t year) {
    return EquinoxDay(year, 23'258'800, 23'248'800);
}

std::string_view HolidayName(CivilDate date) {
    const year_month_day ymd{std::chrono::year{date.year}, std::chrono::month{date.month},
                             std::chrono::day{date.day}};
    if (!ymd.ok()) {
        return {};
    }
    const sys_days days{ymd};
    if (!InLawRange(days)) {
        return {};
    }
    if (const std::string_view name = NationalHolidayName(days); !name.empty()) {
        return name;
    }
    if (IsSubstituteHoliday(days)) {
        return kSubstituteHoliday;
    }
    if (IsCitizensHoliday(days)) {
        return kCitizensHoliday;
    }
    return {};
}

std::vector<Holiday> HolidaysOfYear(std::uint16_t year) {
    std::vector<Holiday> holidays;
    if (year < kFirstHolidayDate.year || year > kLastHolidayDate.year) {
        return holidays;
    }
    // The national holidays first, straight from the rules (a year has about 20), then the
    // two derived kinds from them: the same answers as HolidayName day by day, without asking
    // every rule for every day of the year.
    const sys_days first{std::chrono::year{year} / 1 / 1};
    const auto length =
        static_cast<int>((sys_days{std::chrono::year{year + 1} / 1 / 1} - first).count());
    std::array<std::string_view, 366> national{};
    const auto mark = [&](sys_days day, std::string_view name) {
        if (InLawRange(day)) {
            national[static_cast<std::size_t>((day - first).count())] = name;
        }
    };
    for (const DayRule& rule : kRules) {
        if (year >= rule.firstYear && year <= rule.lastYear) {
            mark(sys_days{std::chrono::year{year} / rule.month / RuleDay(rule, year)}, rule.name);
        }
    }
    for (const OneOffDay& oneOff : kOneOffDays) {
        if (oneOff.date.year == year) {
            mark(DaysOf(oneOff.date), oneOff.name);
        }
    }
    const sys_days lawFrom = DaysOf(kFirstHolidayDate);
    const sys_days substituteFrom = DaysOf(kSubstituteFrom);
    const sys_days nextFreeDayFrom = DaysOf(kNextFreeDayFrom);
    const sys_days citizensFrom = DaysOf(kCitizensHolidayFrom);
    const auto isNational = [&](int index) {
        return index >= 0 && index < length && !national[static_cast<std::size_t>(index)].empty();
    };
    for (int index = 0; index < length; ++index) {
        const sys_days day = first + std::chrono::days{index};
        if (isNational(index)) {
            holidays.push_back({DateOf(day), national[static_cast<std::size_t>(index)]});
            continue;
        }
        if (day < lawFrom) {
            continue;
        }
        bool substitute = false;
        if (day >= substituteFrom) {
            if (day < nextFreeDayFrom) {
                substitute = isNational(index - 1) && IsSunday(day - std::chrono::days{1});
            } else {
                for (int before = index - 1; isNational(before); --before) {
                    if (IsSunday(first + std::chrono::days{before})) {
                        substitute = true;
                        break;
                    }
                }
            }
        }
        if (substitute) {
            holidays.push_back({DateOf(day), kSubstituteHoliday});
            continue;
        }
        const bool citizens = day >= citizensFrom && !(day < nextFreeDayFrom && IsSunday(day)) &&
                              isNational(index - 1) && isNational(index + 1);
        if (citizens) {
            holidays.push_back({DateOf(day), kCitizensHoliday});
        }
    }
    return holidays;
}

}  // namespace youbi
