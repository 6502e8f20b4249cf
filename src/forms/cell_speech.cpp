/*
 * Builds the spoken text of day, year and month cells from integer texts, fixed Japanese suffixes
 * and, for era years, a compiled pattern. The functions share nothing but the constant weekday
 * table. A weekday or month row out of range gives an empty text instead of an error.
 */
#include "forms/cell_speech.h"

#include <array>

#include "dateformat/date_pattern.h"
#include "text/integer_text.h"

namespace youbi {

namespace {

constexpr std::array<std::string_view, 7> kJapaneseWeekdays = {
    "日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日",
};
}  // namespace

std::string_view JapaneseWeekdayName(int weekday) {
    if (weekday < 1 || weekday > 7) {
        return {};
    }
    return kJapaneseWeekdays[static_cast<std::size_t>(weekday - 1)];
}

std::string CalendarCellSpeech(const CalendarDay& day, HolidayNameLookup holiday) {
    const CivilDate& date = day.date;
    std::string speech = IntegerText(static_cast<std::int32_t>(date.year)) + "年" +
                         IntegerText(static_cast<std::int32_t>(date.month)) + "月" +
                         IntegerText(static_cast<std::int32_t>(date.day)) + "日 ";
    // The weekday comes from the serial while the digits above come from the date, so both members
    // must describe the same day.
    speech += JapaneseWeekdayName(WeekdayNumber(static_cast<DateTime>(day.serial)));
    if (holiday != nullptr) {
        const std::string words = holiday(date);
        if (!words.empty()) {
            speech += ' ';
            speech += words;
        }
    }
    return speech;
}

std::string YearCellSpeech(std::int32_t year, const CompiledPattern* eraYears) {
    if (eraYears == nullptr) {
        return IntegerText(year) + "年";
    }
    return WritePattern(*eraYears, MakeDate(static_cast<std::uint16_t>(year), 1, 1));
}

std::string MonthCellSpeech(int row) {
    if (row < 0 || row > 11) {
        return {};
    }
    return IntegerText(static_cast<std::int32_t>(row + 1)) + "月";
}

}  // namespace youbi
