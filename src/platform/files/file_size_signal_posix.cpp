/*
 * Ignores SIGXFSZ for the whole process, whichever thread makes the call.
 */
#include <signal.h>

#include "platform/files/file_size_signal.h"

namespace youbi {

void IgnoreFileSizeSignal() {
    ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace youbi
