// youbi-format.exe run as a process of its own, its standard output read through a pipe.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "dateformat/support/default_pattern_texts_win32.h"

namespace {

struct ToolRun {
    DWORD exitCode = 0;
    std::string output;
    std::string errors;
};

// Nothing inside the argument is escaped, so it must not contain a double quote or end in a
// backslash.
std::wstring Quoted(const std::wstring& argument) {
    return L"\"" + argument + L"\"";
}

std::string ReadAll(HANDLE pipe) {
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        text.append(buffer, got);
    }
    return text;
}

struct ToolStreams {
    HANDLE input = nullptr;   // the test's own standard input when null
    HANDLE output = nullptr;  // a pipe read into ToolRun::output when null
    HANDLE errors = nullptr;  // a pipe read into ToolRun::errors when null
};

// Runs youbi-format.exe with the arguments, each quoted, and the given streams.
ToolRun RunTool(const std::vector<std::wstring>& arguments, ToolStreams streams = {}) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE outRead = nullptr;
    HANDLE outWrite = nullptr;
    HANDLE errRead = nullptr;
    HANDLE errWrite = nullptr;
    if (streams.output == nullptr) {
        EXPECT_TRUE(CreatePipe(&outRead, &outWrite, &inherit, 0));
        SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    }
    if (streams.errors == nullptr) {
        EXPECT_TRUE(CreatePipe(&errRead, &errWrite, &inherit, 0));
        SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    }

    std::wstring commandLine = Quoted(L"" YOUBI_FORMAT_PATH);
    for (const std::wstring& argument : arguments) {
        commandLine += L" " + Quoted(argument);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = streams.output != nullptr ? streams.output : outWrite;
    startup.hStdError = streams.errors != nullptr ? streams.errors : errWrite;
    startup.hStdInput = streams.input != nullptr ? streams.input : GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process{};
    ToolRun run;
    const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    EXPECT_TRUE(started) << "cannot start " YOUBI_FORMAT_PATH ": error " << GetLastError();
    for (HANDLE end : {outWrite, errWrite}) {
        if (end != nullptr) {
            CloseHandle(end);
        }
    }
    if (started) {
        // Standard error on a thread of its own, so that neither pipe can fill and stop the
        // tool while the other is read.
        std::thread errorReader([&] {
            if (errRead != nullptr) {
                run.errors = ReadAll(errRead);
            }
        });
        if (outRead != nullptr) {
            run.output = ReadAll(outRead);
        }
        errorReader.join();
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &run.exitCode);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    for (HANDLE end : {outRead, errRead}) {
        if (end != nullptr) {
            CloseHandle(end);
        }
    }
    return run;
}

// A folder of its own under the temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        wchar_t base[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH + 1, base);
        path_ = std::wstring(base) + L"youbi_format_" + std::to_wstring(GetCurrentProcessId()) +
                L"_" + std::to_wstring(++count_);
        EXPECT_TRUE(CreateDirectoryW(path_.c_str(), nullptr)) << GetLastError();
    }
    ~TempFolder() { Remove(path_); }

    // Writes the bytes to the file at `relative`, creating its folders.
    std::wstring Write(const std::wstring& relative, const std::string& bytes) {
        for (std::size_t at = relative.find(L'\\'); at != std::wstring::npos;
             at = relative.find(L'\\', at + 1)) {
            CreateDirectoryW((path_ + L"\\" + relative.substr(0, at)).c_str(), nullptr);
        }
        const std::wstring file = path_ + L"\\" + relative;
        HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(handle, INVALID_HANDLE_VALUE) << GetLastError();
        DWORD written = 0;
        WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(handle);
        return file;
    }

    // An inheritable handle that reads the file, for a standard input.
    static HANDLE OpenForInput(const std::wstring& file) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        return CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, &inherit, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    }

  private:
    static void Remove(const std::wstring& folder) {
        WIN32_FIND_DATAW found{};
        HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                if (name == L"." || name == L"..") {
                    continue;
                }
                const std::wstring full = folder + L"\\" + name;
                if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                    Remove(full);
                } else {
                    DeleteFileW(full.c_str());
                }
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(folder.c_str());
    }

    static inline int count_ = 0;
    std::wstring path_;
};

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
    EXPECT_EQ(run.errors, "youbi-format: invalid --date \"1980-13-01\": month outside 1..12\n");
}

// The C runtime reads a narrow file name in the ANSI code page: a UTF-8 name is not found,
// and in code page 932 the trail byte 0x5C of 予 and 表 would even read as a "\".
TEST(YoubiFormatOnWindows, FilesAreOpenedByTheirJapaneseNames) {
    TempFolder folder;
    for (const std::wstring name : {L"日付フォルダ\\日付一覧.txt", L"予定表\\予定表"}) {
        const std::wstring file = folder.Write(name, "2024-05-06\n");
        const ToolRun run = RunTool({L"--dates-from", file, L"yyyy/mm/dd"});
        EXPECT_EQ(run.exitCode, 0u) << run.errors;
        EXPECT_EQ(run.output, "2024/05/06\n");
    }
}

// Every output path writes "\n" as it is: the text mode of the C runtime would make it
// "\r\n", on standard error too.
TEST(YoubiFormatOnWindows, LinesEndInLineFeedOnEveryStream) {
    TempFolder folder;
    const std::wstring file = folder.Write(L"dates.txt", "2024-05-06\nsoon\n2024-05-07\n");
    struct Row {
        const char* name;
        std::vector<std::wstring> arguments;
        DWORD exitCode;
        const char* output;
        const char* errors;
    };
    const std::vector<Row> rows = {
        {"dates_from",
         {L"--dates-from", file, L"yyyymmdd"},
         2u,
         "20240506\n20240507\n",
         "youbi-format: line 2: expected a date such as 2024-05-06, 2024/5/6, 20240506 or "
         "令和6年5月6日\n"},
        {"one_date", {L"--date", L"2024-05-06", L"yyyy", L"mm"}, 0u, "2024\n05\n", ""},
        {"bad_option",
         {L"--month", L"2024-13"},
         2u,
         "",
         "youbi-format: invalid --month \"2024-13\": month outside 1..12\n"},
        {"unknown_locale", {L"--locale", L"xx_YY", L"yyyy"}, 2u, "", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ToolRun run = RunTool(row.arguments);
        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_EQ(run.output, row.output);
        if (row.errors != nullptr) {
            EXPECT_EQ(run.errors, row.errors);
        }
        EXPECT_EQ(run.errors.find('\r'), std::string::npos) << run.errors;
    }
}

// In text mode the C runtime ends the input at the byte 0x1A (Ctrl+Z), silently.
TEST(YoubiFormatOnWindows, TheByte1AIsABadLineLikeAnyOther) {
    TempFolder folder;
    const std::wstring file = folder.Write(L"dates.txt", "2024-05-06\n\x1a\n2024-05-07\n");
    const char* expectedErrors =
        "youbi-format: line 2: expected a date such as 2024-05-06, 2024/5/6, 20240506 or "
        "令和6年5月6日\n";
    const ToolRun named = RunTool({L"--dates-from", file, L"yyyymmdd"});
    EXPECT_EQ(named.exitCode, 2u);
    EXPECT_EQ(named.output, "20240506\n20240507\n");
    EXPECT_EQ(named.errors, expectedErrors);

    HANDLE input = TempFolder::OpenForInput(file);
    ASSERT_NE(input, INVALID_HANDLE_VALUE);
    const ToolRun piped = RunTool({L"--dates-from", L"-", L"yyyymmdd"}, {input});
    CloseHandle(input);
    EXPECT_EQ(piped.exitCode, 2u);
    EXPECT_EQ(piped.output, "20240506\n20240507\n");
    EXPECT_EQ(piped.errors, expectedErrors);
}

// 令和6年5月6日 as Notepad saves it in code page 932, and the same file read as such.
TEST(YoubiFormatOnWindows, ACp932FileIsNamedAndReadWithItsEncoding) {
    TempFolder folder;
    const std::wstring file = folder.Write(L"予定表.txt",
                                           "\x97\xdf\x98\x61"
                                           "6\x94\x4e"
                                           "5\x8c\x8e"
                                           "6\x93\xfa\r\n");
    const ToolRun asUtf8 = RunTool({L"--dates-from", file, L"yyyy/mm/dd"});
    EXPECT_EQ(asUtf8.exitCode, 2u);
    EXPECT_EQ(asUtf8.errors,
              "youbi-format: line 1: the file is not UTF-8 (CP932?); save it as UTF-8 or use "
              "--input-encoding cp932\n");
    const ToolRun asCp932 =
        RunTool({L"--dates-from", file, L"--input-encoding", L"cp932", L"yyyy/mm/dd", L"gg"});
    EXPECT_EQ(asCp932.exitCode, 0u) << asCp932.errors;
    EXPECT_EQ(asCp932.output, "2024/05/06\t令和\n");
}

}  // namespace
