/*
 * Opens the ICU-backed source for a locale name and hands the caller ownership.
 */
#include "locale/locale_source_icu.h"
#include "locale/platform_locale_source.h"

namespace youbi {

std::unique_ptr<LocaleItemSource> OpenLocaleSource(std::string_view localeName) {
    return std::make_unique<IcuLocaleSource>(localeName);
}

}  // namespace youbi
