// A private folder in /tmp for one test's sockets (buses, the Wayland display): short, as
// socket paths must be, mode 0700 as XDG_RUNTIME_DIR must be, removed with its contents.
#pragma once

#include <string>

namespace youbi::e2e {

class RuntimeFolder {
  public:
    RuntimeFolder();
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

    // Empty when the folder could not be made.
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace youbi::e2e
