// The full path of the running program, as the operating system reports it.
#pragma once

#include <string>

namespace youbi {

// Linux: the target of /proc/self/exe, the file system's own bytes, which need not be UTF-8
// (QCoreApplication::applicationFilePath() comes back empty for such a path). Windows: the
// module's path in UTF-8. Empty when the system does not tell.
std::string RunningExecutablePath();

}  // namespace youbi
