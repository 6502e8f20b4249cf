// Counts heap allocations of the whole process, so that a benchmark can report them per
// call. The counting malloc replaces glibc's for the benchmark binary only.
#pragma once

#include <cstdint>

namespace youbi::bench {

// Allocations (malloc, calloc, realloc, the aligned forms and so every operator new) since
// the process started.
std::uint64_t AllocationCount();

}  // namespace youbi::bench
