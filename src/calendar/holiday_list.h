// The government's list of national holidays (内閣府「国民の祝日について」, syukujitsu.csv):
// a header line, then one line per day, "YYYY/M/D,名称". The list is the truth for the years
// it covers; the holiday law (japanese_holidays.h) only projects the years after it.
//
// The list calls every substitute holiday and every day between two holidays "休日" and the
// two rest days of 2019 "休日（祝日扱い）"; reading gives each its own name, so that a day
// reads the same whether it comes from the list or from the law.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_time.h"

namespace youbi {

struct ListedDay {
    CivilDate date;
    std::string name;  // UTF-8, the day's own name
};

struct HolidayList {
    std::uint16_t firstYear = 0;  // the years the list covers, all days of each
    std::uint16_t lastYear = 0;
    std::vector<ListedDay> days;  // in date order, one entry per date

    bool Covers(std::uint16_t year) const { return year >= firstYear && year <= lastYear; }
    // The listed name of `date`, or nullptr for a day the list does not name.
    const std::string* NameOf(CivilDate date) const;
};

struct HolidayListProblem {
    std::size_t line = 0;  // 1-based; 0 for the file as a whole
    std::string reason;    // English, one line
    std::string japanese;  // the same for the window
};

// Reads a list in UTF-8 (with or without a byte-order mark) or, when the bytes are not
// UTF-8, in Shift_JIS as the government publishes it. CRLF and LF line ends, blank lines
// and a header line that starts with no digit are accepted. Each date is a real date of
// 1..9999, later than the one before, with a name; a list of no days is refused.
std::optional<HolidayList> ReadHolidayList(std::string_view bytes, HolidayListProblem& problem);

// The list shipped with the program (data/syukujitsu-1955-2027.csv, built in), read once.
const HolidayList& BuiltInHolidayList();
std::shared_ptr<const HolidayList> SharedBuiltInHolidayList();

}  // namespace youbi
