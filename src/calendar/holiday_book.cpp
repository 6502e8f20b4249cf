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
    return {};
}

HolidayBook::HolidayBook() : lists_{BuiltInHolidayList()} {}

HolidayBook::HolidayBook(std::vector<HolidayList> lists, OwnDays own)
    : lists_(std::move(lists)), own_(std::move(own)) {}

const HolidayList* HolidayBook::ListFor(std::uint16_t year) const {
    for (auto list = lists_.rbegin(); list != lists_.rend(); ++list) {
        if (list->Covers(year)) {
            return &*list;
        }
    }
    return nullptr;
}

std::optional<DayOff> HolidayBook::NationalHoliday(CivilDate date) const {
    if (const HolidayList* list = ListFor(date.year)) {
        if (const std::string* name = list->NameOf(date)) {
            return DayOff{*name, HolidaySource::Official};
        }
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

bool HolidayBook::IsDayOff(CivilDate date) const {
    if (own_.IsWorkedDay(date)) {
        return false;
    }
    constexpr std::uint16_t kSunday = 1;
    constexpr std::uint16_t kSaturday = 7;
    const std::uint16_t weekday = WeekdayNumber(MakeDate(date.year, date.month, date.day));
    return weekday == kSunday || weekday == kSaturday || NationalHoliday(date) ||
           own_.DayOffName(date) != nullptr;
}

std::uint16_t HolidayBook::LastOfficialYear() const {
    std::uint16_t last = 0;
    for (const HolidayList& list : lists_) {
        last = std::max(last, list.lastYear);
    }
    return last;
}

std::vector<DatedDayOff> HolidayBook::DaysOff(std::uint16_t firstYear, std::uint16_t lastYear,
                                              bool withOwn) const {
    std::vector<DatedDayOff> days;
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
