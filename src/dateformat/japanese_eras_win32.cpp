// The Japanese eras for reading dates, from the Windows era data: the registry's days and
// initials, the calendar API's names.
#include <windows.h>

#include "dateformat/era_calendar_win32.h"
#include "dateformat/japanese_eras_icu.h"
#include "dateformat/windows_japanese_eras.h"

namespace youbi {
namespace {

class LazyJapaneseEras final : public EraList {
  public:
    std::span<const NamedEra> Eras() const override {
        // A function-local static: built once, safely, on whichever thread asks first.
        static const std::vector<NamedEra> eras = ReadJapaneseEras();
        return eras;
    }
};

}  // namespace

std::vector<NamedEra> ReadJapaneseEras() {
    return JapaneseNamedEras(RegistryJapaneseEras(), CalendarApiEras(L"ja-JP", CAL_JAPAN));
}

const EraList& JapaneseEras() {
    static const LazyJapaneseEras eras;
    return eras;
}

}  // namespace youbi
