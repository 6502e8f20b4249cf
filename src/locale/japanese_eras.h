// The eras of the Japanese calendar as the platform knows them, for reading era dates: names
// in Japanese (大化 … 令和 from ICU, 明治 … 令和 from Windows) and the Latin initials of the
// modern ones (M, T, S, H, R). ReadJapaneseEras has one file per platform
// (japanese_eras_icu.cpp, japanese_eras_win32.cpp).
#pragma once

#include <vector>

#include "calendar/era_list.h"

namespace youbi {

// Read from the platform on the first call to Eras(), which may come from any thread; the same list
// for the rest of the run. Empty when ICU has no Japanese calendar.
const EraList& JapaneseEras();

// The same list read afresh.
std::vector<NamedEra> ReadJapaneseEras();

}  // namespace youbi
