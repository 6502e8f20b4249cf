// Which locale youbi-format takes its date tables from, and what it says about the choice.
// A locale named with --locale must exist; one that only the environment names falls back,
// as a desktop program's would, and the tool says so once.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "dateformat/locale_tables.h"
#include "locale/platform_locale_source.h"
#include "locale/user_locale.h"

namespace youbi {

struct LocaleChoice {
    std::unique_ptr<PlatformLocaleSource> source;  // null when `error` is set
    std::string error;   // one line: the --locale value has no data (bad input)
    std::string notice;  // one line: the environment's locale fell back
};

// `commandLine` is the --locale value, already a locale name (IsPlatformLocaleName). Without it the
// environment's setting is used: a name that is not a locale name falls back to "C", one
// without data to the built-in English tables.
LocaleChoice ChooseLocale(const std::optional<std::string>& commandLine,
                          const LocaleSetting& environment);

// youbi-format's tables for its --locale value (or the environment's locale): the notice,
// if any, goes to `errors` as one line. nullopt once the error line has been written to
// `errors`: the command line named a locale without data, which is bad input.
std::optional<DateLocaleTables> LoadToolLocale(const std::optional<std::string>& commandLine,
                                               std::FILE* errors);

// The tables youbi-format writes its patterns with: LoadToolLocale's, with the English short
// day names unless --locale-day-names asks for the locale's own.
std::optional<DateLocaleTables> LoadPatternTables(const CommandLine& line, std::FILE* errors);

// A locale with data that is close to `name`: the likeliest territory of its language
// ("en_XX" gives en_US), else the likeliest language of its territory ("jp_JP" gives ja_JP);
// empty when neither has data. ICU's likely subtags decide (locale_closest_icu.cpp); on
// Windows the system's ResolveLocaleName, which knows languages only ("en-XX" gives en-US).
std::string ClosestKnownLocale(std::string_view name);

}  // namespace youbi
