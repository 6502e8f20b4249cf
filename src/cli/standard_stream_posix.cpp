/*
 * Passes the bytes straight to stdio, as POSIX streams have no text mode to leave.
 */
#include "cli/standard_stream.h"

namespace youbi {

void UseBinaryStandardStreams() {}

// True may only mean that stdio has buffered the bytes; a later fflush can still fail.
bool WriteStreamText(std::FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

}  // namespace youbi
