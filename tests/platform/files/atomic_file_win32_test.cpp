// Whole-file writes on Windows: the bytes land as given or the old file stays, and no
// temporary file is left behind.
#include "platform/files/atomic_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/folder_names_win32.h"
#include "text/wide_text_win32.h"

namespace youbi {
namespace {

class AtomicFileWin32 : public ::testing::Test {
  protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH] = {};
        ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
        // GetTempPathW ends its result with a backslash, so none is added. The process id and the
        // test name keep simultaneous runs apart, and the Japanese part puts characters beyond
        // ASCII into every path used here.
        folder_ = Utf8FromWide(temp) + "youbi-書き込み-" + std::to_string(GetCurrentProcessId()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_TRUE(CreateDirectoryW(WideFromUtf8(folder_).c_str(), nullptr));
    }
    void TearDown() override {
        for (const std::string& name : Names()) {
            const std::wstring path = WideFromUtf8(folder_ + "\\" + name);
            // DeleteFileW fails on a folder, and that failure is the cue to try RemoveDirectoryW,
            // which needs the folder to be empty.
            if (!DeleteFileW(path.c_str())) {
                RemoveDirectoryW(path.c_str());
            }
        }
        RemoveDirectoryW(WideFromUtf8(folder_).c_str());
    }

    std::vector<std::string> Names() const { return testing::NamesInFolder(folder_); }

    // Returns at most 4096 bytes, enough for the contents compared here. The marker "<missing>"
    // keeps a file that cannot be opened apart from an empty one.
    std::string Read(const std::string& path) const {
        HANDLE file = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return "<missing>";
        }
        std::string content(4096, '\0');
        DWORD got = 0;
        ReadFile(file, content.data(), static_cast<DWORD>(content.size()), &got, nullptr);
        CloseHandle(file);
        content.resize(got);
        return content;
    }

    std::string folder_;
};

TEST_F(AtomicFileWin32, WritesTheBytesAsGiven) {
    const std::string path = folder_ + "\\設定.conf";
    using namespace std::string_literals;
    // The s suffix keeps the length, so the string does not end at the zero byte. The lone \n
    // would become \r\n in a text-mode write.
    const std::string content = "[General]\npattern=yyyy'年'\r\n\0end"s;  // a zero byte too
    // 年 takes three bytes in UTF-8: 10 for the first line, 19 for the second, then the zero byte
    // and "end" make 33.
    ASSERT_EQ(content.size(), 33u);
    WriteFileAtomically(path, content);
    EXPECT_EQ(Read(path), content);
    EXPECT_EQ(Names(), std::vector<std::string>{"設定.conf"});
}

TEST_F(AtomicFileWin32, ReplacesTheOldFileWhole) {
    const std::string path = folder_ + "\\youbi.conf";
    // 3000 old bytes, so that a remainder after "short" would be noticed.
    WriteFileAtomically(path, std::string(3000, 'a'));
    WriteFileAtomically(path, "short");
    EXPECT_EQ(Read(path), "short");
    EXPECT_EQ(Names(), std::vector<std::string>{"youbi.conf"});
}

TEST_F(AtomicFileWin32, AMissingFolderIsAnErrorWithTheSystemsReason) {
    const std::string path = folder_ + "\\ない\\youbi.conf";
    try {
        WriteFileAtomically(path, "x");
        ADD_FAILURE() << "no error";
    } catch (const FileWriteError& error) {
        EXPECT_EQ(error.Path(), path);
        // The system's text depends on its language, so just its presence is checked.
        EXPECT_FALSE(error.Reason().empty());
    }
    EXPECT_TRUE(Names().empty());
}

TEST_F(AtomicFileWin32, AFolderInTheWayLeavesNoTemporaryFile) {
    const std::string path = folder_ + "\\youbi.conf";
    // A folder already bears the target's name, so the failure comes from the target and not from
    // a missing parent.
    ASSERT_TRUE(CreateDirectoryW(WideFromUtf8(path).c_str(), nullptr));
    EXPECT_THROW(WriteFileAtomically(path, "x"), FileWriteError);
    EXPECT_EQ(Names(), std::vector<std::string>{"youbi.conf"});
}

}  // namespace
}  // namespace youbi
