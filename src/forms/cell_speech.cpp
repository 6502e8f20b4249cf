#include "forms/cell_speech.h"

#include <array>
#include <cstdlib>

#include "dateformat/date_pattern.h"

namespace youbi {

namespace {

constexpr std::array<std::string_view, 7> kJapaneseWeekdays = {
    "日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日",
};
constexpr std::array<std::string_view, 7> kHeaderNames = {
    "SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT",
};

std::string HeaderSpeech(std::string_view text) {
    for (std::size_t day = 0; day < kHeaderNames.size(); ++day) {
        if (text == kHeaderNames[day]) {
            return std::string(kJapaneseWeekdays[day]);
        }
    }
    return std::string(text);
}

}  // namespace

std::string_view JapaneseWeekdayName(int weekday) {
    if (weekday < 1 || weekday > 7) {
        return {};
    }
    return kJapaneseWeekdays[static_cast<std::size_t>(weekday - 1)];
}

std::string CalendarCellSpeech(std::string_view cellText, bool fixed, HolidayNameLookup holiday) {
    if (fixed) {
        return HeaderSpeech(cellText);
    }
    const std::int32_t serial = ParseIntegerOr(cellText, 0);
    const auto day = static_cast<DateTime>(std::llabs(static_cast<long long>(serial)));
    const CivilDate date = SplitDate(day);
    std::string speech = IntegerText(static_cast<std::int32_t>(date.year)) + "年" +
                         IntegerText(static_cast<std::int32_t>(date.month)) + "月" +
                         IntegerText(static_cast<std::int32_t>(date.day)) + "日 ";
    speech += JapaneseWeekdayName(WeekdayNumber(day));
    if (holiday != nullptr) {
        const std::string_view name = holiday(date);
        if (!name.empty()) {
            speech += " 祝日 ";
            speech += name;
        }
    }
    return speech;
}

std::string YearCellSpeech(std::int32_t year, bool eraYears) {
    if (!eraYears) {
        return IntegerText(year) + "年";
    }
    return FormatDatePattern("gge'年'", MakeDate(static_cast<std::uint16_t>(year), 1, 1));
}

std::string MonthCellSpeech(int row) {
    if (row < 0 || row > 11) {
        return {};
    }
    return IntegerText(static_cast<std::int32_t>(row + 1)) + "月";
}

}  // namespace youbi
