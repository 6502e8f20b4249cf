#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>

#include "cli/input_file.h"
#include "text/wide_text_win32.h"

namespace youbi {

int OpenInputFile(const std::string& path, int& error) {
    const std::wstring name = WideFromUtf8(path);
    // The C runtime reports a folder as EACCES; say what it is.
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        error = EISDIR;
        return -1;
    }
    const int fd = ::_wopen(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        error = errno;
    }
    return fd;
}

}  // namespace youbi
