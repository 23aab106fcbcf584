/*
 * Checks ScopedAllocationCounter by arming one around an allocation and reading its count before
 * the scope ends. Two tables pair a printed name with a captureless lambda, one for the operator
 * new forms and one for the C allocator calls. The last test lets a second thread allocate while
 * this one is armed, to show that the count belongs to the arming thread.
 */
#include "AllocationCounter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <atomic>
#include <cstdint>
#include <memory>
#include <new>
#include <thread>
#include <vector>

// The real-time tests trust this counter to see every allocation, so check that it does.
namespace
{
using test_support::ScopedAllocationCounter;

// Keeps the optimiser from pairing an allocation with its release and removing both.
template <typename T>
void keep (T* p)
{
    // The empty assembly takes the pointer as input and declares memory changed, so the compiler
    // must assume the object is used here.
    asm volatile ("" : : "g"(p) : "memory");
}

// 64 exceeds the usual default alignment of operator new, so allocating this type selects the
// std::align_val_t overloads.
struct alignas (64) Wide
{
    double values[8];
};
} // namespace

TEST (AllocationCounter, SeesEveryFormOfOperatorNew)
{
    struct Case
    {
        const char* name;
        void (*allocate)();
    };
    const Case cases[] {
        { "new", [] { auto* p = new int (1); keep (p); delete p; } },
        { "new[]", [] { auto* p = new int[3]; keep (p); delete[] p; } },
        { "nothrow new", [] { auto* p = new (std::nothrow) int (1); keep (p); delete p; } },
        { "nothrow new[]", [] { auto* p = new (std::nothrow) int[3]; keep (p); delete[] p; } },
        { "aligned new", [] { auto* p = new Wide(); keep (p); delete p; } },
        { "aligned new[]", [] { auto* p = new Wide[2]; keep (p); delete[] p; } },
        { "aligned nothrow new", [] { auto* p = new (std::nothrow) Wide(); keep (p); delete p; } },
        { "vector growth", [] { std::vector<int> v; v.push_back (1); keep (v.data()); } },
        { "make_unique", [] { auto p = std::make_unique<double> (2.0); keep (p.get()); } },
    };
    for (const auto& c : cases)
    {
        const ScopedAllocationCounter counter;
        c.allocate();
        // A lower bound, because a container may allocate more than once for one operation.
        EXPECT_GE (counter.count(), 1u) << c.name;
    }
}

TEST (AllocationCounter, AlignedNewHonoursTheAlignment)
{
    auto* p = new Wide();
    EXPECT_EQ (reinterpret_cast<std::uintptr_t> (p) % alignof (Wide), 0u);
    delete p;
}

TEST (AllocationCounter, SeesTheCLibraryAllocatorWhereItIsReplaced)
{
    if (! test_support::countsCAllocations())
        GTEST_SKIP() << "malloc cannot be replaced in this build";

    struct Case
    {
        const char* name;
        void (*allocate)();
    };
    // Each row asks for 24 bytes, calloc as 3 * 8, so one firstSize check fits them all.
    const Case cases[] {
        { "malloc", [] { auto* p = std::malloc (24); keep (p); std::free (p); } },
        { "calloc", [] { auto* p = std::calloc (3, 8); keep (p); std::free (p); } },
        { "realloc", [] { auto* p = std::realloc (nullptr, 24); keep (p); std::free (p); } },
    };
    for (const auto& c : cases)
    {
        const ScopedAllocationCounter counter;
        c.allocate();
        EXPECT_GE (counter.count(), 1u) << c.name;
        EXPECT_EQ (counter.firstSize(), 24u) << c.name;
    }
}

TEST (AllocationCounter, CountsOnlyTheArmedThread)
{
    // Hands control over and back: 1 lets the other thread allocate once the counter is armed, 2
    // reports that it has finished.
    std::atomic<int> step { 0 };
    std::thread other ([&step] {
        while (step.load() != 1) {}
        auto* p = new int (2);
        keep (p);
        delete p;
        step.store (2);
    });

    std::size_t seen = 0;
    {
        const ScopedAllocationCounter counter;
        step.store (1);
        while (step.load() != 2) {}
        seen = counter.count();
    }
    other.join();
    EXPECT_EQ (seen, 0u) << "another thread's allocation was counted";
}
