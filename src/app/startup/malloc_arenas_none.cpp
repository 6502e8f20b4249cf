/*
 * Leaves the heap as it is where there is no arena setting.
 */
#include "app/startup/malloc_arenas.h"

namespace youbi {

void UseOneHeapForAllThreads() {}

}  // namespace youbi
