// youbi-format's output and messages, written as UTF-8 text whatever the platform's own
// text is. On Windows a stream that is a console is handed the text as UTF-16 (a console
// shows UTF-8 bytes as mojibake in any code page but 65001); a file or a pipe gets the UTF-8
// bytes unchanged, in binary mode, so that a line ends in "\n" and not in "\r\n".
#pragma once

#include <cstdio>
#include <string_view>

namespace youbi {

// Puts standard input, output and error into binary mode where the platform has a text
// mode: no "\r" is added to an output line, and a byte 0x1A in the input is a byte like any
// other, not the end of the input. Input typed at a Windows console stays as it was, so that
// Ctrl+Z still ends it.
void UseBinaryStandardStreams();

// Writes the UTF-8 text to the stream; false when not all of it could be written. The
// stream's own buffer is flushed first where the text goes around it (a console). A UTF-8
// character cut between two calls is written whole by the second.
bool WriteStreamText(std::FILE* stream, std::string_view text);

// "youbi-format: <message>\n" on the stream, in one write.
void WriteMessage(std::FILE* stream, std::string_view message);

}  // namespace youbi
