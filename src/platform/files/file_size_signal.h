// A write beyond the process's file size limit (ulimit -f, prlimit --fsize) kills the process
// with SIGXFSZ unless the signal is ignored; ignored, the write fails with EFBIG like a full
// disk, and the program says so and removes what it wrote. Both programs call this first.
#pragma once

namespace youbi {

void IgnoreFileSizeSignal();

}  // namespace youbi
