// Text in Windows code page 932 (Shift_JIS as Windows extends it, the ANSI code page of
// Japanese Windows) read into UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace youbi {

// False when the bytes are no CP932 text: a lead byte without its trail byte, or a byte or
// pair that the code page does not assign. ICU's converter on Linux (cp932_text_icu.cpp),
// MultiByteToWideChar on Windows (cp932_text_win32.cpp).
bool Cp932ToUtf8(std::string_view bytes, std::string& out);

}  // namespace youbi
