/*
 * Reads the program's arguments and writes its output as UTF-8 on Windows. Arguments are converted
 * from the wide command line; output goes to WriteConsoleW when standard output is a console, and
 * through stdio in binary mode otherwise.
 */
#include <windows.h>

#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "cli/program_io.h"

namespace youbi {
namespace {

std::string Utf8(const wchar_t* text) {
    // The length -1 makes the count include the terminating null: "ja" gives 3, and the resize
    // below cuts it back to 2. A size of 1 is empty text and 0 a failure; both return an empty
    // string.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string narrow(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), size, nullptr, nullptr);
    narrow.resize(static_cast<std::size_t>(size - 1));
    return narrow;
}

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) {
        return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(Utf8(wide[i]));
    }
    ::LocalFree(wide);
    return arguments;
}

bool WriteStandardOutput(std::string_view text) {
    HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode succeeds only for a console handle, which is how a file or pipe is told
    // apart.
    if (output == nullptr || output == INVALID_HANDLE_VALUE || !::GetConsoleMode(output, &mode)) {
        // The bytes as they are, "\n" included, as on every other system.
        if (_setmode(_fileno(stdout), _O_BINARY) == -1) {
            return false;
        }
        return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
               std::fflush(stdout) == 0;
    }
    // MultiByteToWideChar returns 0 for empty input, which would pass for a failure below.
    if (text.empty()) {
        return true;
    }
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (size <= 0) {
        return false;
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                          size);
    const wchar_t* at = wide.data();
    DWORD left = static_cast<DWORD>(wide.size());
    while (left > 0) {
        DWORD written = 0;
        // A call may write fewer units than asked, so the loop moves on by `written`; a count of
        // zero is a failure, or the loop would never end.
        if (!::WriteConsoleW(output, at, left, &written, nullptr) || written == 0) {
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

}  // namespace youbi
