// Shift_JIS (Windows code page 932, the encoding of the government's files) to UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace youbi {

// The text in UTF-8, or nothing when the bytes are not valid code page 932: a lead byte
// without its trail byte, or a byte or pair that the code page does not assign. ICU's
// converter on Linux (shift_jis_text_icu.cpp), MultiByteToWideChar on Windows.
std::optional<std::string> ShiftJisToUtf8(std::string_view bytes);

}  // namespace youbi
