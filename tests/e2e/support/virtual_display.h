// An X server of the test's own (Xvfb) on a display number the server picks itself, so that
// tests running side by side never meet.
#pragma once

#include <string>

#include "child_process.h"

namespace youbi::e2e {

class VirtualDisplay {
  public:
    // 1024 × 768 at 24 bits and 96 pixels per inch, a black root, no TCP.
    bool start(const std::string& logPath);
    void stop() { m_server.stop(); }

    // ":N", valid after a successful start().
    const std::string& name() const { return m_name; }
    const std::string& error() const { return m_error; }

  private:
    ChildProcess m_server;
    std::string m_name;
    std::string m_error;
};

}  // namespace youbi::e2e
