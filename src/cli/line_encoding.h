// The lines of youbi-format --dates-from read as UTF-8 from the encoding that
// --input-encoding names, and what to say about a line in another encoding. A file saved on
// Japanese Windows is often in code page 932, and its Japanese dates would otherwise only be
// "expected a date such as ...".
#pragma once

#include <string>
#include <string_view>

#include "cli/option_values.h"

namespace youbi {

// The line as UTF-8: `raw` itself for UTF-8 input (checked only when the line turns out bad,
// see NotUtf8Problem) and for ASCII, else the text converted into `buffer`. False and the
// problem in one line of English when the line is no text of the encoding.
bool DecodeInputLine(std::string_view raw, InputEncoding encoding, std::string& buffer,
                     std::string_view& line, std::string& problem);

// For a line of UTF-8 input that could not be read: the problem to name when the line is no
// UTF-8 at all, with a guess at CP932 where the bytes read as such; empty for UTF-8 text.
std::string NotUtf8Problem(std::string_view raw);

}  // namespace youbi
