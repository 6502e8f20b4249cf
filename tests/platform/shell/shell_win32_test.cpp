// The Windows shell's answers to opening and to the properties verb. A URL or a folder that
// is opened starts the desktop's browser or file manager, which a test cannot watch and
// which under Wine would reach the host's; only the shell's refusals are checked here.
#include "platform/shell/internal/shell_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "text/wide_text_win32.h"

namespace youbi {
namespace {

std::wstring TempFolder() {
    wchar_t temp[MAX_PATH] = {};
    EXPECT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    return temp;
}

TEST(WindowsShellOpen, AMissingFileIsTheShellsError) {
    const std::string missing = Utf8FromWide(TempFolder()) + "ありません.txt";
    const long long result = ShellExecuteOpen({missing, "", ""}, nullptr);
    EXPECT_LE(result, 32);
    EXPECT_EQ(result, SE_ERR_FNF);
}

bool UnderWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

std::string OwnPath() {
    wchar_t path[MAX_PATH * 2] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
    return Utf8FromWide({path, length});
}

TEST(WindowsShellProperties, TheSheetIsAskedForAFile) {
    const unsigned long result = ShellExecuteProperties(OwnPath(), nullptr);
    if (UnderWine()) {
        // Wine's shell has no property sheets and refuses the verb.
        EXPECT_EQ(result, static_cast<unsigned long>(ERROR_INVALID_PARAMETER));
    } else {
        EXPECT_EQ(result, 0u);
    }
}

TEST(WindowsShellProperties, AMissingFileHasNoSheet) {
    const std::string missing = Utf8FromWide(TempFolder()) + "ありません.txt";
    EXPECT_NE(ShellExecuteProperties(missing, nullptr), 0u);
}

}  // namespace
}  // namespace youbi
