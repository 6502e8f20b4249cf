// The name of the user's locale for dates, as the environment or the system gives it.
#pragma once

#include <string>

namespace youbi {

// The first non-empty of LC_ALL, LC_TIME and LANG, in that order of precedence, as POSIX
// resolves the locale of a category. "C" when none is set: the POSIX default locale, which
// loads US English tables.
// Windows: the user's default locale name ("ja-JP"); "C" when the system names none.
std::string UserLocaleName();

// The same choice with the variable it came from ("LC_ALL", "LC_TIME", "LANG"); an empty
// variable for the "C" default and on Windows, where the system keeps the setting.
struct LocaleSetting {
    std::string variable;
    std::string name;
};
LocaleSetting UserLocaleSetting();

}  // namespace youbi
