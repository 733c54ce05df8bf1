/*
 * Counts heap allocations per thread, through the address sanitizer's malloc hook or else a
 * replaced operator new.
 */
#include "support/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t s_count = 0;
}

std::size_t AllocationCount() {
    return s_count;
}

#if __has_feature(address_sanitizer)

extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++s_count;
}

#else

void* operator new(std::size_t size) {
    ++s_count;
    // For a size of zero malloc may return null, which would pass for exhausted memory.
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

#endif
