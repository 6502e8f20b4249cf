/*
 * Builds the source backed by the Windows locale API, handing it the name as given.
 */
#include "dateformat/locale_source_win32.h"
#include "dateformat/platform_locale_source.h"

namespace youbi {

std::unique_ptr<LocaleItemSource> OpenLocaleSource(std::string_view localeName) {
    return std::make_unique<WindowsLocaleSource>(localeName);
}

}  // namespace youbi
