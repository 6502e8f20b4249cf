/*
 * Keeps the process's single holiday book and builds the texts shown or spoken for a day. Labels
 * and the official line take the book as an argument, while speech reads the shared one.
 */
#include "forms/window_holidays.h"

#include <optional>

namespace youbi {
namespace {

// Built on first use, so it is ready even for calls made during static initialisation.
HolidayBook& Book() {
    static HolidayBook book;
    return book;
}

std::string Suffix(HolidaySource source) {
    switch (source) {
        case HolidaySource::Official:
            return {};
        case HolidaySource::Projected:
            return "（推定）";
        case HolidaySource::Own:
            return "（独自）";
    }
    return {};
}

}  // namespace

const HolidayBook& WindowHolidays() {
    return Book();
}

void UseWindowHolidays(HolidayBook book) {
    // Assigns in place: references from WindowHolidays() stay valid and see the new book.
    Book() = std::move(book);
}

std::string HolidayLabel(const HolidayBook& book, CivilDate date) {
    const std::optional<DayOff> day = book.Holiday(date);
    if (!day) {
        return {};
    }
    return std::string(day->name) + Suffix(day->source);
}

std::string WindowHolidaySpeech(CivilDate date) {
    const std::optional<DayOff> day = WindowHolidays().Holiday(date);
    if (!day) {
        return {};
    }
    // Only an own day off gets the other prefix; projected days share the official one.
    return (day->source == HolidaySource::Own ? "休日 " : "祝日 ") + std::string(day->name) +
           Suffix(day->source);
}

std::string OfficialHolidaysLine(const HolidayBook& book) {
    return "祝日は" + std::to_string(book.LastOfficialYear()) +
           "年まで内閣府の発表で確定、以降は推定";
}

}  // namespace youbi
