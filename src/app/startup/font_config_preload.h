// The font configuration, read on a helper thread while the main thread starts the
// application. The first window with text needs it, and reading it (dozens of XML files and
// the font caches) takes longer than anything else before the first paint; the main thread
// meanwhile talks to the display server and mostly waits for its answers.
#pragma once

#include <thread>

namespace youbi {

class FontConfigPreload {
  public:
    // Starts reading. Where the platform has nothing to read ahead, or no thread can be
    // started, nothing happens and the toolkit reads the configuration itself as usual.
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Waits until the configuration is read. Called before the first window is built, so
    // that the toolkit finds it ready and everything after runs on the one thread again.
    void Wait();

  private:
    std::thread reader_;
};

}  // namespace youbi
