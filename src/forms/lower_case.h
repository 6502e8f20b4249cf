// Lower case one character at a time, with the simple mapping of the system's own tables, as
// the program's title is made on Windows.
#pragma once

namespace youbi {

// The simple lower-case mapping of `code`; the character itself where it has none.
char32_t SimpleLowerCase(char32_t code);

}  // namespace youbi
