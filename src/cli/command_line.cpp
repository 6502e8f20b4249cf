#include "cli/command_line.h"

#include "cli/message_quote.h"

namespace youbi {
namespace {

enum class OptionKind { Flag, Value };

struct OptionName {
    std::string_view name;
    OptionKind kind;
};

constexpr OptionName kOptions[] = {
    {"--help", OptionKind::Flag},        {"--locale-day-names", OptionKind::Flag},
    {"--date", OptionKind::Value},       {"--time", OptionKind::Value},
    {"--month", OptionKind::Value},      {"--locale", OptionKind::Value},
    {"--dates-from", OptionKind::Value}, {"--holidays", OptionKind::Value},
};

const OptionName* FindOption(std::string_view name) {
    for (const auto& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

CommandLineResult Failure(std::string message) {
    return {std::nullopt, std::move(message)};
}

// Stores one option's value; returns the problem, or an empty text when the value is good.
std::string ApplyValue(CommandLine& line, std::string_view name, std::string_view value) {
    std::string problem;
    bool good = false;
    if (name == "--date") {
        CivilDate date{};
        good = ParseDateValue(value, date, problem);
        line.date = date;
    } else if (name == "--time") {
        TimeOfDay time{};
        good = ParseTimeValue(value, time, problem);
        line.time = time;
    } else if (name == "--month") {
        YearMonth month{};
        good = ParseMonthValue(value, month, problem);
        line.month = month;
    } else if (name == "--dates-from") {
        good = !value.empty();
        problem = "expected a file name, or - for standard input";
        line.datesFrom = value;
    } else if (name == "--holidays") {
        YearRange years{};
        good = ParseYearRangeValue(value, years, problem);
        line.holidays = years;
    } else {
        std::string locale;
        good = ParseLocaleValue(value, locale, problem);
        line.locale = locale;
    }
    if (good) {
        return {};
    }
    return "invalid " + std::string(name) + " " + QuoteForMessage(value) + ": " + problem;
}

}  // namespace

CommandLineResult ReadCommandLine(std::span<const std::string_view> arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || !argument.starts_with("-")) {
            line.patterns.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const auto equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const OptionName* option = FindOption(name);
        if (option == nullptr || !name.starts_with("--")) {
            return Failure("unknown option " + QuoteForMessage(name));
        }
        if (option->kind == OptionKind::Flag) {
            if (equals != std::string_view::npos) {
                return Failure("option " + std::string(name) + " takes no value");
            }
            if (name == "--help") {
                line.help = true;
                return {std::move(line), {}};
            }
            line.localeDayNames = true;
            continue;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return Failure("missing value for " + std::string(name));
        }
        if (std::string problem = ApplyValue(line, name, value); !problem.empty()) {
            return Failure(std::move(problem));
        }
    }
    if (line.month) {
        if (line.date || line.time) {
            return Failure("--month cannot be combined with --date or --time");
        }
        if (line.localeDayNames) {
            return Failure("--month cannot be combined with --locale-day-names");
        }
        if (!line.patterns.empty()) {
            return Failure("--month takes no patterns, found " +
                           QuoteForMessage(line.patterns.front()));
        }
    }
    if (line.datesFrom && (line.date || line.time || line.month)) {
        return Failure("--dates-from cannot be combined with --date, --time or --month");
    }
    if (line.holidays) {
        if (line.datesFrom || line.month || line.date || line.time || line.locale ||
            line.localeDayNames) {
            return Failure("--holidays cannot be combined with other options");
        }
        if (!line.patterns.empty()) {
            return Failure("--holidays takes no patterns, found " +
                           QuoteForMessage(line.patterns.front()));
        }
    }
    return {std::move(line), {}};
}

std::string_view UsageText() {
    return "Usage: youbi-format [--date DATE] [--time HH:MM[:SS[.mmm]]] [--locale NAME]\n"
           "                    [--locale-day-names] [--] [PATTERN ...]\n"
           "       youbi-format --dates-from FILE|- [--locale NAME] [--locale-day-names]\n"
           "                    [--] [PATTERN ...]\n"
           "       youbi-format --month YYYY-MM [--locale NAME]\n"
           "       youbi-format --holidays YEAR|FIRST-LAST\n"
           "\n"
           "Prints the date-time rendered through each date pattern, one line each. Without\n"
           "patterns the five default patterns are used. Without --date the date is today;\n"
           "without --date and --time the date-time is now.\n"
           "\n"
           "A DATE is written as people in Japan write one: 2024-05-06, 2024/5/6, 2024.5.6,\n"
           "20240506, 2024年5月6日, 令和6年5月6日, 令和元年5月1日, R6.5.6, H1.1.8, also in\n"
           "full-width digits and with a weekday that must match: 2024/5/6(月), (Mon).\n"
           "\n"
           "  --date DATE           the date, years 1..9999 (at 00:00 unless --time is given)\n"
           "  --time HH:MM[:SS[.mmm]]  the time of day\n"
           "  --dates-from FILE     render every line of FILE (- for standard input): a DATE,\n"
           "                        optionally a blank and HH:MM[:SS[.mmm]]; one output line\n"
           "                        each, the patterns' texts separated by tabs. A line of\n"
           "                        only blanks gives an empty output line. A bad line is\n"
           "                        reported as \"line N: reason\" on standard error and\n"
           "                        skipped; the exit status is then 2\n"
           "  --locale NAME         locale of the names and layouts, e.g. ja_JP, en_US.UTF-8,\n"
           "                        ja_JP@calendar=japanese; one without locale data is an\n"
           "                        error; default: LC_ALL, then LC_TIME, then LANG\n"
           "  --locale-day-names    keep the locale's short day names instead of Sun..Sat\n"
           "  --month YYYY-MM       print the month's calendar cells, tab-separated\n"
           "  --holidays YEAR|FIRST-LAST\n"
           "                        print the Japanese national holidays of those years\n"
           "                        (1948..2099), one line each: YYYY-MM-DD, a tab, the name\n"
           "  --help                print this text\n"
           "  --                    end of options: later arguments are patterns\n"
           "\n"
           "Exit status: 0 done, 1 the output could not be written or the input read, 2 bad\n"
           "input.\n";
}

}  // namespace youbi
