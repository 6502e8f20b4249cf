/*
 * Drives Windows programs under Wine on an X desktop of their own, for end-to-end tests. Start
 * makes a temporary folder holding the Wine prefix and a home, then brings up the desktop, the
 * prefix, the Wine server and Wine's desktop process in that order; Stop takes them down again and
 * deletes the folder. The Wine commands run in the environment WineEnvironment builds from the
 * desktop, prefix_ and home_, so those come first. StartYoubi then launches a program and returns
 * its window once it is painted, while the clipboard and registry are reached by running small
 * Wine programs and reading their results.
 */
#include "support/wine_session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/screen_colours.h"

namespace youbi::e2e {

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so polling a log that does not exist yet
// is harmless.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The Japanese eras as Windows ships them; a new prefix has no such key.
constexpr const char* kErasKey =
    "HKLM\\SYSTEM\\CurrentControlSet\\Control\\Nls\\Calendars\\Japanese\\Eras";
// Each pair becomes one registry value: the first day of the era is the value's name, and its
// names joined by underscores are the data.
constexpr std::pair<const char*, const char*> kEras[] = {
    {"1868 01 01", "明治_明_Meiji_M"}, {"1912 07 30", "大正_大_Taisho_T"},
    {"1926 12 25", "昭和_昭_Showa_S"}, {"1989 01 08", "平成_平_Heisei_H"},
    {"2019 05 01", "令和_令_Reiwa_R"},
};

// Looks for Wine's own messages in a log that may still be growing; a message written only in part
// counts as no failure until a later poll sees it whole.
bool DriverFailed(const std::string& log) {
    return log.find("no driver could be loaded") != std::string::npos ||
           log.find("Make sure that your X server is running") != std::string::npos;
}

}  // namespace

// The first executable candidate wins, so the order is the preference; with none found, the bare
// name is returned.
std::string WineProgram() {
    for (const char* candidate : {"/usr/lib/wine/wine64", "/usr/bin/wine64", "/usr/bin/wine"}) {
        if (access(candidate, X_OK) == 0) {
            return candidate;
        }
    }
    return "wine64";
}

std::string WineServerProgram() {
    for (const char* candidate :
         {"/usr/lib/wine/wineserver64", "/usr/bin/wineserver", "/usr/lib/wine/wineserver"}) {
        if (access(candidate, X_OK) == 0) {
            return candidate;
        }
    }
    return "wineserver";
}

// The environment variable overrides the path compiled in; set but empty, it counts as not set.
std::string YoubiExePath() {
    if (const char* path = std::getenv("YOUBI_WIN32_EXE"); path != nullptr && *path != '\0') {
        return path;
    }
    return YOUBI_WIN32_EXE;
}

std::string HelperExePath(const std::string& name) {
    return (fs::path(YOUBI_WIN32_HELPERS) / name).string();
}

WineSession::~WineSession() {
    Stop();
}

Environment WineSession::WineEnvironment() const {
    Environment environment = desktop_.ProgramEnvironment();
    environment.set.insert(
        environment.set.end(),
        {"WINEPREFIX=" + prefix_, "WINEARCH=win64",
         // Wine's channels for a run that looks into Wine itself.
         std::string("WINEDEBUG=") +
             (std::getenv("YOUBI_E2E_WINEDEBUG") ? std::getenv("YOUBI_E2E_WINEDEBUG") : "-all"),
         // No Mono or Gecko installer, no menu entries on the host.
         "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d", "LANG=ja_JP.UTF-8",
         "LC_ALL=ja_JP.UTF-8", "TZ=UTC", "HOME=" + home_});
    // Keeps a library preloaded on the host out of Wine. StartOnce takes this entry off again when
    // it preloads its own.
    environment.unset.push_back("LD_PRELOAD");
    return environment;
}

CommandResult WineSession::RunWine(const std::vector<std::string>& arguments,
                                   std::chrono::milliseconds timeout) {
    std::vector<std::string> argv = {WineProgram()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunCommand(argv, WineEnvironment(), timeout);
}

bool WineSession::StartDesktop() {
    if (!desktop_.Start(folder_)) {
        error_ = desktop_.Error();
        return false;
    }
    return true;
}

// With -p and no number the server stays after its last client has gone, so it has to be ended
// explicitly by StopWineServer.
bool WineSession::StartWineServer() {
    // One server for the whole run instead of one per program: a program then starts in
    // about 0.1 s instead of 0.5 s.
    const CommandResult server = RunCommand({WineServerProgram(), "-p"}, WineEnvironment());
    if (!server.started) {
        error_ = "cannot start the Wine server";
        return false;
    }
    return true;
}

void WineSession::StopWineServer() {
    // Without a prefix there is no server of this session, and -k must not run with an empty
    // WINEPREFIX.
    if (!prefix_.empty()) {
        RunCommand({WineServerProgram(), "-k"}, WineEnvironment());
    }
}

// Returns false at the first step that fails, with the reason in error_, and leaves what is
// already running to Stop.
bool WineSession::Start(const std::string& artifactFolder) {
    folder_ = artifactFolder;
    fs::create_directories(folder_);
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/youbi-wine-e2e.XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) {
        error_ = "cannot make the Wine prefix's folder";
        return false;
    }
    prefix_ = std::string(made) + "/prefix";
    home_ = std::string(made) + "/home";
    fs::create_directories(home_);
    // Set before the first process starts, so that Stop also cleans up after a start that failed
    // halfway.
    started_ = true;
    if (!StartDesktop()) {
        return false;
    }
    const CommandResult boot = RunWine({"wineboot", "--init"}, std::chrono::seconds(180));
    if (!boot.started || boot.timedOut || boot.exitCode != 0) {
        error_ = "Wine cannot make its prefix: " + boot.errors;
        return false;
    }
    if (!StartWineServer()) {
        return false;
    }
    if (!StartDesktopProcess()) {
        return false;
    }
    // Needs the prefix that wineboot made. The /f lets reg.exe overwrite an existing value without
    // asking, as nobody is there to answer.
    for (const auto& [day, name] : kEras) {
        const CommandResult added =
            RunWine({"reg.exe", "add", kErasKey, "/v", day, "/t", "REG_SZ", "/d", name, "/f"});
        if (!added.started || added.exitCode != 0) {
            error_ = "cannot write the Japanese eras key: " + added.output + added.errors;
            return false;
        }
    }
    return true;
}

bool WineSession::StartDesktopProcess() {
    // Wine's desktop process (explorer.exe /desktop) owns the desktop window and the bridge
    // between the Windows clipboard and the X selections. The first window of the session
    // starts it, and it would inherit that program's pinned clock, with which it runs without
    // a clipboard bridge; so it is started here, on the real clock.
    if (!desktopProcess_.Start({WineProgram(), "explorer.exe", "/desktop"}, WineEnvironment(),
                               folder_ + "/explorer.log")) {
        error_ = "cannot start Wine's desktop process: " + desktopProcess_.Error();
        return false;
    }
    // It shows no window of its own; what it needs before the first program is a moment.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // A process that started and then died within the pause is caught here rather than later as a
    // missing window or clipboard.
    if (!desktopProcess_.Running()) {
        error_ = "Wine's desktop process ended at once; see " + folder_ + "/explorer.log";
        return false;
    }
    return true;
}

// Does nothing before Start or on a second call, so an explicit Stop followed by the destructor is
// fine. Wine's processes go before the X server they draw on, and the folder goes last.
void WineSession::Stop() {
    if (!started_) {
        return;
    }
    started_ = false;
    desktopProcess_.Stop();
    StopWineServer();
    desktop_.Stop();
    std::error_code ignored;
    // The parent of prefix_ is the folder from mkdtemp, so home_ goes with it. The error code
    // overload reports a failed removal without throwing, which matters because the destructor
    // calls this.
    fs::remove_all(fs::path(prefix_).parent_path(), ignored);
}

std::string WineSession::AppDataFolder() const {
    return prefix_ + "/drive_c/users/" + (std::getenv("USER") ? std::getenv("USER") : "root") +
           "/AppData/Roaming";
}

std::string WineSession::DesktopFolder() const {
    return prefix_ + "/drive_c/users/" + (std::getenv("USER") ? std::getenv("USER") : "root") +
           "/Desktop";
}

std::string WineSession::WindowsPath(const std::string& unixPath) {
    const auto drive = unixPath.find("/drive_c/");
    std::string path =
        drive == std::string::npos ? "Z:" + unixPath : "C:\\" + unixPath.substr(drive + 9);
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return path;
}

// Returns the helper's output as lines. A failed or timed-out run gives an empty list, the same as
// a run that printed nothing.
std::vector<std::string> WineSession::Probe(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {HelperExePath("youbi_win32_probe.exe")};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const CommandResult result = RunWine(argv, std::chrono::seconds(30));
    std::vector<std::string> lines;
    if (!result.started || result.timedOut || result.exitCode != 0) {
        return lines;
    }
    std::size_t start = 0;
    // Splits at each line feed and drops a carriage return before it: "a\r\n\r\nb\r\n" gives "a",
    // "" and "b". Blank lines inside are kept, but the final line end adds no extra one.
    while (start < result.output.size()) {
        std::size_t end = result.output.find('\n', start);
        if (end == std::string::npos) {
            end = result.output.size();
        }
        std::string line = result.output.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Line ends come back as plain line feeds and one at the very end is lost, so expected texts must
// be written that way. A failed probe reads as an empty clipboard.
std::string WineSession::WindowsClipboard() {
    const auto lines = Probe({"clipboard-get"});
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i == 0 ? "" : "\n") + lines[i];
    }
    return text;
}

// On a timeout this returns the last text seen, so a failing comparison can show what was there
// instead.
std::string WineSession::WindowsClipboardOnceItIs(const std::string& expected,
                                                  std::chrono::milliseconds timeout) {
    std::string seen;
    Desktop::WaitFor(
        [&] {
            seen = WindowsClipboard();
            return seen == expected;
        },
        timeout, std::chrono::milliseconds(100));
    return seen;
}

bool WineSession::SetWindowsClipboard(const std::string& text) {
    return RunWine({HelperExePath("youbi_win32_probe.exe"), "clipboard-set", text}).exitCode == 0;
}

bool WineSession::SetDotsPerInch(int dotsPerInch) {
    // Skips a run of reg.exe when the value is already in place. dotsPerInch_ changes only after a
    // successful write, so a failed one is tried again next time.
    if (dotsPerInch == dotsPerInch_) {
        return true;
    }
    const CommandResult set =
        RunWine({"reg.exe", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t",
                 "REG_DWORD", "/d", std::to_string(dotsPerInch), "/f"});
    if (!set.started || set.exitCode != 0) {
        return false;
    }
    dotsPerInch_ = dotsPerInch;
    return true;
}

// Returns -1 when the time runs out, and leaves the program running for the caller to stop.
int WineSession::WaitForExit(ChildProcess& program, std::chrono::milliseconds timeout) {
    if (!Desktop::WaitFor([&] { return !program.Running(); }, timeout)) {
        return -1;
    }
    return program.ExitCode();
}

// One attempt, without a retry. On failure it stops the program, returns None and explains in
// error; driverFailed is true only if no window came and the log holds a driver message.
Window WineSession::StartOnce(ChildProcess& program, const WineStart& start,
                              const std::string& logPath, std::string& error, bool& driverFailed) {
    driverFailed = false;
    Environment environment = WineEnvironment();
    if (!start.clock.empty()) {
        environment.set.push_back("LD_PRELOAD=" + std::string(YOUBI_LIBFAKETIME));
        // The leading @ makes libfaketime start the clock at this time and let it run on, instead
        // of freezing it.
        environment.set.push_back("FAKETIME=@" + start.clock);
        // Only the calendar clock: Wine's tick counts, timers and X selection times keep
        // running on the real monotonic clock.
        environment.set.push_back("FAKETIME_DONT_FAKE_MONOTONIC=1");
        // Otherwise the same name would stand in both the set and the unset list.
        std::erase(environment.unset, std::string("LD_PRELOAD"));
    }
    const std::string exe = start.program.empty() ? YoubiExePath() : start.program;
    const std::string title = start.title.empty() ? kMainTitle : start.title;
    std::vector<std::string> argv = {WineProgram(), exe};
    argv.insert(argv.end(), start.arguments.begin(), start.arguments.end());
    if (!program.Start(argv, environment, logPath)) {
        error = "cannot start " + exe + ": " + program.Error();
        return None;
    }
    Window found = None;
    Desktop::WaitFor(
        [&] {
            const auto windows = desktop_.X().WindowsNamed(title);
            found = windows.empty() ? None : windows.front();
            // An exit or a driver message ends the wait early, since no window can be expected
            // after either and the full timeout would be lost.
            return found != None || !program.Running() || DriverFailed(ReadWhole(logPath));
        },
        start.timeout, std::chrono::milliseconds(2));
    if (found == None) {
        const std::string log = ReadWhole(logPath);
        driverFailed = DriverFailed(log);
        error = program.Running() ? "youbi.exe runs but shows no window"
                                  : "youbi.exe ended (exit code " +
                                        std::to_string(program.ExitCode()) + ") without a window";
        error += "; its output:\n" + log;
        program.Stop();
        return None;
    }
    // Mapped is not painted: the first frame shows the start-up selection in sky blue.
    if (!Desktop::WaitFor([&] { return !desktop_.X().Grab(found).BoundsOf(kSkyBlue).Empty(); },
                          start.timeout, std::chrono::milliseconds(2))) {
        // The screenshot is taken before the program is stopped, while its window can still be on
        // the screen. driverFailed stays false here, so StartYoubi does not try again.
        error = "youbi.exe's window shows no selection; screenshot " +
                desktop_.Screenshot("no-first-frame");
        program.Stop();
        return None;
    }
    return found;
}

Window WineSession::StartYoubi(ChildProcess& program, const WineStart& start,
                               const std::string& logPath, std::string& error) {
    if (!SetDotsPerInch(start.dotsPerInch)) {
        error = "cannot set the screen's resolution in the registry";
        return None;
    }
    bool driverFailed = false;
    const Window window = StartOnce(program, start, logPath, error, driverFailed);
    // Only a driver that did not load earns a second attempt; other failures go straight to the
    // caller, so that a real fault in the program is not hidden by a retry.
    if (window != None || !driverFailed) {
        return window;
    }
    std::fprintf(stderr,
                 "wine_session: Wine's X11 driver did not load for youbi.exe (%s); starting "
                 "it once more on a fresh X server and Wine server\n",
                 error.c_str());
    // The same order as in Stop, but the folder stays: the prefix with its eras and resolution is
    // used again, so wineboot and the registry writes are not repeated.
    desktopProcess_.Stop();
    StopWineServer();
    desktop_.Stop();
    if (!StartDesktop() || !StartWineServer() || !StartDesktopProcess()) {
        error = "cannot start again: " + error_;
        return None;
    }
    return StartOnce(program, start, logPath, error, driverFailed);
}

}  // namespace youbi::e2e
