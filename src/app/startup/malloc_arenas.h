// The C library's heap for a program whose threads allocate little.
#pragma once

namespace youbi {

// Lets every thread allocate from the one heap of the main thread. Called before any thread
// starts. glibc otherwise gives each thread that allocates its own arena, which keeps its
// free space to itself: the font configuration read on the helper thread left about 0.3 MB
// in an arena of its own beside the main heap. The threads here allocate little and seldom at
// the same time, so sharing the heap costs no measurable time. Elsewhere nothing happens.
void UseOneHeapForAllThreads();

}  // namespace youbi
