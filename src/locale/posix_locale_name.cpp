/*
 * Splits a locale name into base and modifier, dropping the code set.
 */
#include "locale/internal/posix_locale_name.h"

namespace youbi {

PosixLocaleParts SplitPosixLocaleName(std::string_view name) {
    PosixLocaleParts parts;
    parts.base = name;
    // The modifier comes off first, so a dot inside it is not taken for a code set.
    if (const auto at = parts.base.find('@'); at != parts.base.npos) {
        parts.modifier = parts.base.substr(at + 1);
        parts.base = parts.base.substr(0, at);
    }
    if (const auto dot = parts.base.find('.'); dot != parts.base.npos) {
        parts.base = parts.base.substr(0, dot);
    }
    // Tested after both cuts, so "C.UTF-8" counts as portable too.
    parts.portable = parts.base.empty() || parts.base == "C" || parts.base == "POSIX";
    return parts;
}

}  // namespace youbi
