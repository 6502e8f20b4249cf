// youbi-format: the date layer from the command line.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_date_time.h"
#include "cli/command_line.h"
#include "cli/dates_from.h"
#include "cli/holiday_lines.h"
#include "cli/locale_choice.h"
#include "cli/month_text.h"
#include "cli/pattern_lines.h"
#include "cli/program_io.h"
#include "locale/date_locale.h"
#include "locale/english_day_names.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitBadInput = 2;

// Said on standard error already; the exit status is that of bad input.
struct BadInput {};

std::string Render(const youbi::CommandLine& line) {
    using namespace youbi;
    if (line.help) {
        return std::string(UsageText());
    }
    if (line.month) {
        // The grid has no names to take from the locale, but a named locale without data is
        // bad input all the same.
        if (line.locale && !LoadToolLocale(line.locale, stderr)) {
            throw BadInput{};
        }
        return MonthGridText(*line.month);
    }
    if (line.holidays) {
        return HolidayLines(*line.holidays);
    }
    std::optional<DateLocaleTables> loaded = LoadToolLocale(line.locale, stderr);
    if (!loaded) {
        throw BadInput{};
    }
    DateLocaleTables& tables = *loaded;
    if (!line.localeDayNames) {
        UseEnglishShortDayNames(tables);
    }
    const DateTime now = line.date ? 0.0 : ReadLocalClock();
    return PatternLines(tables, line.patterns, ResolveDateTime(line.date, line.time, now));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> given = youbi::ProgramArguments(argc, argv);
    const std::vector<std::string_view> arguments(given.begin(), given.end());
    const youbi::CommandLineResult result = youbi::ReadCommandLine(arguments);
    if (!result.commandLine) {
        std::fprintf(stderr, "youbi-format: %s\n", result.error.c_str());
        return kExitBadInput;
    }
    std::string output;
    try {
        if (result.commandLine->datesFrom && !result.commandLine->help) {
            return youbi::RunDatesFrom(*result.commandLine);
        }
        output = Render(*result.commandLine);
    } catch (const BadInput&) {
        return kExitBadInput;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "youbi-format: %s\n", error.what());
        return kExitFailure;
    }
    // A full disk or a closed pipe must not pass for success.
    if (!youbi::WriteStandardOutput(output)) {
        std::fprintf(stderr, "youbi-format: cannot write the output\n");
        return kExitFailure;
    }
    return 0;
}
