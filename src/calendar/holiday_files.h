// Where the user's holiday files live and reading them into a HolidayBook.
//   a newer government list: $XDG_DATA_HOME/youbi/syukujitsu.csv, then each of
//   $XDG_DATA_DIRS (…/youbi/syukujitsu.csv); %APPDATA%\youbi\syukujitsu.csv on Windows
//   own days off: $XDG_CONFIG_HOME/youbi/holidays.txt; %APPDATA%\youbi\holidays.txt
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calendar/holiday_book.h"
#include "calendar/own_days.h"

namespace youbi {

struct HolidayFilePaths {
    std::vector<std::filesystem::path> lists;  // the first one that exists and reads is used
    std::filesystem::path ownDays;             // empty when no folder is known
};

// The XDG rules, from the variables as `variable` gives them (nullopt: unset or empty).
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
HolidayFilePaths XdgHolidayFilePaths(const EnvironmentLookup& variable);

// The folders of this platform and this user.
HolidayFilePaths UserHolidayFilePaths();

struct HolidayFileProblem {
    std::filesystem::path file;
    std::string english;   // "line 3: reason" or the reason for the whole file
    std::string japanese;  // "3行目: …"
};

struct LoadedHolidays {
    HolidayBook book;
    std::vector<HolidayFileProblem> listProblems;  // each rejected list, with its line
    std::vector<HolidayFileProblem> ownProblems;   // each unreadable line of the own days
    std::filesystem::path listFile;                // the list in use; empty: the built-in one
};

// The built-in list, overridden for the years it covers by the first good list file; with
// `ownDays` also the own days off. A missing file is no problem.
LoadedHolidays LoadHolidays(const HolidayFilePaths& paths, bool ownDays,
                            const DateReader& readDate);

// The whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace youbi
