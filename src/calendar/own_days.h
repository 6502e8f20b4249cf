// The user's own days off, read from a plain text file (holidays.txt), one entry per line:
//   2027-04-01 創立記念日         once; any date form the date-text reader takes
//   08-13..08-16 夏季休業         every year (MM-DD, M/D or M月D日)
//   12-29..01-03 年末年始         a yearly range may cross the year's end
//   2027-12-28..2028-01-04 休業   a range of dated days
//   -2027-11-23                   a day the office works, holiday or not (also -MM-DD)
//   # a comment                   blank lines and lines starting with # are skipped
// The name after the date is optional. A line that cannot be read is reported with its number
// and skipped; the rest of the file is used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_time.h"

namespace youbi {

// Reads one full date (with its year) in any form the program reads; false and a reason
// (one line, for the user) when the text is none.
using DateReader = std::function<bool(std::string_view text, CivilDate& date, std::string& reason)>;

enum class OwnDaysFault : std::uint8_t {
    BadDate,     // `dateReason` says why, in the date reader's words
    NoLastDay,   // "08-13.."
    MixedRange,  // one end with a year, the other without
    EndsBeforeStart,
};

struct OwnDaysProblem {
    std::size_t line = 0;  // 1-based
    OwnDaysFault fault = OwnDaysFault::BadDate;
    std::string dateReason;
};

// "line 3: ..." for youbi-format (the date reader's reason as it gave it).
std::string EnglishOwnDaysProblem(const OwnDaysProblem& problem);
// "3行目: ..." for the window.
std::string JapaneseOwnDaysProblem(const OwnDaysProblem& problem);

// The name shown for an own day off whose line gives none.
inline constexpr std::string_view kUnnamedOwnDay = "休業日";

class OwnDays {
  public:
    // The name of the own day off on `date`, or nullptr; a day the office works is none.
    const std::string* DayOffName(CivilDate date) const;
    // A `-DATE` line names the day: a working day even when it is a holiday or a weekend.
    bool IsWorkedDay(CivilDate date) const;
    bool Empty() const { return entries_.empty(); }

    // Every line in file order; the last line that names a date wins.
    struct Entry {
        bool yearly = false;
        bool worked = false;
        std::int64_t first = 0;  // dated: day serial; yearly: month * 100 + day
        std::int64_t last = 0;
        std::string name;
    };
    void Add(Entry entry) { entries_.push_back(std::move(entry)); }

  private:
    const Entry* Find(CivilDate date) const;
    std::vector<Entry> entries_;
};

OwnDays ReadOwnDays(std::string_view text, const DateReader& readDate,
                    std::vector<OwnDaysProblem>& problems);

// The file the window creates when the user asks to edit a missing one: comments only.
std::string_view OwnDaysExampleText();

}  // namespace youbi
