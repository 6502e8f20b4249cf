// Where youbi-format's ICU finds its data. A youbi-format linked with ICU's common library
// in itself (the Linux build; see src/cli/CMakeLists.txt) carries ICU's code but not its
// 30 MB of data, which stays in the system's shared data library and is mapped from there
// when the program starts.
#pragma once

#include <optional>
#include <string>

namespace youbi {

// Hands ICU the system's data before anything asks ICU for it; the reason, in English, when
// the data cannot be found. Does nothing where ICU is a shared library that finds its data
// itself.
std::optional<std::string> MapIcuData();

}  // namespace youbi
