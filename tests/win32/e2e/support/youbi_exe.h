// One youbi.exe of a test: started on the session's desktop, its main window, and the
// user's actions on it in client coordinates (Wine's X window is the client area).
#pragma once

#include <string>

#include "support/win32_layout.h"
#include "support/wine_session.h"

namespace youbi::e2e {

class WineSession;

class YoubiExe {
  public:
    explicit YoubiExe(WineSession& session) : session_(session) {}
    ~YoubiExe() { program_.Stop(); }

    bool Start(const WineStart& start, const std::string& logName);
    const std::string& Error() const { return error_; }
    Window MainWindow() const { return window_; }
    ChildProcess& Program() { return program_; }
    Win32Layout Layout() const { return layout_; }

    bool Click(const Box& box, int button = 1);
    bool Click(int x, int y, int button = 1);
    // A click in another window of the program, in its client coordinates.
    bool ClickIn(Window window, int x, int y, int button = 1);
    // Keys and typed text go to the window that has the focus after focusing `window` (the
    // main window when none is named); Wine needs no pointer over it.
    bool Key(const std::string& key, Window window = None);
    bool Type(const std::string& text, Window window = None);
    Image Grab() { return session_.Screen().X().Grab(window_); }
    // The n-th page button (0 YEAR/MONTH, 1 DAY, 2 CONFIG).
    bool ShowPage(int page);

    // Waits for a window of this title, none when it does not come.
    Window WaitForWindow(const std::string& title,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10));

  private:
    WineSession& session_;
    ChildProcess program_;
    Window window_ = None;
    Win32Layout layout_;
    std::string error_;
};

}  // namespace youbi::e2e
