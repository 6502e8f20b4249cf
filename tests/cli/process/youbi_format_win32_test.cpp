// youbi-format.exe run as a process of its own, its standard output read through a pipe.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dateformat/support/default_pattern_texts_win32.h"

namespace {

// These tests start youbi-format.exe with CreateProcessW and compare its exit code and the raw
// bytes of its standard output. RunTool quotes the arguments, gives the child the write end of a
// pipe and reads the other end until it closes; standard error is passed through and not
// collected. The default texts are compared with what a support function gives for the same day.
// The version test starts no process and reads the resource from the file.
struct ToolRun {
    DWORD exitCode = 0;
    std::string output;
};

// Nothing inside the argument is escaped, so it must not contain a double quote or end in a
// backslash.
std::wstring Quoted(const std::wstring& argument) {
    return L"\"" + argument + L"\"";
}

ToolRun RunTool(const std::vector<std::wstring>& arguments) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    EXPECT_TRUE(CreatePipe(&read, &write, &inherit, 0));
    // Both ends were created inheritable. The read end belongs to this process alone, so the child
    // must not receive a copy.
    SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);

    std::wstring commandLine = Quoted(L"" YOUBI_FORMAT_PATH);
    for (const std::wstring& argument : arguments) {
        commandLine += L" " + Quoted(argument);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // With this flag all three standard handles are taken from the structure, so input and error
    // have to be filled in too.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process{};
    ToolRun run;
    // CreateProcessW may write into the command line, hence the writable buffer of a std::wstring.
    // Handle inheritance must be on for the child to get the pipe.
    const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    // The child has its own copy by now. If this one stayed open, the pipe would never report its
    // end and the read loop would hang.
    CloseHandle(write);
    EXPECT_TRUE(started) << "cannot start " YOUBI_FORMAT_PATH ": error " << GetLastError();
    if (started) {
        char buffer[4096];
        DWORD got = 0;
        // Reading comes before waiting: a child that fills the pipe blocks until somebody reads,
        // so waiting for its exit first could deadlock.
        while (ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got > 0) {
            run.output.append(buffer, got);
        }
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &run.exitCode);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    CloseHandle(read);
    return run;
}

std::string DefaultTexts() {
    std::string expected;
    for (const std::string& text : youbi::testing::SystemDefaultPatternTextsOn19800101()) {
        expected.append(text);
        expected += '\n';
    }
    return expected;
}

TEST(YoubiFormatOnWindows, PrintsTheFiveDefaultTextsForJapanese) {
    const ToolRun run = RunTool({L"--date", L"1980-01-01", L"--locale", L"ja-JP"});
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(run.output, DefaultTexts());
}

TEST(YoubiFormatOnWindows, APosixLocaleNameNamesTheSameLocale) {
    const ToolRun run = RunTool({L"--date", L"1980-01-01", L"--locale", L"ja_JP.UTF-8"});
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(run.output, DefaultTexts());
}

TEST(YoubiFormatOnWindows, JapaneseArgumentsArriveWhole) {
    // Read from the wide command line: the text reaches the program as UTF-8.
    const ToolRun run =
        RunTool({L"--date", L"2019-05-01", L"--locale", L"ja-JP", L"'今日は'gggeee'年'(aaa)"});
    EXPECT_EQ(run.exitCode, 0u);
    // 2019-05-01 is the first day of Reiwa, so gggeee gives 令和元, with 元 in place of the number 1.
    // The quoted parts are copied as they are, and aaa gives the English "Wed".
    EXPECT_EQ(run.output, "今日は令和元年(Wed)\n");
}

TEST(YoubiFormatOnWindows, TheUsersLocaleIsTheDefault) {
    // The suite runs Wine with LANG=ja_JP.UTF-8, which Wine makes the user's locale.
    const ToolRun run = RunTool({L"--date", L"1980-01-01"});
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(run.output, DefaultTexts());
}

TEST(YoubiFormatOnWindows, CarriesTheVersionResource) {
    const wchar_t* path = L"" YOUBI_FORMAT_PATH;
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &unused);
    // A size of 0 means that no version information was found, and there would be nothing to read
    // below.
    ASSERT_GT(size, 0u);
    std::vector<unsigned char> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, block.data()));
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        VerQueryValueW(block.data(), L"\\StringFileInfo\\041103A4\\FileVersion", &value, &length));
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(value)), L"0.6.9.1");
    // The root path yields the binary part of the resource. The pointer leads into block, which
    // has to stay alive while it is used.
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &value, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    // Each 32-bit half packs two numbers, the first in the upper 16 bits: 0.6 is 0 and 6 here, and
    // 9.1 is 9 and 1 below.
    EXPECT_EQ(fixed->dwFileVersionMS, (0u << 16) | 6u);
    EXPECT_EQ(fixed->dwFileVersionLS, (9u << 16) | 1u);
}

TEST(YoubiFormatOnWindows, BadInputIsRefused) {
    const ToolRun run = RunTool({L"--date", L"1980-13-01"});
    EXPECT_EQ(run.exitCode, 2u);
    EXPECT_EQ(run.output, "");
}

}  // namespace
