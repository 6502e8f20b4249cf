// The command line of youbi-format, read into what the tool is asked to do. Reading never
// touches the clock, the locale or the output, so every rule can be checked on its own.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_time.h"
#include "calendar/day_counting.h"
#include "cli/option_values.h"

namespace youbi {

struct CommandLine {
    bool help = false;
    std::optional<CivilDate> date;
    std::optional<TimeOfDay> time;
    std::optional<YearMonth> month;              // set: print the month grid instead of patterns
    std::optional<std::string> datesFrom;        // set: render every line of this file ("-": stdin)
    std::optional<InputEncoding> inputEncoding;  // the --dates-from file's; UTF-8 when unset
    std::optional<YearRange> holidays;           // set: print the holiday list instead of patterns
    std::optional<std::string> locale;
    bool localeDayNames = false;
    std::vector<std::string> patterns;
    // Holidays and counting.
    bool ics = false;                          // --holidays as an iCalendar file
    bool ownDays = false;                      // the user's own days off count too
    std::optional<std::string> checkHolidays;  // compare this list file with the law
    std::optional<DayOffset> add;              // render the date this far from --date
    std::optional<CivilDate> betweenFirst;     // --between A B
    std::optional<CivilDate> betweenLast;
    std::optional<CivilDate> age;  // 満年齢 of this birth on --date
};

struct CommandLineResult {
    std::optional<CommandLine> commandLine;  // empty when the arguments are bad
    std::string error;                       // one line, set when commandLine is empty
};

// `arguments` excludes the program name.
CommandLineResult ReadCommandLine(std::span<const std::string_view> arguments);

std::string_view UsageText();

}  // namespace youbi
