// youbi-format: the date layer from the command line.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday_files.h"
#include "cli/calendar_file.h"
#include "cli/cli_date_time.h"
#include "cli/command_line.h"
#include "cli/counting_lines.h"
#include "cli/dates_from.h"
#include "cli/exit_status.h"
#include "cli/holiday_lines.h"
#include "cli/icu_data.h"
#include "cli/locale_choice.h"
#include "cli/month_text.h"
#include "cli/pattern_lines.h"
#include "cli/program_io.h"
#include "cli/standard_stream.h"
#include "locale/date_locale.h"
#include "platform/files/file_size_signal.h"
#include "text/message_quote.h"

namespace {

using youbi::kExitBadInput;
using youbi::kExitFailure;
using youbi::kExitSuccess;

// Said on standard error already; the exit status is that of bad input.
struct BadInput {};

// A file's name as a message shows it: in UTF-8, quoted like every text from outside.
std::string QuotedPath(const std::filesystem::path& file) {
    const std::u8string name = file.u8string();
    return youbi::QuoteForMessage(std::string(name.begin(), name.end()));
}

// The holidays as the user's files give them. A rejected list is said and the next one (in
// the end the built-in list) used; each unreadable own-days line is said and makes the run's
// exit status that of bad input, while the rest of the file is used.
youbi::HolidayBook LoadHolidayBook(bool ownDays, bool& badLines) {
    using namespace youbi;
    const LoadedHolidays loaded = LoadHolidays(UserHolidayFilePaths(), ownDays, ParseDateValue);
    for (const HolidayFileProblem& problem : loaded.listProblems) {
        WriteMessage(stderr, QuotedPath(problem.file) + ": " + problem.english + " (not used)");
    }
    for (const HolidayFileProblem& problem : loaded.ownProblems) {
        WriteMessage(stderr, QuotedPath(problem.file) + ": " + problem.english);
        badLines = true;
    }
    return loaded.book;
}

std::string CheckHolidays(const std::string& path) {
    using namespace youbi;
    const std::optional<std::string> bytes =
        ReadWholeFile(std::filesystem::path(std::u8string(path.begin(), path.end())));
    if (!bytes) {
        WriteMessage(stderr, "cannot read " + QuoteForMessage(path));
        throw BadInput{};
    }
    HolidayListProblem problem;
    const std::optional<HolidayList> list = ReadHolidayList(*bytes, problem);
    if (!list) {
        const std::string where =
            problem.line == 0 ? std::string() : ": line " + std::to_string(problem.line);
        WriteMessage(stderr, QuoteForMessage(path) + where + ": " + problem.reason);
        throw BadInput{};
    }
    return HolidayListDifferences(*list);
}

// The current UTC time as an iCalendar DTSTAMP.
std::string UtcStamp() {
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now());
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::string Render(const youbi::CommandLine& line, bool& badLines) {
    using namespace youbi;
    if (line.help) {
        return std::string(UsageText());
    }
    if (line.checkHolidays) {
        return CheckHolidays(*line.checkHolidays);
    }
    if (line.betweenFirst) {
        return BetweenLine(LoadHolidayBook(line.ownDays, badLines), *line.betweenFirst,
                           *line.betweenLast);
    }
    if (line.age) {
        const CivilDate on = line.date ? *line.date : SplitDate(ReadLocalClock());
        std::string text = AgeLine(*line.age, on);
        if (text.empty()) {
            WriteMessage(stderr, "--age: the date is before the birth");
            throw BadInput{};
        }
        return text;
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
        const HolidayBook book = LoadHolidayBook(line.ownDays, badLines);
        if (line.ics) {
            const std::vector<DatedDayOff> days =
                book.DaysOff(line.holidays->first, line.holidays->last, line.ownDays);
            return HolidayCalendarFile(days, line.ownDays ? "日本の祝日と独自の休日" : "日本の祝日",
                                       UtcStamp());
        }
        return HolidayLines(book, *line.holidays, line.ownDays);
    }
    const std::optional<DateLocaleTables> loaded = LoadPatternTables(line, stderr);
    if (!loaded) {
        throw BadInput{};
    }
    const DateLocaleTables& tables = *loaded;
    const DateTime now = line.date ? 0.0 : ReadLocalClock();
    if (!line.add) {
        return PatternLines(tables, line.patterns, ResolveDateTime(line.date, line.time, now));
    }
    const CivilDate from = line.date ? *line.date : SplitDate(now);
    std::optional<HolidayBook> book;
    if (line.add->unit == OffsetUnit::BusinessDays) {
        book = LoadHolidayBook(line.ownDays, badLines);
    }
    const std::optional<CivilDate> to =
        ApplyOffset(from, *line.add, [&](CivilDate date) { return book && book->IsDayOff(date); });
    if (!to) {
        WriteMessage(stderr, "--add: the date would leave the years 1..9999");
        throw BadInput{};
    }
    // Without --date and --time the time of day is now's, as without --add.
    const std::optional<TimeOfDay> time =
        line.time || line.date ? line.time : std::optional<TimeOfDay>(SplitTime(now));
    return PatternLines(tables, line.patterns, ResolveDateTime(to, time, now));
}

}  // namespace

int main(int argc, char** argv) {
    youbi::UseBinaryStandardStreams();
    // Output beyond the file size limit is a failed write, said and counted as such.
    youbi::IgnoreFileSizeSignal();
    if (const std::optional<std::string> problem = youbi::MapIcuData()) {
        youbi::WriteMessage(stderr, *problem);
        return kExitFailure;
    }
    const std::vector<std::string> given = youbi::ProgramArguments(argc, argv);
    const std::vector<std::string_view> arguments(given.begin(), given.end());
    const youbi::CommandLineResult result = youbi::ReadCommandLine(arguments);
    if (!result.commandLine) {
        youbi::WriteMessage(stderr, result.error);
        return kExitBadInput;
    }
    std::string output;
    bool badLines = false;
    try {
        if (result.commandLine->datesFrom && !result.commandLine->help) {
            return youbi::RunDatesFrom(*result.commandLine);
        }
        output = Render(*result.commandLine, badLines);
    } catch (const BadInput&) {
        return kExitBadInput;
    } catch (const std::exception& error) {
        youbi::WriteMessage(stderr, error.what());
        return kExitFailure;
    }
    // A full disk or a closed pipe must not pass for success.
    if (!youbi::WriteStreamText(stdout, output) || std::fflush(stdout) != 0) {
        youbi::WriteMessage(stderr, "cannot write the output");
        return kExitFailure;
    }
    return badLines ? kExitBadInput : kExitSuccess;
}
