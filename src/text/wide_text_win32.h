// UTF-8 inside the program, UTF-16 in the Windows API.
#pragma once

#include <string>
#include <string_view>

namespace youbi {

// Empty for empty text; text that is not UTF-8 has its broken bytes replaced by U+FFFD.
std::wstring WideFromUtf8(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf8FromWide(std::wstring_view text);

}  // namespace youbi
