// The program's arguments, in UTF-8 whatever the platform's own text is.
#pragma once

#include <string>
#include <vector>

namespace youbi {

// The arguments after the program's name. On Windows they are read from the wide command
// line, so that text the ANSI code page cannot spell arrives whole.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace youbi
