// youbi.exe under Wine on a desktop of its own: a private X server, a fresh Wine prefix in
// the Japanese locale with the Japanese eras in its registry, one Wine server kept for the
// whole run, and the program started and found by its title. Wine's X11 driver sometimes
// fails to load ("no driver could be loaded": the program runs but no window ever shows);
// a start that meets this is tried once more on a fresh X server and Wine server, and says
// so. A program that really fails still fails.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/desktop.h"

namespace youbi::e2e {

inline const std::string kMainTitle = "曜日確認ツール";

struct WineStart {
    // "2024-05-03 10:00:00" pins the local clock (libfaketime around the program); empty
    // leaves it.
    std::string clock;
    // The screen's resolution as Windows takes it (HKCU\Control Panel\Desktop\LogPixels).
    int dotsPerInch = 96;
    std::chrono::milliseconds timeout = std::chrono::seconds(40);
    // Another Windows program with a window of this title instead of youbi.exe (benchmarks).
    std::string program;
    std::string title;
    // The program's arguments.
    std::vector<std::string> arguments;
};

class WineSession {
  public:
    WineSession() = default;
    WineSession(const WineSession&) = delete;
    WineSession& operator=(const WineSession&) = delete;
    ~WineSession();

    // The X server, the prefix and the Wine server; false with Error() when one cannot start.
    bool Start(const std::string& artifactFolder);
    void Stop();
    const std::string& Error() const { return error_; }

    Desktop& Screen() { return desktop_; }
    const std::string& Prefix() const { return prefix_; }
    // The Unix path of %APPDATA% and of the desktop folder of the prefix's user.
    std::string AppDataFolder() const;
    std::string DesktopFolder() const;
    // A path inside the prefix as Windows sees it ("C:\\users\\...").
    static std::string WindowsPath(const std::string& unixPath);

    // The environment of every Windows program of the session.
    Environment WineEnvironment() const;
    // Runs a Windows program (or a Wine tool such as reg.exe) to its end.
    CommandResult RunWine(const std::vector<std::string>& arguments,
                          std::chrono::milliseconds timeout = std::chrono::seconds(60));

    // The clipboard's Unicode text as Windows programs see it (the probe reads it inside the
    // session); the text once it is `expected`, or what it was at the deadline.
    std::string WindowsClipboard();
    std::string WindowsClipboardOnceItIs(
        const std::string& expected, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    bool SetWindowsClipboard(const std::string& text);
    // The probe's output lines for its arguments; empty when it fails.
    std::vector<std::string> Probe(const std::vector<std::string>& arguments);

    // Starts youbi.exe and waits for its main window's first frame. None, with the reason in
    // `error`, when it does not come.
    Window StartYoubi(ChildProcess& program, const WineStart& start, const std::string& logPath,
                      std::string& error);

    // Waits for the program to end by itself; its exit code, or -1 at the deadline.
    static int WaitForExit(ChildProcess& program, std::chrono::milliseconds timeout);

  private:
    bool StartDesktop();
    bool StartWineServer();
    bool StartDesktopProcess();
    void StopWineServer();
    bool SetDotsPerInch(int dotsPerInch);
    Window StartOnce(ChildProcess& program, const WineStart& start, const std::string& logPath,
                     std::string& error, bool& driverFailed);

    Desktop desktop_;
    ChildProcess desktopProcess_;
    std::string folder_;
    std::string prefix_;
    std::string home_;
    std::string error_;
    int dotsPerInch_ = 96;
    bool started_ = false;
};

// The Wine loader and server found on this machine.
std::string WineProgram();
std::string WineServerProgram();
// youbi.exe as built (YOUBI_WIN32_EXE), and the helpers beside it.
std::string YoubiExePath();
std::string HelperExePath(const std::string& name);

}  // namespace youbi::e2e
