// Raw input as it may appear inside a one-line message: between double quotes, with nothing
// in it that a terminal would act on and no way to end the quote or the line early.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace youbi {

// The longest value shown whole, counted in characters of the quoted text (an escape such as
// "\x1b" counts as its four characters).
inline constexpr std::size_t kQuotedValueLimit = 60;

// `value` between double quotes. Inside the quotes:
// - newline, carriage return and tab become \n, \r and \t; '"' and '\' become \" and \\;
// - every other control character (below 0x20, 0x7F) becomes \xNN in lower-case hex, so
//   ESC is \x1b;
// - a byte that does not belong to a well-formed UTF-8 character becomes \xNN;
// - the C1 controls U+0080..U+009F, the line and paragraph separators U+2028, U+2029 and the
//   bidirectional controls U+200E, U+200F, U+202A..U+202E, U+2066..U+2069 become \u{NNNN};
// - everything else, kanji included, stays as it is.
// A value whose quoted text would be longer than kQuotedValueLimit is cut after the last
// whole character or escape that fits, and "…" follows it inside the quotes.
std::string QuoteForMessage(std::string_view value);

// What QuoteForMessage puts between its quotes, for a message that sets the value apart in a
// way of its own (the window's "「…」"): the same escapes and the same cut.
std::string EscapeForMessage(std::string_view value);

}  // namespace youbi
