#pragma once

#include <cstddef>

// Counts heap allocations (every form of operator new, and malloc, calloc and realloc where the C
// library lets a program replace them) made by the calling thread while a counter is armed. The
// replacements live in AllocationCounter.cpp, once per test executable; unarmed they cost one
// thread-local test per allocation.
namespace test_support
{

/** True when malloc, calloc and realloc are counted too (glibc, or a sanitizer's allocator). */
bool countsCAllocations() noexcept;

/** Arms the calling thread's counter for its lifetime; counters do not nest. */
class ScopedAllocationCounter
{
public:
    ScopedAllocationCounter() noexcept;
    ~ScopedAllocationCounter();

    ScopedAllocationCounter (const ScopedAllocationCounter&) = delete;
    ScopedAllocationCounter& operator= (const ScopedAllocationCounter&) = delete;

    /** Allocations since construction. */
    std::size_t count() const noexcept;

    /** Size in bytes of the first of them (0 if none), a hint at what allocated. */
    std::size_t firstSize() const noexcept;
};

} // namespace test_support
