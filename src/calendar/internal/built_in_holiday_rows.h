// The holiday list shipped with the program, as a table compiled from
// data/syukujitsu-1955-2027.csv at build time (cmake/HolidayTable.cmake): each day with the
// name the file gives it, in the file's order. BuiltInHolidayList() names the rest days.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace youbi {

struct BuiltInHolidayRow {
    std::uint16_t year;
    std::uint8_t month;
    std::uint8_t day;
    std::string_view name;  // UTF-8
};

std::span<const BuiltInHolidayRow> BuiltInHolidayRows();

}  // namespace youbi
