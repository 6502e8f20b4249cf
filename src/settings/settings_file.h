// The settings file: read from the INI text, written whole through the atomic writer under
// the lock, so that a failed write leaves the old file exactly as it was and two windows that
// write at once each keep their own last change. No toolkit.
#pragma once

#include <chrono>
#include <string>

#include "settings/setting_values.h"

namespace youbi {

struct SettingsWrite {
    enum class Outcome {
        Written,
        Busy,    // another window holds the lock: nothing written, try again soon
        Failed,  // `reason` says why; the file is as it was
    };
    Outcome outcome = Outcome::Written;
    std::string reason;  // "<path>: <the system's reason>"
};

class SettingsFile {
  public:
    // An empty path stands for no configuration folder: nothing is read, every write fails.
    // The path is the file system's own bytes on POSIX and UTF-8 on Windows.
    explicit SettingsFile(std::string path);

    const std::string& Path() const { return path_; }

    // The values the file holds, each missing or bad one from `defaults`. A file that cannot
    // be read at all gives the defaults. Reading never writes or creates anything, and never
    // waits on something that is not a file.
    SettingValues Read(const SettingValues& defaults = {}) const;

    // Writes the values named in `changed` over what the file holds at this moment (another
    // window may have written it since), the others as the file has them, or from `values`
    // where it has none. Creates the folder when needed. Waits at most `lockWait` for another
    // window's write to end.
    SettingsWrite Write(const SettingValues& values, SettingSet changed,
                        std::chrono::milliseconds lockWait) const;

  private:
    std::string path_;
};

}  // namespace youbi
