/*
 * Rebuilds the arguments from the wide command line as UTF-8, and uses argv as it stands if
 * Windows cannot split that line.
 */
#include <windows.h>

#include <shellapi.h>

#include "cli/program_io.h"
#include "text/wide_text_win32.h"

namespace youbi {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) {
        return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    }
    std::vector<std::string> arguments;
    // Starts at 1 because the first entry is the program's name.
    for (int i = 1; i < count; ++i) {
        arguments.push_back(Utf8FromWide(wide[i]));
    }
    ::LocalFree(wide);
    return arguments;
}

}  // namespace youbi
