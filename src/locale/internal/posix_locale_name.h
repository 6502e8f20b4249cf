// The parts of a POSIX locale name, language[_territory][.codeset][@modifier], as the
// environment's LC_ALL, LC_TIME and LANG give it.
#pragma once

#include <string_view>

namespace youbi {

struct PosixLocaleParts {
    std::string_view base;      // "ja_JP": the name without the code set and the modifier
    std::string_view modifier;  // "calendar=japanese" for "ja_JP.UTF-8@calendar=japanese"
    // "C", "POSIX" or nothing at all: the portable locale, which has no language of its own.
    bool portable = false;
};

PosixLocaleParts SplitPosixLocaleName(std::string_view name);

}  // namespace youbi
