// The file that youbi-format --dates-from reads, opened by its UTF-8 name.
#pragma once

#include <string>

namespace youbi {

// Opens the file for reading, in binary mode (0x1A is a byte like any other). On Windows the
// file is opened by its UTF-16 name: the C runtime would read a UTF-8 name in the ANSI code
// page, which cannot spell every name and whose two-byte characters may hold the byte of "\"
// (表 is 0x95 0x5C in code page 932). Returns the descriptor, or -1 with the errno value in
// `error`; a folder is refused with EISDIR.
int OpenInputFile(const std::string& path, int& error);

}  // namespace youbi
