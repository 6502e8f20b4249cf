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
    // Starts the server; the folder receives its log, screenshots and program logs.
    bool start(const std::string& artifactFolder);
    void stop();

    const std::string& error() const { return m_error; }
    const std::string& displayName() const { return m_display.name(); }
    const std::string& artifactFolder() const { return m_folder; }
    XClient& x() { return m_x; }

    // The environment every program on this desktop gets.
    Environment environment() const;

    // Pointer actions through XTEST, so that they reach the program as real input.
    bool click(Window window, int x, int y, int button = 1);
    bool pressKey(Window window, const std::string& key);

    // The CLIPBOARD selection as text; its owner must still be running.
    std::string clipboard();

    // Saves the whole screen and returns the file's path, for failure messages.
    std::string screenshot(const std::string& name);

    // Retries until the condition holds or the time is up; true when it held.
    static bool waitFor(const std::function<bool()>& condition,
                        std::chrono::milliseconds timeout = std::chrono::milliseconds(10000),
                        std::chrono::milliseconds interval = std::chrono::milliseconds(25));

  private:
    bool xdotool(const std::vector<std::string>& arguments);

    VirtualDisplay m_display;
    XClient m_x;
    std::string m_folder;
    std::string m_error;
};

}  // namespace youbi::e2e
