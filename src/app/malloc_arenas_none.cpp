#include "app/malloc_arenas.h"

namespace youbi {

void UseOneHeapForAllThreads() {}

}  // namespace youbi
