// Windows has no file size signal: a write beyond a limit only fails.
#include "platform/files/file_size_signal.h"

namespace youbi {

void IgnoreFileSizeSignal() {}

}  // namespace youbi
