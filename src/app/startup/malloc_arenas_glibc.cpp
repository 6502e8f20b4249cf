#include <malloc.h>

#include "app/startup/malloc_arenas.h"

namespace youbi {

void UseOneHeapForAllThreads() {
    // A failure leaves the default, which only costs memory.
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace youbi
