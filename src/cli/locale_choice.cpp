/*
 * Picks the locale source, then loads the date tables from it. The choice is made without
 * printing: it comes back as a source plus an error or a notice, and the loading step writes that
 * message to the error stream. A bad command-line name stops the loading, while a bad environment
 * name still leaves a source to load from.
 */
#include "cli/locale_choice.h"

#include "cli/option_values.h"
#include "cli/standard_stream.h"
#include "locale/date_locale.h"
#include "locale/english_day_names.h"
#include "text/message_quote.h"

namespace youbi {
namespace {

std::unique_ptr<PlatformLocaleSource> SourceFor(std::string_view name) {
    return std::make_unique<PlatformLocaleSource>(name);
}

}  // namespace

LocaleChoice ChooseLocale(const std::optional<std::string>& commandLine,
                          const LocaleSetting& environment) {
    LocaleChoice choice;
    if (commandLine) {
        choice.source = SourceFor(*commandLine);
        if (!choice.source->Known()) {
            const std::string closest = ClosestKnownLocale(*commandLine);
            choice.error = "unknown --locale " + QuoteForMessage(*commandLine) +
                           ": no locale data for it; " +
                           (closest.empty() ? std::string("names such as ja_JP or en_US work")
                                            : "the closest known locale is " + closest);
            // Known() needed the source; dropping it keeps the rule that an error comes with no
            // source.
            choice.source.reset();
        }
        return choice;
    }
    // Names the variable in the notice, as in " (from LANG)"; empty when the setting came from no
    // variable.
    const std::string from =
        environment.variable.empty() ? std::string() : " (from " + environment.variable + ")";
    if (!IsPlatformLocaleName(environment.name)) {
        choice.source = SourceFor("C");
        choice.notice = "the locale " + QuoteForMessage(environment.name) + from +
                        " is no locale name; using C";
        return choice;
    }
    choice.source = SourceFor(environment.name);
    // Unlike the --locale branch, the source is kept although it has no data, so the caller can
    // still load tables from it.
    if (!choice.source->Known()) {
        choice.notice = "no locale data for " + QuoteForMessage(environment.name) + from +
                        "; using the built-in English names";
    }
    return choice;
}

std::optional<DateLocaleTables> LoadToolLocale(const std::optional<std::string>& commandLine,
                                               std::FILE* errors) {
    const LocaleChoice choice = ChooseLocale(commandLine, UserLocaleSetting());
    if (!choice.error.empty()) {
        WriteMessage(errors, choice.error);
        return std::nullopt;
    }
    if (!choice.notice.empty()) {
        WriteMessage(errors, choice.notice);
    }
    // The source is non-null here, because the error case has already returned.
    return LoadDateLocaleFrom(*choice.source);
}

std::optional<DateLocaleTables> LoadPatternTables(const CommandLine& line, std::FILE* errors) {
    std::optional<DateLocaleTables> tables = LoadToolLocale(line.locale, errors);
    // Empty tables mean the error line is already written, so they are passed on untouched.
    if (tables && !line.localeDayNames) {
        UseEnglishShortDayNames(*tables);
    }
    return tables;
}

}  // namespace youbi
