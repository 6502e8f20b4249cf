#include <string>

#include "cli/standard_stream.h"

namespace youbi {

void WriteMessage(std::FILE* stream, std::string_view message) {
    std::string line = "youbi-format: ";
    line += message;
    line += '\n';
    // Nothing is left to say where the message itself cannot be written.
    WriteStreamText(stream, line);
    std::fflush(stream);
}

}  // namespace youbi
