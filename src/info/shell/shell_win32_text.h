// UTF-8 to UTF-16 for the Windows shell calls, which take wide text.
#pragma once

#include <string>

namespace youbi {

std::wstring WideFromUtf8(const std::string& text);

}  // namespace youbi
