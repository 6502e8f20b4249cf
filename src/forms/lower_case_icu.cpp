/*
 * Maps one code point to lower case through ICU's u_tolower.
 */
#include <unicode/uchar.h>

#include "forms/lower_case.h"

namespace youbi {

char32_t SimpleLowerCase(char32_t code) {
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(code)));
}

}  // namespace youbi
