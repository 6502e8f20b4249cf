// The system texts from the system's own answers. The program carries the program's
// VERSIONINFO resource, so it reads its own version back from its file.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/system/executable_path.h"
#include "platform/system/internal/memory_texts.h"
#include "platform/system/internal/os_description.h"
#include "platform/system/internal/windows_system_query.h"
#include "platform/system/path_rules.h"
#include "platform/system/system_texts.h"
#include "text/wide_text_win32.h"

namespace youbi {
namespace {

// Path of this program's own file: a null module handle stands for the executable of the process.
// The call returns the length without the terminator, so exactly that many characters are copied.
std::wstring OwnPathWide() {
    wchar_t path[MAX_PATH * 2] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
    return std::wstring(path, length);
}

TEST(WindowsOsText, DescribesTheRunningSystem) {
    std::string description;
    GetOSDescription(description);
    EXPECT_FALSE(description.empty());
    EXPECT_NE(description, PlatformLastFallback());
    EXPECT_NE(description.find("Windows"), std::string::npos) << description;
    std::string basic;
    GetBasicOSDescription(basic);
    EXPECT_NE(basic.find("Version"), std::string::npos) << basic;
}

TEST(WindowsOsText, BothVersionRecordsAgree) {
    OsVersionInfoEx extended;
    // The size field tells the system which of the two layouts to fill, so it has to be set before
    // the query.
    extended.dwOSVersionInfoSize = kOsVersionInfoExSize;
    ASSERT_TRUE(WindowsSystem().QueryVersionEx(extended));
    OsVersionInfoEx basic;
    basic.dwOSVersionInfoSize = kOsVersionInfoSize;
    ASSERT_TRUE(WindowsSystem().QueryVersionEx(basic));
    EXPECT_EQ(extended.dwPlatformId, kVerPlatformWin32Nt);
    EXPECT_EQ(basic.dwMajorVersion, extended.dwMajorVersion);
    EXPECT_EQ(basic.dwMinorVersion, extended.dwMinorVersion);
    EXPECT_EQ(basic.dwBuildNumber, extended.dwBuildNumber);
    EXPECT_GE(extended.dwMajorVersion, 5u);
    // Only the extended record says which kind of product runs.
    EXPECT_NE(extended.wProductType, 0);
    // The short record ends before wProductType, so the field keeps its initial 0.
    EXPECT_EQ(basic.wProductType, 0);
}

TEST(WindowsMemoryText, CountsAreTheSystemsIn64Bits) {
    MEMORYSTATUSEX native{};
    // GlobalMemoryStatusEx fails unless dwLength is set first.
    native.dwLength = sizeof native;
    ASSERT_TRUE(GlobalMemoryStatusEx(&native));
    const PhysicalMemory memory = WindowsPhysicalMemory(WindowsSystem());
    // The total is stable, so two separate calls can be compared exactly. A count cut to 32 bits
    // would differ on a machine with 4 GiB or more.
    EXPECT_EQ(memory.total, native.ullTotalPhys);
    EXPECT_GT(memory.total, std::uint64_t{64} << 20);
    EXPECT_GT(memory.available, 0u);
    EXPECT_LE(memory.available, memory.total);
    std::string line;
    GetMemoryTexts(line);
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    EXPECT_EQ(line.rfind("free physical memory:", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - 2), "KB") << line;
}

TEST(WindowsExecutablePath, IsTheModulesPathInUtf8) {
    const std::string path = RunningExecutablePath();
    EXPECT_EQ(path, Utf8FromWide(OwnPathWide()));
    EXPECT_EQ(FileNamePart(path), "system_texts_win32_test.exe");
    // Characters 1 and 2 follow the drive letter, so the path has to be a full one on a drive.
    EXPECT_EQ(path.substr(1, 2), ":\\") << path;
}

TEST(WindowsVersionText, ReadsTheProgramsOwnResource) {
    std::string version;
    GetFileVersionText(Utf8FromWide(OwnPathWide()), version);
    EXPECT_EQ(version, "0.6.9.1");
}

TEST(WindowsVersionText, AFileWithoutAResourceHasNoVersion) {
    wchar_t folder[MAX_PATH] = {};
    ASSERT_GT(GetTempPathW(MAX_PATH, folder), 0u);
    const std::wstring path = std::wstring(folder) + L"youbi-no-version.txt";
    // Makes an empty file, or empties one left there earlier. The share mode is 0, so the handle
    // has to be closed before the version is read, or another open would fail.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    std::string version = "left over";
    GetFileVersionText(Utf8FromWide(path), version);
    EXPECT_EQ(version, "");
    GetFileVersionText(Utf8FromWide(path + L".missing"), version);
    EXPECT_EQ(version, "");
    DeleteFileW(path.c_str());
}

// "ソ" is 0x83 0x5C in code page 932 and "表" is 0x95 0x5C: their second byte is the byte of
// a backslash. The path is split as UTF-8, where no such byte occurs inside a character, and
// the ANSI call is handed the code page's bytes, which the system reads by characters.
class Cp932Path : public ::testing::Test {
  protected:
    void SetUp() override {
        // ANSI calls read bytes in the active code page; under another one the names below would
        // not end in 0x5C, and the tests would prove nothing.
        ASSERT_EQ(GetACP(), 932u) << "the suite runs with LANG=ja_JP.UTF-8, code page 932";
        wchar_t temp[MAX_PATH] = {};
        ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
        // The process id keeps runs that overlap out of each other's folder.
        folder_ = std::wstring(temp) + L"表" + std::to_wstring(GetCurrentProcessId());
        ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr) ||
                    GetLastError() == ERROR_ALREADY_EXISTS);
        file_ = folder_ + L"\\ソ";
        // A copy of the program brings its version resource along, so there is a version to read
        // under this name.
        ASSERT_TRUE(CopyFileW(OwnPathWide().c_str(), file_.c_str(), FALSE));
    }
    void TearDown() override {
        // The file goes first, since RemoveDirectoryW removes only an empty folder.
        DeleteFileW(file_.c_str());
        RemoveDirectoryW(folder_.c_str());
    }
    std::wstring folder_;
    std::wstring file_;
};

TEST_F(Cp932Path, EndsInTheByteOfABackslash) {
    char ansi[MAX_PATH * 2] = {};
    BOOL lossy = FALSE;
    // Length -1 converts the terminator too, so size counts it: the bytes of the last character
    // are at size - 3 and size - 2. WC_NO_BEST_FIT_CHARS keeps a merely similar character from
    // being put in silently, so lossy tells whether the name survived.
    const int size = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, file_.c_str(), -1, ansi,
                                         sizeof ansi, nullptr, &lossy);
    ASSERT_GT(size, 2);
    EXPECT_FALSE(lossy);
    EXPECT_EQ(static_cast<unsigned char>(ansi[size - 2]), 0x5C);
    EXPECT_EQ(static_cast<unsigned char>(ansi[size - 3]), 0x83);
}

TEST_F(Cp932Path, SplitsIntoFolderAndFileName) {
    const std::string path = Utf8FromWide(file_);
    EXPECT_EQ(FileNamePart(path), "ソ");
    EXPECT_EQ(FolderOfFile(path), Utf8FromWide(folder_));
    EXPECT_EQ(BaseName(path), "ソ");
    // The folder has no final delimiter, so adding one and taking it off must give back the same
    // text.
    EXPECT_EQ(WithoutTrailingDelimiter(WithTrailingDelimiter(Utf8FromWide(folder_))),
              Utf8FromWide(folder_));
}

TEST_F(Cp932Path, TheVersionIsReadThroughTheAnsiCall) {
    std::string version;
    GetFileVersionText(Utf8FromWide(file_), version);
    EXPECT_EQ(version, "0.6.9.1");
}

}  // namespace
}  // namespace youbi
