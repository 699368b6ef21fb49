/*
 * Replaces the global allocation operators to count each `operator new` call per thread, so that
 * the difference between two readings gives the allocations in between.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

} // namespace

std::size_t benchmarks::AllocationCount() {
    return allocations;
}

// The array and non-throwing forms call these.

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
