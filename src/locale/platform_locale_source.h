// The locale source of the platform: ICU's locale data on Linux, the Windows locale API on
// Windows.
#pragma once

#include <memory>
#include <string_view>

#include "locale/locale_items.h"
#ifdef _WIN32
#include "locale/locale_source_win32.h"
#else
#include "locale/locale_source_icu.h"
#endif

namespace youbi {

// The platform's source, for callers that ask it whether it knows the locale (Known()).
#ifdef _WIN32
using PlatformLocaleSource = WindowsLocaleSource;
#else
using PlatformLocaleSource = IcuLocaleSource;
#endif

// The items of the named locale. The name is a POSIX name ("ja_JP.UTF-8", "en_US", "C") or,
// on Windows, a Windows locale name as well ("ja-JP"). Never null.
std::unique_ptr<LocaleItemSource> OpenLocaleSource(std::string_view localeName);

}  // namespace youbi
