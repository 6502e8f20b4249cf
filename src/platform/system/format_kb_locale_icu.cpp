// The separators of the user's locale from ICU, which carries the data for every locale
// whether or not the C library has it generated.
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/system/internal/format_kb.h"

namespace youbi {

NumberSeparators NumberSeparatorsOf(const std::string& icuLocale) {
    NumberSeparators separators;
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(icuLocale.c_str()), status);
    if (U_FAILURE(status)) {
        return separators;
    }
    std::string thousands;
    std::string decimal;
    symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol)
        .toUTF8String(thousands);
    symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)
        .toUTF8String(decimal);
    if (!decimal.empty()) {
        separators.decimal = decimal;
    }
    separators.thousands = thousands;
    return separators;
}

std::string NumericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang) {
    std::string_view chosen;
    for (const char* candidate : {lcAll, lcNumeric, lang}) {
        if (candidate != nullptr && *candidate != '\0') {
            chosen = candidate;
            break;
        }
    }
    const std::string_view language = chosen.substr(0, chosen.find_first_of(".@"));
    if (chosen.empty() || language == "C" || language == "POSIX") {
        return "en_US_POSIX";
    }
    std::array<char, ULOC_FULLNAME_CAPACITY> canonical{};
    UErrorCode status = U_ZERO_ERROR;
    const std::string posixName(chosen);
    uloc_canonicalize(posixName.c_str(), canonical.data(), canonical.size() - 1, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) {
        return "en_US_POSIX";
    }
    return canonical.data();
}

NumberSeparators UserNumberSeparators() {
    return NumberSeparatorsOf(
        NumericLocaleName(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG")));
}

}  // namespace youbi
