/*
 * Reports success without doing anything, since nullopt means no problem.
 */
#include "cli/icu_data.h"

namespace youbi {

std::optional<std::string> MapIcuData() {
    return std::nullopt;
}

}  // namespace youbi
