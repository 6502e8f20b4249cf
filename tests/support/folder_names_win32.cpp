/*
 * Lists a folder through the Win32 find calls, turning the path into UTF-16 on the way in and each
 * name back into UTF-8 on the way out.
 */
#include "support/folder_names_win32.h"

#include <windows.h>

#include "text/wide_text_win32.h"

namespace youbi::testing {

std::vector<std::string> NamesInFolder(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(WideFromUtf8(folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    // FindFirstFileW has already filled in one entry, so the loop handles it before asking for the
    // next.
    do {
        const std::string name = Utf8FromWide(found.cFileName);
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

}  // namespace youbi::testing
