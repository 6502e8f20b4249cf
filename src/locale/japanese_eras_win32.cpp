// The Japanese eras for reading dates, from the Windows era data: the registry's days and
// initials, the calendar API's names.
#include <windows.h>

#include "locale/internal/era_calendar_win32.h"
#include "locale/internal/windows_japanese_eras.h"
#include "locale/japanese_eras.h"

namespace youbi {

std::vector<NamedEra> ReadJapaneseEras() {
    return JapaneseNamedEras(RegistryJapaneseEras(), CalendarApiEras(L"ja-JP", CAL_JAPAN));
}

}  // namespace youbi
