/*
 * Turns the argument list into a CommandLine in two stages. A loop over the arguments first
 * classifies each one as a pattern, a flag or an option with a value, and stores what it reads.
 * Once the loop is done, the combination rules are checked on the complete result, so the order in
 * which options were given does not affect them. The helpers report a problem as a text, where
 * empty means good, and the first problem found ends the reading with that message and no command
 * line.
 */
#include "cli/command_line.h"

#include "text/message_quote.h"

namespace youbi {
namespace {

// Decides whether an option consumes a value. A Flag rejects an attached one, while a Value option
// takes it after the equals sign or from the next argument.
enum class OptionKind { Flag, Value };

struct OptionName {
    std::string_view name;
    OptionKind kind;
};

// The names accepted as options. A new entry also needs its own branch: a Flag in ReadCommandLine,
// a Value in ApplyValue or ApplyCountingValue. Without one it would end in the last else there and
// be stored as --locale-day-names or --locale.
constexpr OptionName kOptions[] = {
    {"--help", OptionKind::Flag},
    {"--locale-day-names", OptionKind::Flag},
    {"--date", OptionKind::Value},
    {"--time", OptionKind::Value},
    {"--month", OptionKind::Value},
    {"--locale", OptionKind::Value},
    {"--dates-from", OptionKind::Value},
    {"--holidays", OptionKind::Value},
    {"--ics", OptionKind::Flag},
    {"--own-days", OptionKind::Flag},
    {"--check-holidays", OptionKind::Value},
    {"--add", OptionKind::Value},
    {"--between", OptionKind::Value},
    {"--age", OptionKind::Value},
    {"--input-encoding", OptionKind::Value},
};

// Matches the whole name, so abbreviations such as --loc are not found. The pointer refers to the
// static table and stays valid; null means unknown.
const OptionName* FindOption(std::string_view name) {
    for (const auto& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// The empty optional is what tells the caller that the arguments are bad.
CommandLineResult Failure(std::string message) {
    return {std::nullopt, std::move(message)};
}

std::string InvalidValue(std::string_view name, std::string_view value, std::string_view problem) {
    return "invalid " + std::string(name) + " " + QuoteForMessage(value) + ": " +
           std::string(problem);
}

// The options of holidays and counting; `handled` false for any other option.
std::string ApplyCountingValue(CommandLine& line, std::string_view name, std::string_view value,
                               bool& handled) {
    // Assumed true until no branch matches. The caller needs this separate answer because an empty
    // text alone could mean either a good value or an option that belongs elsewhere.
    handled = true;
    std::string problem;
    if (name == "--check-holidays") {
        if (value.empty()) {
            return InvalidValue(name, value, "expected a file name");
        }
        line.checkHolidays = value;
        return {};
    }
    if (name == "--add") {
        // An offset that cannot be read leaves add unset, and the message then lists the accepted
        // forms.
        line.add = ParseDayOffset(value);
        if (!line.add) {
            return InvalidValue(name, value,
                                "expected a count of days, optionally with a unit: 90, -7, "
                                "3営業日後, 2週間後, 1か月後, 1年後, +3bd, 2w, 1m, 1y");
        }
        return {};
    }
    // One branch serves both options, since each takes plain dates. --between arrives here once
    // per date: the first call finds betweenFirst unset and fills it, the second fills
    // betweenLast.
    if (name == "--between" || name == "--age") {
        CivilDate date{};
        if (!ParseDateValue(value, date, problem)) {
            return InvalidValue(name, value, problem);
        }
        if (name == "--age") {
            line.age = date;
        } else if (!line.betweenFirst) {
            line.betweenFirst = date;
        } else {
            line.betweenLast = date;
        }
        return {};
    }
    handled = false;
    return {};
}

// How the options of holidays and counting go together with the others.
std::string CheckCountingOptions(const CommandLine& line) {
    // --check-holidays is left out here because it compares lists rather than counting days, but
    // it is held to the same exclusions below.
    const bool counting = line.add || line.betweenFirst || line.age;
    // Counts how many of the four modes were asked for. --add together with --age makes 2 and is
    // refused, while none at all makes 0 and passes.
    if ((line.add ? 1 : 0) + (line.betweenFirst ? 1 : 0) + (line.age ? 1 : 0) +
            (line.checkHolidays ? 1 : 0) >
        1) {
        return "--add, --between, --age and --check-holidays go one at a time";
    }
    if (counting || line.checkHolidays) {
        if (line.month || line.datesFrom || line.holidays) {
            return "--add, --between, --age and --check-holidays cannot be combined with "
                   "--month, --dates-from or --holidays";
        }
    }
    // --add is missing from this test on purpose of its output: it renders a date, so it accepts
    // patterns, while the other three print fixed columns.
    if ((line.betweenFirst || line.age || line.checkHolidays) && !line.patterns.empty()) {
        return "--between, --age and --check-holidays take no patterns, found " +
               QuoteForMessage(line.patterns.front());
    }
    // --age is not listed, because --date names the day on which the age is wanted. --between
    // brings both of its dates itself.
    if ((line.betweenFirst || line.checkHolidays) && (line.date || line.time)) {
        return "--between and --check-holidays cannot be combined with --date or --time";
    }
    // Locale options matter only where patterns are rendered, which leaves --add free to use them.
    if ((line.betweenFirst || line.age || line.checkHolidays) &&
        (line.locale || line.localeDayNames)) {
        return "--between, --age and --check-holidays cannot be combined with --locale or "
               "--locale-day-names";
    }
    if (line.ics && !line.holidays) {
        return "--ics needs --holidays";
    }
    // Own days off change a holiday list or a count of business days. With --age, or with plain
    // pattern output, they would have no effect, so the option is refused instead of being
    // ignored.
    if (line.ownDays && !line.holidays && !line.add && !line.betweenFirst) {
        return "--own-days needs --holidays, --between or --add";
    }
    if (line.checkHolidays && line.ownDays) {
        return "--check-holidays cannot be combined with --own-days";
    }
    return {};
}

// Stores one option's value; returns the problem, or an empty text when the value is good.
std::string ApplyValue(CommandLine& line, std::string_view name, std::string_view value) {
    // Each branch below parses into a local, stores it and sets good. The value is stored even
    // when it is bad, which does no harm because the caller gives up the whole CommandLine on a
    // problem. Giving one of these options twice keeps the later value.
    std::string problem;
    bool good = false;
    bool counting = false;
    // The counting options get the first look. If one of them matched, its answer is final, even
    // when it is empty and so means success.
    if (std::string countingProblem = ApplyCountingValue(line, name, value, counting); counting) {
        return countingProblem;
    }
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
        // The problem is set in advance and is used only if the value is empty, as with
        // --dates-from= and nothing after it.
        good = !value.empty();
        problem = "expected a file name, or - for standard input";
        line.datesFrom = value;
    } else if (name == "--input-encoding") {
        InputEncoding encoding{};
        good = ParseInputEncodingValue(value, encoding, problem);
        line.inputEncoding = encoding;
    } else if (name == "--holidays") {
        YearRange years{};
        good = ParseYearRangeValue(value, years, problem);
        line.holidays = years;
    } else {
        // Reached by --locale alone, as the other names of Value options have been dealt with
        // above.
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
        // Patterns and options may be mixed in any order. An empty argument counts as a pattern,
        // but a lone - does not: it goes on to the option lookup and is reported as unknown.
        if (optionsEnded || !argument.starts_with("-")) {
            line.patterns.emplace_back(argument);
            continue;
        }
        // Only the first -- is a marker. After it a pattern may begin with a hyphen, and a second
        // -- is itself a pattern.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Splits at the first equals sign only, so --locale=ja_JP@calendar=japanese gives the name
        // --locale and the value ja_JP@calendar=japanese. Without an equals sign the position is
        // npos and substr returns the whole argument.
        const auto equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const OptionName* option = FindOption(name);
        if (option == nullptr || !name.starts_with("--")) {
            return Failure("unknown option " + QuoteForMessage(name));
        }
        if (option->kind == OptionKind::Flag) {
            // Even an empty attached value is refused, as in --ics= with nothing after it.
            if (equals != std::string_view::npos) {
                return Failure("option " + std::string(name) + " takes no value");
            }
            // Help returns at once: later arguments are not read and the combination rules are not
            // applied. A mistake earlier on the line has already been reported by then.
            if (name == "--help") {
                line.help = true;
                return {std::move(line), {}};
            }
            if (name == "--ics") {
                line.ics = true;
            } else if (name == "--own-days") {
                line.ownDays = true;
            } else {
                line.localeDayNames = true;
            }
            continue;
        }
        std::string_view value;
        // The attached form may yield an empty value, which goes to the option's own check instead
        // of counting as missing.
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken whatever it looks like, which is what lets --add -7 work.
            // Advancing i keeps the loop from reading it again as an option.
            value = arguments[++i];
        } else {
            return Failure("missing value for " + std::string(name));
        }
        if (std::string problem = ApplyValue(line, name, value); !problem.empty()) {
            return Failure(std::move(problem));
        }
        // --between takes two dates.
        if (name == "--between" && !line.betweenLast) {
            // The second date has to be an argument of its own, so the attached form
            // --between=FIRST is refused even when a date follows.
            if (equals != std::string_view::npos || i + 1 >= arguments.size()) {
                return Failure("--between needs two dates: --between FIRST LAST");
            }
            // A second call under the same name; betweenFirst is set by now, so this date becomes
            // betweenLast.
            if (std::string problem = ApplyValue(line, name, arguments[++i]); !problem.empty()) {
                return Failure(std::move(problem));
            }
        }
    }
    // These rules run before the ones below, so when a line breaks several of them, the message
    // about holidays and counting is the one shown.
    if (std::string problem = CheckCountingOptions(line); !problem.empty()) {
        return Failure(std::move(problem));
    }
    // The month grid prints calendar cells, so a day, a time or a pattern has nothing to apply to.
    // --locale stays allowed.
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
    // An encoding without a file would be silently without effect, so it is an error.
    if (line.inputEncoding && !line.datesFrom) {
        return Failure("--input-encoding is for the file of --dates-from");
    }
    // The lines of the file supply the dates and times themselves. Patterns and both locale
    // options remain allowed, since they shape how each line is rendered.
    if (line.datesFrom && (line.date || line.time || line.month)) {
        return Failure("--dates-from cannot be combined with --date, --time or --month");
    }
    if (line.holidays) {
        // --ics and --own-days are absent from this list because they modify the holiday output.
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

// A view of a string literal, valid for the whole run. The option names and rules in it are plain
// text, so a change to the table or the checks above has to be repeated here by hand.
std::string_view UsageText() {
    return "Usage: youbi-format [--date DATE] [--time HH:MM[:SS[.mmm]]] [--locale NAME]\n"
           "                    [--locale-day-names] [--] [PATTERN ...]\n"
           "       youbi-format --dates-from FILE|- [--input-encoding utf-8|cp932]\n"
           "                    [--locale NAME] [--locale-day-names] [--] [PATTERN ...]\n"
           "       youbi-format --month YYYY-MM [--locale NAME]\n"
           "       youbi-format --holidays YEAR|FIRST-LAST [--ics] [--own-days]\n"
           "       youbi-format --check-holidays FILE\n"
           "       youbi-format [--date DATE] --add OFFSET [--own-days] [PATTERN ...]\n"
           "       youbi-format --between FIRST LAST [--own-days]\n"
           "       youbi-format --age BIRTH [--date DATE]\n"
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
           "  --input-encoding utf-8|cp932\n"
           "                        how the lines of --dates-from are encoded (default\n"
           "                        utf-8; cp932 is Shift_JIS as Japanese Windows saves it)\n"
           "  --locale NAME         locale of the names and layouts, e.g. ja_JP, en_US.UTF-8,\n"
           "                        ja_JP@calendar=japanese; one without locale data is an\n"
           "                        error; default: LC_ALL, then LC_TIME, then LANG\n"
           "  --locale-day-names    keep the locale's short day names instead of Sun..Sat\n"
           "  --month YYYY-MM       print the month's calendar cells, tab-separated\n"
           "  --holidays YEAR|FIRST-LAST\n"
           "                        print the Japanese national holidays of those years\n"
           "                        (1948..2099), one line each: YYYY-MM-DD, a tab, the name,\n"
           "                        a tab and 確定 (on the government's list), 推定 (computed\n"
           "                        by the law for a year after the list) or 独自 (your own)\n"
           "  --ics                 write those holidays as an iCalendar file instead\n"
           "  --own-days            count your own days off too ($XDG_CONFIG_HOME/youbi/\n"
           "                        holidays.txt); a line it cannot read is reported and\n"
           "                        skipped, and the exit status is then 2\n"
           "  --check-holidays FILE print each day on which a holiday list (syukujitsu.csv,\n"
           "                        Shift_JIS or UTF-8) and the holiday law differ: the date,\n"
           "                        the list's name, the law's name (- for none)\n"
           "  --add OFFSET          render the date OFFSET from --date (or today): 90, -7,\n"
           "                        90日後, 3営業日後, 2週間後, 1か月後, 1年後, +3bd, 2w, 1m,\n"
           "                        1y; a month or year later keeps the day or takes the\n"
           "                        month's last (1月31日 + 1か月 = 2月28日); business days\n"
           "                        skip Saturdays, Sundays and holidays\n"
           "  --between FIRST LAST  print the days from FIRST to LAST, the same counting the\n"
           "                        first day, and the business days after FIRST up to LAST,\n"
           "                        tab-separated\n"
           "  --age BIRTH           print the age on --date (or today), the next birthday and\n"
           "                        the days until it, tab-separated\n"
           "  --help                print this text\n"
           "  --                    end of options: later arguments are patterns\n"
           "\n"
           "Exit status: 0 done, 1 the output could not be written or the input read, 2 bad\n"
           "input.\n";
}

}  // namespace youbi
