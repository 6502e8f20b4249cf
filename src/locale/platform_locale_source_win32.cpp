/*
 * Opens the source backed by the Windows API and hands the caller ownership.
 */
#include "locale/locale_source_win32.h"
#include "locale/platform_locale_source.h"

namespace youbi {

std::unique_ptr<LocaleItemSource> OpenLocaleSource(std::string_view localeName) {
    return std::make_unique<WindowsLocaleSource>(localeName);
}

}  // namespace youbi
