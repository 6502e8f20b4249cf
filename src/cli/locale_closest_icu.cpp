#include <unicode/locid.h>

#include "cli/locale_choice.h"
#include "locale/locale_source_icu.h"

namespace youbi {
namespace {

// The language and territory of the likeliest locale for `id` ("en" → "en_US"); empty when
// ICU has no likely locale or no data for it.
std::string LikelyKnownLocale(const std::string& id) {
    icu::Locale likely(id.c_str());
    UErrorCode status = U_ZERO_ERROR;
    likely.addLikelySubtags(status);
    if (U_FAILURE(status) || likely.isBogus() || *likely.getLanguage() == '\0' ||
        std::string_view(likely.getLanguage()) == "und" || *likely.getCountry() == '\0') {
        return {};
    }
    const std::string candidate = std::string(likely.getLanguage()) + "_" + likely.getCountry();
    return IcuLocaleSource(candidate).Known() ? candidate : std::string();
}

}  // namespace

std::string ClosestKnownLocale(std::string_view name) {
    const icu::Locale locale(IcuLocaleId(name).c_str());
    if (locale.isBogus()) {
        return {};
    }
    const std::string language = locale.getLanguage();
    const std::string territory = locale.getCountry();
    if (!language.empty() && IcuLocaleSource(language).Known()) {
        if (std::string closest = LikelyKnownLocale(language); !closest.empty()) {
            return closest;
        }
    }
    if (!territory.empty()) {
        return LikelyKnownLocale("und_" + territory);
    }
    return {};
}

}  // namespace youbi
