// The program's arguments and its output, in UTF-8 whatever the platform's own text is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace youbi {

// The arguments after the program's name. On Windows they are read from the wide command
// line, so that text the ANSI code page cannot spell arrives whole.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Writes the UTF-8 text to standard output and flushes it; false when not all of it could
// be written. A Windows console is handed the text as UTF-16, a file or pipe gets the bytes
// unchanged (lines end in "\n").
bool WriteStandardOutput(std::string_view text);

}  // namespace youbi
