#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <map>
#include <string>

#include "cli/standard_stream.h"
#include "text/wide_text_win32.h"

namespace youbi {
namespace {

// The console that the stream writes to, or null when it is a file, a pipe or nothing.
HANDLE ConsoleOf(std::FILE* stream) {
    const int fd = _fileno(stream);
    if (fd < 0) {
        return nullptr;
    }
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode)) {
        return nullptr;
    }
    return handle;
}

// Where the last UTF-8 character of `text` starts when the text ends before that character
// does; text.size() when it ends whole (or in bytes that no character would complete).
std::size_t CompleteLength(std::string_view text) {
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80) {
            continue;  // a continuation byte: the character starts further back
        }
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? text.size() - back : text.size();
    }
    return text.size();
}

bool WriteConsoleText(HANDLE console, std::wstring_view text) {
    // Old consoles refuse a single write much above 64 KB.
    constexpr std::size_t kMostPerWrite = 16 * 1024;
    while (!text.empty()) {
        std::size_t count = text.size() < kMostPerWrite ? text.size() : kMostPerWrite;
        if (count < text.size() && count > 1 && text[count - 1] >= 0xD800 &&
            text[count - 1] <= 0xDBFF) {
            --count;  // keep a surrogate pair together
        }
        DWORD written = 0;
        if (!::WriteConsoleW(console, text.data(), static_cast<DWORD>(count), &written, nullptr) ||
            written == 0) {
            return false;
        }
        text.remove_prefix(written);
    }
    return true;
}

}  // namespace

void UseBinaryStandardStreams() {
    // Typed input keeps the console's own end, Ctrl+Z at the start of a line.
    if (ConsoleOf(stdin) == nullptr) {
        _setmode(_fileno(stdin), _O_BINARY);
    }
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

bool WriteStreamText(std::FILE* stream, std::string_view text) {
    const HANDLE console = ConsoleOf(stream);
    if (console == nullptr) {
        return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    }
    // The bytes of a character that the last write to this console cut off.
    static std::map<HANDLE, std::string> pending;
    std::string& held = pending[console];
    std::string whole = std::move(held);
    whole.append(text);
    const std::size_t complete = CompleteLength(whole);
    held.assign(whole, complete);
    whole.resize(complete);
    if (std::fflush(stream) != 0) {
        return false;
    }
    return whole.empty() || WriteConsoleText(console, WideFromUtf8(whole));
}

}  // namespace youbi
