/*
 * Stands in for the C library's allocation functions and keeps a running count of the calls. Each
 * allocating function adds one to a shared atomic counter and then passes its arguments to a glibc
 * internal entry point, so the memory still comes from glibc's heap. AllocationCount reads that
 * counter, and callers subtract two readings to get a figure for a stretch of code. With
 * YOUBI_BENCH_NO_ALLOCATION_COUNT defined, nothing is replaced and the count stays 0.
 */
#include "allocation_counter.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

#ifndef YOUBI_BENCH_NO_ALLOCATION_COUNT

// glibc's own entry points, which stay reachable when a program brings its own malloc.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}

namespace {

// Initialised at compile time, so allocations made before main by other static constructors are
// counted too.
std::atomic<std::uint64_t> allocations{0};

void Count() {
    // Relaxed order is enough: only the total matters, and no other data is published through it.
    allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

std::uint64_t youbi::bench::AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

extern "C" {

void* malloc(std::size_t size) noexcept {
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) noexcept {
    Count();
    return __libc_realloc(pointer, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept {
    Count();
    void* pointer = __libc_memalign(alignment, size);
    if (pointer == nullptr) {
        return ENOMEM;
    }
    *result = pointer;
    return 0;
}

void free(void* pointer) noexcept {
    __libc_free(pointer);
}

}  // extern "C"

#else

// The sanitizers bring their own allocator; counting is left to them.
std::uint64_t youbi::bench::AllocationCount() {
    return 0;
}

#endif
