#include "benchmarks/support/HeapCounter.h"

namespace {
thread_local std::size_t allocations = 0;
}

std::size_t HeapAllocations() { return allocations; }

extern "C" {

#ifdef __SANITIZE_ADDRESS__

// The sanitizer has its own heap, and reports each block here.
void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++allocations; }

#else

// These take the place of the C library's entry points, and pass the work on to it.
void* LibcMalloc(std::size_t size) asm("__libc_malloc");
void* LibcCalloc(std::size_t count, std::size_t size) asm("__libc_calloc");
void* LibcRealloc(void* block, std::size_t size) asm("__libc_realloc");
void* LibcMemalign(std::size_t alignment, std::size_t size) asm("__libc_memalign");

void* malloc(std::size_t size) noexcept { return ++allocations, LibcMalloc(size); }
void* calloc(std::size_t count, std::size_t size) noexcept { return ++allocations, LibcCalloc(count, size); }
void* realloc(void* block, std::size_t size) noexcept { return ++allocations, LibcRealloc(block, size); }
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return ++allocations, LibcMemalign(alignment, size);
}

#endif
}
