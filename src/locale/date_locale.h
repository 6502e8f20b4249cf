// Loading the locale tables of the date pattern language from a locale: the fallbacks, the
// two layout rewrites of the Far-East locales and the time layouts built from the clock
// items.
#pragma once

#include <string_view>

#include "dateformat/locale_tables.h"
#include "locale/locale_items.h"

namespace youbi {

// The process-wide tables: loaded from the user's locale at start-up and on every settings
// change, and written by the main window's English day-name option. UI thread only.
DateLocaleTables& DateLocale();

// Fills DateLocale() from the user's locale (UserLocaleName()). Replaces every table,
// ShortWeekdayNames included, and reads the era table at once.
void LoadDateLocale();

// The tables of a named locale: a POSIX name such as "ja_JP", "ja_JP.UTF-8", "en_US", "C",
// optionally with ICU keywords ("ja_JP@calendar=japanese"). Independent of the environment.
DateLocaleTables LoadDateLocaleFor(std::string_view localeName);

// The loading rules over any item source.
DateLocaleTables LoadDateLocaleFrom(const LocaleItemSource& source);

}  // namespace youbi
