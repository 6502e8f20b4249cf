// A pasted or typed text as the date reader gets it.
#pragma once

#include <string_view>

namespace youbi {

// `text` without the white space around it (Unicode's White_Space, the ideographic space
// included) and cut after the first kMaxDateTextBytes + 1 bytes, at a character's end: a
// clipboard may hold a whole document, and the reader need see no more than tells it the
// text is too long.
std::string_view DateReaderInput(std::string_view text);

}  // namespace youbi
