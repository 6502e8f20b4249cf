// The eras of the Japanese calendar as ICU knows them, for reading era dates: names in
// Japanese (大化 … 令和) and the Latin initials that ICU gives the modern ones (M, T, S, H, R).
#pragma once

#include <vector>

#include "dateformat/date_text.h"

namespace youbi {

// Read from ICU on the first call to Eras(), which may come from any thread; the same list
// for the rest of the run. Empty when ICU has no Japanese calendar.
const EraList& JapaneseEras();

// The same list read afresh.
std::vector<NamedEra> ReadJapaneseEras();

}  // namespace youbi
