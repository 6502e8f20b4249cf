// Shell links written through the shell's own object and read back through it.
#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/shell/path_special_folders.h"
#include "platform/shell/shell_shortcut.h"
#include "platform/system/path_rules.h"
#include "support/folder_names_win32.h"
#include "text/wide_text_win32.h"

namespace youbi {
namespace {

struct LinkContents {
    std::string target;
    std::string arguments;
    std::string workingFolder;
};

// Loads the link through COM and copies out three of its fields. A field that cannot be read stays
// empty, and a link that cannot be loaded adds a failure and returns all fields empty, so callers
// need no check of their own.
LinkContents ReadLink(const std::string& path) {
    LinkContents contents;
    EXPECT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    // The chain stops at the first call that fails. Both pointers start as null and are set only
    // by the calls that succeed, which is what the cleanup below relies on.
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link))) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
        SUCCEEDED(file->Load(WideFromUtf8(path).c_str(), STGM_READ))) {
        wchar_t text[MAX_PATH * 2] = {};
        if (SUCCEEDED(link->GetPath(text, MAX_PATH * 2, nullptr, SLGP_RAWPATH))) {
            contents.target = Utf8FromWide(text);
        }
        // Empties the shared buffer so that text from the previous field cannot show through in
        // the next one.
        text[0] = 0;
        if (SUCCEEDED(link->GetArguments(text, MAX_PATH * 2))) {
            contents.arguments = Utf8FromWide(text);
        }
        text[0] = 0;
        if (SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH * 2))) {
            contents.workingFolder = Utf8FromWide(text);
        }
    } else {
        ADD_FAILURE() << "cannot load the shell link " << path;
    }
    // Both interfaces must be released before CoUninitialize, which may unload the library that
    // implements them.
    if (file != nullptr) {
        file->Release();
    }
    if (link != nullptr) {
        link->Release();
    }
    CoUninitialize();
    return contents;
}

// False for a missing path and also for a folder. The failed-move test depends on the second case,
// where a folder bears the shortcut's name.
bool IsFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WideFromUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The running test program serves as a target that certainly exists. The returned length bounds
// the text, so a failed call, which returns 0, gives an empty string.
std::string OwnPath() {
    wchar_t path[MAX_PATH * 2] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
    return Utf8FromWide({path, length});
}

class Shortcut : public ::testing::Test {
  protected:
    // Process id and test name keep runs and tests apart, as in
    // "youbi-デスクトップ-1234-AMissingFolderIsCreated". No delimiter is added after the temporary
    // folder because GetTempPathW ends its result with a backslash. The Japanese part makes each
    // test of this fixture go through a path outside ASCII.
    void SetUp() override {
        wchar_t temp[MAX_PATH] = {};
        ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
        folder_ = Utf8FromWide(temp) + "youbi-デスクトップ-" +
                  std::to_string(GetCurrentProcessId()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_TRUE(CreateDirectoryW(WideFromUtf8(folder_).c_str(), nullptr));
    }
    void TearDown() override {
        // Whatever a test left, the folder's files included.
        std::wstring from = WideFromUtf8(folder_);
        // pFrom is a list of strings closed by an additional null. This one ends the path and the
        // terminator from c_str() ends the list; without it the shell would read on past the
        // string.
        from.push_back(L'\0');
        SHFILEOPSTRUCTW operation{};
        operation.wFunc = FO_DELETE;
        operation.pFrom = from.c_str();
        // Keeps the shell from asking for confirmation or showing errors, which would block an
        // unattended run.
        operation.fFlags = FOF_NO_UI;
        SHFileOperationW(&operation);
    }
    std::string folder_;
};

TEST_F(Shortcut, IsWrittenWithTargetArgumentAndWorkingFolder) {
    const std::string target = OwnPath();
    CreateShortcut(target, WithTrailingDelimiter(folder_), "youbi");
    const std::string path = folder_ + "\\youbi.lnk";
    ASSERT_TRUE(IsFile(path));
    // The exact list also proves that no temporary file stays beside the link.
    EXPECT_EQ(testing::NamesInFolder(folder_), std::vector<std::string>{"youbi.lnk"});
    const LinkContents link = ReadLink(path);
    EXPECT_EQ(link.target, target);
    EXPECT_EQ(link.arguments, "/starup");
    EXPECT_EQ(link.workingFolder, FolderOfFile(target));
}

TEST_F(Shortcut, ReplacesAnOlderShortcutOfTheName) {
    // This target is only a path in the program's folder and is not created by the test. It has to
    // differ from OwnPath() so that the last check can tell the new link from the old one.
    const std::string other = FolderOfFile(OwnPath()) + "\\曜日.exe";
    CreateShortcut(other, folder_, "曜日");
    CreateShortcut(OwnPath(), folder_, "曜日");
    EXPECT_EQ(testing::NamesInFolder(folder_), std::vector<std::string>{"曜日.lnk"});
    EXPECT_EQ(ReadLink(folder_ + "\\曜日.lnk").target, OwnPath());
}

TEST_F(Shortcut, AMissingFolderIsCreated) {
    const std::string nested = folder_ + "\\スタートアップ\\中";
    CreateShortcut(OwnPath(), nested, "youbi");
    EXPECT_TRUE(IsFile(nested + "\\youbi.lnk"));
}

TEST_F(Shortcut, AFolderThatCannotBeMadeIsAnErrorWithItsReason) {
    const std::string blocker = folder_ + "\\file";
    // Creates an empty file where a parent folder would be needed. The handle is closed at once
    // because it shares no access, and an open one would keep TearDown from deleting the file.
    HANDLE file = CreateFileW(WideFromUtf8(blocker).c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    try {
        CreateShortcut(OwnPath(), blocker + "\\sub", "youbi");
        ADD_FAILURE() << "no error";
    } catch (const ShellError& error) {
        EXPECT_NE(std::string(error.what()).find(blocker), std::string::npos) << error.what();
    }
    EXPECT_EQ(testing::NamesInFolder(folder_), std::vector<std::string>{"file"});
}

TEST_F(Shortcut, AFailedMoveLeavesNoFileBehind) {
    // A folder in the way of the shortcut's name: the link is written under its temporary
    // name, and the move into place fails.
    ASSERT_TRUE(CreateDirectoryW(WideFromUtf8(folder_ + "\\youbi.lnk").c_str(), nullptr));
    EXPECT_THROW(CreateShortcut(OwnPath(), folder_, "youbi"), ShellError);
    // The listed name is the folder made above, as the next line confirms. A temporary link left
    // by the failed move would be a second entry.
    EXPECT_EQ(testing::NamesInFolder(folder_), std::vector<std::string>{"youbi.lnk"});
    EXPECT_FALSE(IsFile(folder_ + "\\youbi.lnk"));
}

TEST(ShortcutFolders, AnUnknownFolderIsAnError) {
    EXPECT_THROW(CreateShortcut(OwnPath(), "", "youbi"), ShellError);
}

// The runner names a folder that exists and takes no files (under Wine a folder of /proc,
// which even root cannot write into) as the desktop folder of this test.
TEST(ShortcutFolders, ADesktopThatCannotBeWrittenIsAnErrorAndLeavesNoFile) {
    const char* folder = std::getenv("YOUBI_TEST_UNWRITABLE_FOLDER");
    if (folder == nullptr || *folder == '\0') {
        GTEST_SKIP() << "YOUBI_TEST_UNWRITABLE_FOLDER names no folder";
    }
    // The folder belongs to the environment and may hold files already, so the list is compared
    // before and after instead of being expected empty.
    const std::vector<std::string> before = testing::NamesInFolder(folder);
    try {
        CreateShortcut(OwnPath(), folder, "youbi");
        ADD_FAILURE() << "no error";
    } catch (const ShellError& error) {
        EXPECT_NE(std::string(error.what()), "");
        EXPECT_NE(std::string(error.what()).find("youbi.lnk"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(IsFile(std::string(folder) + "\\youbi.lnk"));
    EXPECT_EQ(testing::NamesInFolder(folder), before);
}

TEST(ShortcutCom, TheThreadIsLeftAsItWas) {
    // COM keeps a count of joins for each thread, and the result of CoInitializeEx tells the
    // state: S_OK for the first join, S_FALSE for a further one in the same mode, and an error if
    // the thread is in another kind of apartment. The test reads from this whether CreateShortcut
    // gave back exactly what it took.
    wchar_t temp[MAX_PATH] = {};
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    const std::string folder = Utf8FromWide(temp);
    // Without COM: joined for the shortcut and left again, so that joining now is the first.
    CreateShortcut(OwnPath(), folder, "youbi-com-test");
    // Had the call above left the thread joined, this would give S_FALSE or a changed-mode error
    // instead of S_OK.
    const HRESULT first = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    EXPECT_EQ(first, S_OK);
    // In a multithreaded apartment of the caller's: the shortcut is written in it.
    CreateShortcut(OwnPath(), folder, "youbi-com-test");
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE) << "still joined";
    // S_FALSE counts as a join as well, so the two calls made here need two matching leaves.
    CoUninitialize();
    CoUninitialize();
    // This test has no fixture folder and writes straight into the temporary folder, so it removes
    // its link by itself.
    DeleteFileW(WideFromUtf8(folder + "youbi-com-test.lnk").c_str());
}

TEST(SpecialFolders, TheDesktopIsAFolderWithATrailingDelimiter) {
    std::string desktop;
    GetSpecialFolder(SpecialFolder::Desktop, desktop);
    ASSERT_FALSE(desktop.empty());
    EXPECT_EQ(desktop.back(), '\\');
    const DWORD attributes = GetFileAttributesW(WideFromUtf8(desktop).c_str());
    EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
    PWSTR known = nullptr;
    ASSERT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Desktop, 0, nullptr, &known)));
    EXPECT_EQ(desktop, WithTrailingDelimiter(Utf8FromWide(known)));
    // The string from SHGetKnownFolderPath belongs to the caller and must be freed this way, after
    // its last use.
    CoTaskMemFree(known);
    std::string startup;
    GetSpecialFolder(SpecialFolder::Startup, startup);
    EXPECT_FALSE(startup.empty());
}

}  // namespace
}  // namespace youbi
