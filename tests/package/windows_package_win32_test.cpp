// The Windows packages that scripts/package_windows.sh leaves in the build folder, used as a
// Windows user uses them: the installer run silently, what it leaves on the system and what
// its uninstaller takes away again, and the portable zip's contents.
#include <windows.h>

#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "text/wide_text_win32.h"

namespace youbi {
namespace {

using namespace std::chrono_literals;

// Runs the packaged installer for the current user, inspects the files, shell links and registry
// values it leaves, then runs the uninstaller and checks what is gone and what stays. The
// installer tests share a fixture that works out the paths, requires a system without an
// installation and removes whatever a test leaves installed. Small helpers read files, links and
// registry values back as UTF-8 text, so that the checks are plain comparisons. The zip and the
// icons are checked without installing anything: the zip from its own directory records, the icons
// from the programs' resources.
const std::string kVersion = YOUBI_VERSION;
// Relative to HKEY_CURRENT_USER, where the registry helpers below look: an entry written for the
// whole machine would not be found.
const std::wstring kUninstallKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\youbi";
// Both titles double as file names: the shortcuts are looked up as the title plus ".lnk", and the
// first one is also the expected DisplayName.
const std::string kTitle = "曜日確認ツール";
const std::string kPickTitle = "日付を選んでコピー";

// A path of the build as this process sees it: under Wine a host path is on drive Z:.
std::string WindowsPath(std::string path) {
    // "/build/out" becomes "Z:\build\out"; a path that starts with a drive letter only has its
    // slashes turned.
    if (path.starts_with("/")) {
        path = "Z:" + path;
    }
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return path;
}

std::string PackageFolder() {
    return WindowsPath(YOUBI_WINDOWS_PACKAGE_FOLDER);
}

// Gives an empty string when the shell does not know the folder. The path is allocated by the
// shell, so it is copied into the result before CoTaskMemFree, which accepts null as well.
std::string KnownFolder(const KNOWNFOLDERID& id) {
    wchar_t* path = nullptr;
    std::string text;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) {
        text = Utf8FromWide(path);
    }
    CoTaskMemFree(path);
    return text;
}

bool Exists(const std::string& path) {
    // True for folders as well as files, which the fixture relies on when it asks about the
    // installation folder.
    return GetFileAttributesW(WideFromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the carriage returns that the line ending checks count. A file that cannot
    // be opened reads as empty, so a search in it finds nothing and the expectation fails.
    std::ifstream in(WideFromUtf8(path).c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs a program to its end; its exit code, or nothing when it could not be started.
std::optional<DWORD> RunProgram(const std::string& program, const std::string& arguments) {
    // The program is quoted because its path may hold spaces, while the arguments go in as they
    // are, so a caller quotes its own. CreateProcessW may write into the command line, hence a
    // buffer of our own and not a constant.
    std::wstring commandLine = L"\"" + WideFromUtf8(program) + L"\" " + WideFromUtf8(arguments);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return std::nullopt;
    }
    // After two minutes the wait gives up and the exit code reads as STILL_ACTIVE, 259, so a
    // program that hangs fails a comparison with 0 instead of blocking the test run.
    WaitForSingleObject(process.hProcess, 120000);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

std::optional<std::string> UninstallText(const wchar_t* name) {
    DWORD size = 0;
    // The first call asks only for the size, in bytes and with the terminating null; the second
    // fetches the text. A value that is missing or is not a string gives nothing, which differs
    // from an empty string.
    if (RegGetValueW(HKEY_CURRENT_USER, kUninstallKey.c_str(), name, RRF_RT_REG_SZ, nullptr,
                     nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::wstring value(size / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, kUninstallKey.c_str(), name, RRF_RT_REG_SZ, nullptr,
                     value.data(), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // Drops the terminator that the size included: "youbi" is reported as 12 bytes, makes 6
    // characters and is cut to 5. With the null left in, no comparison with ordinary text would
    // hold.
    value.resize(wcslen(value.c_str()));
    return Utf8FromWide(value);
}

std::optional<DWORD> UninstallNumber(const wchar_t* name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, kUninstallKey.c_str(), name, RRF_RT_REG_DWORD, nullptr,
                     &value, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

bool UninstallKeyExists() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kUninstallKey.c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

struct Link {
    std::string target;
    std::string arguments;
};

// A shell link read back through the shell's own object.
std::optional<Link> ReadLink(const std::string& path) {
    std::optional<Link> link;
    IShellLinkW* shellLink = nullptr;
    IPersistFile* file = nullptr;
    // Each step runs only if the one before it succeeded, so both pointers are either null or
    // owned here, and the releases below test each one by itself.
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&shellLink))) &&
        SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
        SUCCEEDED(file->Load(WideFromUtf8(path).c_str(), STGM_READ))) {
        wchar_t text[MAX_PATH * 2] = {};
        link.emplace();
        if (SUCCEEDED(shellLink->GetPath(text, MAX_PATH * 2, nullptr, SLGP_RAWPATH))) {
            link->target = Utf8FromWide(text);
        }
        // Clears the target out of the shared buffer before the arguments are read into it.
        text[0] = 0;
        if (SUCCEEDED(shellLink->GetArguments(text, MAX_PATH * 2))) {
            link->arguments = Utf8FromWide(text);
        }
    }
    if (file != nullptr) {
        file->Release();
    }
    if (shellLink != nullptr) {
        shellLink->Release();
    }
    return link;
}

// The files of the installation; youbi.exe is there when the build has the window.
std::vector<std::string> ProgramFiles() {
    std::vector<std::string> files = {"youbi-format.exe",
                                      "youbi.ico",
                                      "README.txt",
                                      "LICENSE",
                                      "THIRD-PARTY-NOTICES",
                                      "manual\\youbi-format.txt",
                                      "manual\\youbi.txt",
                                      "manual\\youbi.ja.txt",
                                      "data\\syukujitsu-1955-2027.csv",
                                      "data\\syukujitsu-1955-2027.md"};
    if (YOUBI_HAS_WINDOW) {
        files.push_back("youbi.exe");
    }
    return files;
}

// Each test starts without an installation and runs the installer itself; the paths below are
// worked out anew for every test.
class WindowsInstaller : public ::testing::Test {
  protected:
    void SetUp() override {
        setup_ = PackageFolder() + "\\youbi-" + kVersion + "-setup.exe";
        if (!Exists(setup_)) {
            GTEST_SKIP() << setup_ << " is not built; scripts/package_windows.sh builds it "
                         << "(scripts/test_windows.sh does so before the tests)";
        }
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        folder_ = KnownFolder(FOLDERID_LocalAppData) + "\\Programs\\youbi";
        startMenu_ = KnownFolder(FOLDERID_Programs);
        desktop_ = KnownFolder(FOLDERID_Desktop);
        settings_ = KnownFolder(FOLDERID_RoamingAppData) + "\\youbi\\youbi.conf";
        // An installation that is already there would make the later checks pass on files this run
        // did not install, so neither the folder nor the registry key may exist yet.
        ASSERT_FALSE(Exists(folder_)) << "installed already: " << folder_;
        ASSERT_FALSE(UninstallKeyExists());
    }

    void TearDown() override {
        // A test that failed half-way still leaves the next one a clean user.
        if (Exists(folder_ + "\\Uninstall.exe")) {
            Uninstall();
        }
        CoUninitialize();
    }

    // The uninstaller copies itself away and returns at once; the copy does the work.
    bool Uninstall() {
        const auto code = RunProgram(folder_ + "\\Uninstall.exe", "/S");
        // An empty optional also differs from 0, so an uninstaller that could not be started
        // counts as failed, just like one that reports an error.
        if (code != 0u) {
            return false;
        }
        // The exit code says nothing about the copy's progress, so the result is watched instead:
        // both the folder and the registry key must be gone within 60 seconds, looked at every 100
        // ms.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (!Exists(folder_) && !UninstallKeyExists()) {
                return true;
            }
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    std::string setup_;
    std::string folder_;
    std::string startMenu_;
    std::string desktop_;
    std::string settings_;
};

// The order matters: the installed state is checked first, then a settings file is written, and
// only then does the uninstaller run, so that the file's survival can be seen.
TEST_F(WindowsInstaller, InstallsForTheUserAndUninstallsAllButTheSettings) {
    ASSERT_EQ(RunProgram(setup_, "/S"), 0u);

    for (const std::string& file : ProgramFiles()) {
        EXPECT_TRUE(Exists(folder_ + "\\" + file)) << file;
    }
    EXPECT_TRUE(Exists(folder_ + "\\Uninstall.exe"));
    EXPECT_NE(ReadFile(folder_ + "\\LICENSE").find("MIT License"), std::string::npos);
    EXPECT_NE(ReadFile(folder_ + "\\THIRD-PARTY-NOTICES").find("GCC RUNTIME LIBRARY EXCEPTION"),
              std::string::npos);
    EXPECT_NE(ReadFile(folder_ + "\\THIRD-PARTY-NOTICES").find("mingw-w64"), std::string::npos);
    // Text as Notepad reads it: UTF-8, every line ending in CRLF.
    for (const char* text :
         {"README.txt", "LICENSE", "manual\\youbi-format.txt", "manual\\youbi.ja.txt"}) {
        const std::string content = ReadFile(folder_ + "\\" + text);
        EXPECT_FALSE(content.empty()) << text;
        std::size_t lineFeeds = 0;
        std::size_t crlfs = 0;
        for (std::size_t at = 0; (at = content.find('\n', at)) != std::string::npos; ++at) {
            ++lineFeeds;
            // Adds 1 only for a line feed that follows a carriage return. "a\r\nb\n" has line
            // feeds at 2 and 4, but only the first has "\r" before it, so 2 line feeds stand
            // against 1 CRLF and the check fails.
            crlfs += at > 0 && content[at - 1] == '\r';
        }
        EXPECT_EQ(crlfs, lineFeeds) << text;
    }
    EXPECT_NE(ReadFile(folder_ + "\\manual\\youbi-format.txt").find("--dates-from FILE"),
              std::string::npos);
    EXPECT_NE(ReadFile(folder_ + "\\manual\\youbi.ja.txt").find("曜日確認ツール"),
              std::string::npos);
    // The installed command-line program runs.
    EXPECT_EQ(RunProgram(folder_ + "\\youbi-format.exe", "--date 2024-05-06 yyyy"), 0u);

    if (YOUBI_HAS_WINDOW) {
        const auto link = ReadLink(startMenu_ + "\\" + kTitle + ".lnk");
        ASSERT_TRUE(link.has_value()) << "no Start menu entry " << kTitle;
        EXPECT_EQ(link->target, folder_ + "\\youbi.exe");
        EXPECT_EQ(link->arguments, "");
        // The entry a hotkey is bound to: the window takes --pick.
        const auto pick = ReadLink(startMenu_ + "\\" + kPickTitle + ".lnk");
        ASSERT_TRUE(pick.has_value()) << "no Start menu entry " << kPickTitle;
        EXPECT_EQ(pick->target, folder_ + "\\youbi.exe");
        EXPECT_EQ(pick->arguments, "--pick");
    } else {
        EXPECT_FALSE(Exists(startMenu_ + "\\" + kPickTitle + ".lnk"));
    }
    EXPECT_FALSE(Exists(desktop_ + "\\" + kTitle + ".lnk")) << "the desktop shortcut is asked for";

    // What "Apps & features" shows.
    EXPECT_EQ(UninstallText(L"DisplayName"), kTitle);
    EXPECT_EQ(UninstallText(L"DisplayVersion"), kVersion);
    EXPECT_EQ(UninstallText(L"Publisher"), "the youbi developers");
    EXPECT_EQ(UninstallText(L"DisplayIcon"), folder_ + "\\youbi.ico");
    EXPECT_EQ(UninstallText(L"InstallLocation"), folder_);
    // The command is stored with quotes around it, so that a user folder with a space in its name
    // does not split it.
    EXPECT_EQ(UninstallText(L"UninstallString"), "\"" + folder_ + "\\Uninstall.exe\"");
    const auto size = UninstallNumber(L"EstimatedSize");
    ASSERT_TRUE(size.has_value());
    // The bounds are wide but tell the units apart: 1 MiB of files is 1024 in KiB, whereas the
    // same size in bytes, 1048576, is over the upper limit.
    EXPECT_GT(*size, 100u) << "KiB of the installed files";
    EXPECT_LT(*size, 100000u);

    // Settings the window wrote are the user's and stay.
    CreateDirectoryW(WideFromUtf8(settings_.substr(0, settings_.rfind('\\'))).c_str(), nullptr);
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the uninstaller starts. Binary mode keeps "\r\n" from being written as "\r\r\n".
    std::ofstream(WideFromUtf8(settings_).c_str(), std::ios::binary)
        << "[General]\r\nEdit1=yyyy\r\n";

    // Ends the test on failure, since the checks below mean something only once the uninstaller
    // has finished.
    ASSERT_TRUE(Uninstall()) << "the installation is still there";
    EXPECT_FALSE(Exists(startMenu_ + "\\" + kTitle + ".lnk"));
    EXPECT_FALSE(Exists(startMenu_ + "\\" + kPickTitle + ".lnk"));
    EXPECT_EQ(ReadFile(settings_), "[General]\r\nEdit1=yyyy\r\n");
    DeleteFileW(WideFromUtf8(settings_).c_str());
}

TEST_F(WindowsInstaller, MakesTheDesktopShortcutWhenAskedAndTakesItAway) {
    if (!YOUBI_HAS_WINDOW) {
        GTEST_SKIP() << "the build has no window, so there is no desktop shortcut to make";
    }
    // The same silent installation with one more switch; without it the test above expects no
    // desktop shortcut.
    ASSERT_EQ(RunProgram(setup_, "/S /DESKTOP"), 0u);
    const auto link = ReadLink(desktop_ + "\\" + kTitle + ".lnk");
    ASSERT_TRUE(link.has_value()) << "no desktop shortcut";
    EXPECT_EQ(link->target, folder_ + "\\youbi.exe");
    ASSERT_TRUE(Uninstall());
    EXPECT_FALSE(Exists(desktop_ + "\\" + kTitle + ".lnk"));
}

// No elevation prompt: the installer's manifest asks to run as the user who started it.
TEST_F(WindowsInstaller, AsksForNoAdministratorRights) {
    // Mapped as data, the installer's resources can be read without running any of its code.
    HMODULE module = LoadLibraryExW(WideFromUtf8(setup_).c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    // Resource type 24 is RT_MANIFEST, and 1 is the name under which a program carries its own
    // manifest.
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(resource, nullptr) << "no manifest";
    const char* text = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    // The resource is not null-terminated, so its length is passed along. The text lies inside the
    // mapped module and has to be copied before FreeLibrary.
    const std::string manifest(text, SizeofResource(module, resource));
    FreeLibrary(module);
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos) << manifest;
}

// The names of a zip file's entries, from its central directory.
std::vector<std::string> ZipNames(const std::string& bytes) {
    std::vector<std::string> names;
    auto number = [&](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) {
            // Zip numbers are little-endian, so the highest byte is taken first: the bytes 2E 01
            // give 1, then 1 * 256 + 46 = 302. The cast keeps bytes from 0x80 up from turning
            // negative.
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    // Searched from the back because the end record closes the file. Its fixed part is 22 bytes,
    // and the fields read below lie within it.
    const std::size_t end = bytes.rfind("PK\x05\x06");
    if (end == std::string::npos || end + 22 > bytes.size()) {
        return names;
    }
    const std::uint32_t count = number(end + 10, 2);
    std::size_t at = number(end + 16, 4);
    for (std::uint32_t i = 0; i < count && at + 46 <= bytes.size(); ++i) {
        if (bytes.compare(at, 4, "PK\x01\x02") != 0) {
            break;
        }
        const std::uint32_t nameLength = number(at + 28, 2);
        names.push_back(bytes.substr(at + 46, nameLength));
        // A header is 46 fixed bytes followed by the name, the extra field and the comment, each
        // with its own length. A name of 10 bytes with 4 extra bytes and no comment puts the next
        // header 60 bytes further on.
        at += 46 + nameLength + number(at + 30, 2) + number(at + 32, 2);
    }
    return names;
}

TEST(WindowsZip, HoldsTheProgramsTheirManualAndTheirLicencesInOneFolder) {
    const std::string zip = PackageFolder() + "\\youbi-" + kVersion + "-win64.zip";
    if (!Exists(zip)) {
        GTEST_SKIP() << zip << " is not built; scripts/package_windows.sh builds it";
    }
    // The folders have entries of their own in the zip, so they are expected beside the files.
    std::set<std::string> expected = {"youbi-" + kVersion + "/", "youbi-" + kVersion + "/manual/",
                                      "youbi-" + kVersion + "/data/"};
    for (std::string file : ProgramFiles()) {
        for (char& c : file) {
            // Zip entry names separate folders with forward slashes.
            c = c == '\\' ? '/' : c;
        }
        expected.insert("youbi-" + kVersion + "/" + file);
    }
    const std::vector<std::string> names = ZipNames(ReadFile(zip));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    // The set above hides repeats, so the plain count is compared as well: a file stored twice
    // leaves the sets equal but makes the list one longer.
    EXPECT_EQ(names.size(), expected.size()) << "a name twice";
}

// The icon in the programs' resources has every size from 16 to 256 pixels.
TEST(WindowsIcon, TheProgramsCarryEverySizeFrom16To256) {
    std::vector<std::string> programs = {YOUBI_FORMAT_PROGRAM};
    if (YOUBI_HAS_WINDOW) {
        programs.push_back(YOUBI_WINDOW_PROGRAM);
    }
    for (const std::string& program : programs) {
        SCOPED_TRACE(program);
        const std::string path = WindowsPath(program);
        HMODULE module = LoadLibraryExW(WideFromUtf8(path).c_str(), nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr) << path;
        // Resource type 14 is RT_GROUP_ICON, the directory that lists an icon's images, not the
        // images themselves.
        HRSRC group = FindResourceW(module, L"MAINICON", MAKEINTRESOURCEW(14));
        ASSERT_NE(group, nullptr) << "no icon MAINICON";
        // GRPICONDIR: reserved, type, count, then 14-byte entries that start with the width
        // and the height (0 for 256).
        const auto* bytes =
            static_cast<const unsigned char*>(LockResource(LoadResource(module, group)));
        const int count = bytes[4] | bytes[5] << 8;
        std::set<int> sizes;
        for (int i = 0; i < count; ++i) {
            // The entries follow the 6-byte header, so the third, i = 2, starts at byte 34.
            const unsigned char* entry = bytes + 6 + 14 * i;
            EXPECT_EQ(entry[0], entry[1]) << "square";
            sizes.insert(entry[0] == 0 ? 256 : entry[0]);
        }
        FreeLibrary(module);
        // An exact match: a size too many fails like a missing one, while several images of the
        // same size count once.
        EXPECT_EQ(sizes, (std::set<int>{16, 24, 32, 48, 64, 128, 256}));
    }
}

}  // namespace
}  // namespace youbi
