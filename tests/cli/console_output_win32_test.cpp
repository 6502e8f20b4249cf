// youbi-format's output to a Windows console: the UTF-8 text is handed to the console as
// UTF-16 and reads back as written, Japanese included, where UTF-8 bytes written to the
// console would show as mojibake in code page 932. A console screen buffer of the test's
// own stands in for the console window, written by the stream writer and by the tool itself
// with the buffer as its standard output or error. Wine makes a console only where it can
// open its window, so this test runs on a virtual display, on a desktop of its own.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "cli/standard_stream.h"
#include "text/wide_text_win32.h"

namespace youbi {
namespace {

class ConsoleOutput : public ::testing::Test {
  protected:
    static HANDLE NewScreenBuffer() {
        return CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                         CONSOLE_TEXTMODE_BUFFER, nullptr);
    }

    // A desktop of the test's own, made before the thread has any window: Wine draws a
    // console on its desktop's display, and the desktop that the Wine session began with
    // may have none (the suite's Wine server starts without a display).
    static void UseDesktopOfOurOwn() {
        static const bool done = [] {
            const std::wstring name = L"youbi_console_" + std::to_wstring(GetCurrentProcessId());
            HDESK desktop = CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
            return desktop != nullptr && SetThreadDesktop(desktop);
        }();
        EXPECT_TRUE(done) << "no desktop of our own: error " << GetLastError();
    }

    void SetUp() override {
        UseDesktopOfOurOwn();
        screen_ = NewScreenBuffer();
        if (screen_ == INVALID_HANDLE_VALUE) {
            // Not attached to a console that can make buffers (Wine gives a program started
            // from a Unix shell a console of that shell's, or none): make one of our own.
            FreeConsole();
            AllocConsole();
            screen_ = NewScreenBuffer();
        }
        ASSERT_NE(screen_, INVALID_HANDLE_VALUE) << "no console: error " << GetLastError();
        // The C runtime's stream over the console, as the tool's stdout is one.
        const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(screen_), _O_WRONLY | _O_BINARY);
        ASSERT_GE(fd, 0);
        stream_ = _fdopen(fd, "wb");
        ASSERT_NE(stream_, nullptr);
    }

    void TearDown() override {
        if (stream_ != nullptr) {
            std::fclose(stream_);  // closes the screen buffer too
        }
    }

    // The console's rows from the top, each without the blanks that fill it to the right.
    std::vector<std::string> Rows(int count) {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        EXPECT_TRUE(GetConsoleScreenBufferInfo(screen_, &info));
        std::vector<std::string> rows;
        for (SHORT y = 0; y < count; ++y) {
            std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
            DWORD read = 0;
            EXPECT_TRUE(
                ReadConsoleOutputCharacterW(screen_, row.data(), info.dwSize.X, {0, y}, &read));
            row.resize(read);
            while (!row.empty() && row.back() == L' ') {
                row.pop_back();
            }
            rows.push_back(Utf8FromWide(row));
        }
        return rows;
    }

    HANDLE screen_ = INVALID_HANDLE_VALUE;
    std::FILE* stream_ = nullptr;
};

TEST_F(ConsoleOutput, JapaneseReadsBackAsWritten) {
    ASSERT_TRUE(WriteStreamText(stream_, "令和6年5月6日\t月曜日\n2024/05/06(Mon)\n"));
    const std::vector<std::string> rows = Rows(3);
    // A tab may be shown as blanks up to the next tab stop; the text on either side is whole.
    EXPECT_EQ(rows[0].substr(0, std::string("令和6年5月6日").size()), "令和6年5月6日");
    EXPECT_NE(rows[0].find("月曜日"), std::string::npos) << rows[0];
    EXPECT_EQ(rows[1], "2024/05/06(Mon)");
    EXPECT_EQ(rows[2], "");
}

TEST_F(ConsoleOutput, ACharacterCutBetweenTwoWritesIsWrittenWhole) {
    // The output buffer is written in pieces of a fixed size, which may end inside a
    // character: 令 is E4 BB A4.
    ASSERT_TRUE(WriteStreamText(stream_, "R\xe4\xbb"));
    ASSERT_TRUE(WriteStreamText(stream_, "\xa4和\n"));
    EXPECT_EQ(Rows(1)[0], "R令和");
}

TEST_F(ConsoleOutput, MessagesGoThereWholeToo) {
    WriteMessage(stream_, "line 3: \"2024/5/6\" is a Monday (月曜日)");
    EXPECT_EQ(Rows(1)[0], "youbi-format: line 3: \"2024/5/6\" is a Monday (月曜日)");
}

// youbi-format.exe itself, started in this console with the screen buffer as its output.
DWORD RunToolInto(HANDLE output, HANDLE errors, std::wstring arguments) {
    std::wstring commandLine = L"\"" YOUBI_FORMAT_PATH "\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output;
    startup.hStdError = errors;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        ADD_FAILURE() << "cannot start " YOUBI_FORMAT_PATH ": error " << GetLastError();
        return ~0u;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = ~0u;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return exitCode;
}

TEST_F(ConsoleOutput, TheToolWritesJapaneseToAConsole) {
    ASSERT_TRUE(SetHandleInformation(screen_, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT));
    const DWORD status = RunToolInto(screen_, screen_,
                                     L"--date 2019-05-01 --locale ja-JP gggeee'年'm'月'd'日' "
                                     L"--date 令和6年5月6日(火)");
    // The second --date is refused: its message goes to the console as well, whole.
    EXPECT_EQ(status, 2u);
    EXPECT_EQ(Rows(1)[0],
              "youbi-format: invalid --date \"令和6年5月6日(火)\": \"令和6年5月6日\" "
              "is a Monday");
}

TEST_F(ConsoleOutput, TheToolsDatesFromLinesReachAConsoleWhole) {
    ASSERT_TRUE(SetHandleInformation(screen_, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT));
    wchar_t folder[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, folder);
    const std::wstring file =
        std::wstring(folder) + L"youbi_console_" + std::to_wstring(GetCurrentProcessId()) + L".txt";
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    const std::string lines = "2019-05-01\n平成31年4月30日\n";
    DWORD written = 0;
    WriteFile(handle, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
    CloseHandle(handle);
    const DWORD status = RunToolInto(
        screen_, screen_, L"--locale ja-JP --dates-from \"" + file + L"\" gggeee'年'm'月'd'日'");
    DeleteFileW(file.c_str());
    EXPECT_EQ(status, 0u);
    const std::vector<std::string> rows = Rows(3);
    EXPECT_EQ(rows[0], "令和元年5月1日");
    EXPECT_EQ(rows[1], "平成31年4月30日");
    EXPECT_EQ(rows[2], "");
}

}  // namespace
}  // namespace youbi
