// One read from a file descriptor, retried when a signal interrupts it.
#pragma once

#include <cstddef>

namespace youbi {

// The number of bytes read, 0 at the end, or -1 with errno set.
long ReadBytes(int fd, char* into, std::size_t size);

}  // namespace youbi
