// Integers written and read as text, as the date layer and the bus addresses need them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace youbi {

std::string IntegerText(std::int32_t value);
std::string IntegerText(std::int64_t value);

// The value of one hexadecimal digit (either case), or -1 for any other character.
int HexDigitValue(char c);

// Leading blanks, then a signed decimal int32 or an unsigned hexadecimal 32-bit pattern
// ("$", "x", "X", "0x", "0X"), reaching to the end of the text; otherwise `defaultValue`.
std::int32_t ParseIntegerOr(std::string_view text, std::int32_t defaultValue);

}  // namespace youbi
