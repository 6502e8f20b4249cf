// An X server of the test's own (Xvfb) on a display number the server picks itself, so that
// tests running side by side never meet.
#pragma once

#include <string>

#include "child_process.h"

namespace youbi::e2e {

// 1024 × 768 at 96 pixels per inch unless a test asks for another screen.
struct ScreenShape {
    int width = 1024;
    int height = 768;
    int dotsPerInch = 96;
};

class VirtualDisplay {
  public:
    // A screen of 24 bits, a black root, no TCP.
    bool Start(const std::string& logPath, const ScreenShape& shape = {});
    void Stop() { server_.Stop(); }

    // ":N", valid after a successful start().
    const std::string& Name() const { return name_; }
    const std::string& Error() const { return error_; }

  private:
    ChildProcess server_;
    std::string name_;
    std::string error_;
};

}  // namespace youbi::e2e
