// A virtual desktop for one test: its own X server, a connection to it, and the helper
// programs (xdotool, xclip) that act on it the way a user would.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "child_process.h"
#include "virtual_display.h"
#include "x_client.h"

namespace youbi::e2e {

class Desktop {
  public:
    // Starts the server; the folder receives its log, screenshots and program logs. A screen
    // of more than 96 pixels per inch also says so in the X resources (Xft.dpi), as desktops
    // do, since that is where the toolkit takes its scale from.
    bool Start(const std::string& artifactFolder, const ScreenShape& shape = {});
    void Stop();

    const std::string& Error() const { return error_; }
    const std::string& DisplayName() const { return display_.Name(); }
    const std::string& ArtifactFolder() const { return folder_; }
    XClient& X() { return x_; }

    // The environment every program on this desktop gets.
    Environment ProgramEnvironment() const;

    // Pointer actions through XTEST, so that they reach the program as real input.
    bool Click(Window window, int x, int y, int button = 1);
    bool PressKey(Window window, const std::string& key);
    // Moves the pointer over the window's (x, y) and leaves it there, as for a hint.
    bool Hover(Window window, int x, int y);
    // Types the text into the focused control, character by character (any script).
    bool Type(const std::string& text);

    // The CLIPBOARD selection as text; its owner must still be running.
    std::string Clipboard();
    // The clipboard once it holds the expected text, or whatever it held at the deadline.
    std::string ClipboardOnceItIs(const std::string& expected, std::chrono::milliseconds timeout =
                                                                   std::chrono::milliseconds(5000));

    // Saves the whole screen and returns the file's path, for failure messages.
    std::string Screenshot(const std::string& name);

    // Retries until the condition holds or the time is up; true when it held.
    static bool WaitFor(const std::function<bool()>& condition,
                        std::chrono::milliseconds timeout = std::chrono::milliseconds(10000),
                        std::chrono::milliseconds interval = std::chrono::milliseconds(25));

  private:
    bool Xdotool(const std::vector<std::string>& arguments);

    VirtualDisplay display_;
    XClient x_;
    std::string folder_;
    std::string error_;
};

}  // namespace youbi::e2e
