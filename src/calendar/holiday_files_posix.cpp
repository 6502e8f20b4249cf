/*
 * Applies the XDG rules to the process environment; an empty variable is passed on as unset, as
 * EnvironmentLookup requires.
 */
#include <cstdlib>

#include "calendar/holiday_files.h"

namespace youbi {

HolidayFilePaths UserHolidayFilePaths() {
    return XdgHolidayFilePaths([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            return std::nullopt;
        }
        return std::string(value);
    });
}

}  // namespace youbi
