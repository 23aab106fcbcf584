/*
 * Tallies heap requests of the current thread by standing in for the global allocation operators
 * and, on glibc, for the C functions too. Each counted path calls noteAllocation, which does
 * nothing until a ScopedAllocationCounter arms the thread, and then goes to the real heap. The
 * counter object has no data of its own: it resets, arms and reads three thread-local variables.
 * In sanitizer builds none of the replacements exist, and a hook feeds the same variables.
 */
#include "AllocationCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

// Sanitizers bring their own allocator; replacing malloc under them would mix two heaps, and
// ThreadSanitizer's runtime defines operator new itself. Their allocator reports every allocation
// to hooks instead (below).
#if defined(__has_feature)
    #if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
        #define JOVRA_SANITIZED_ALLOCATOR 1
    #endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // GCC announces its sanitizers through these macros. Where both checks apply, the second
    // definition is identical to the first, which the preprocessor allows.
    #define JOVRA_SANITIZED_ALLOCATOR 1
#endif

#if defined(__GLIBC__) && ! defined(JOVRA_SANITIZED_ALLOCATOR)
    // __GLIBC__ comes from the library's own headers, so this test has to stay below the includes.
    #define JOVRA_COUNT_C_ALLOCATIONS 1
// glibc's own entry points, so the replacements below can forward to the real heap.
extern "C" void* __libc_malloc (std::size_t);
extern "C" void* __libc_calloc (std::size_t, std::size_t);
extern "C" void* __libc_realloc (void*, std::size_t);
extern "C" void __libc_free (void*);
#else
    #define JOVRA_COUNT_C_ALLOCATIONS 0
#endif

namespace
{
// Initial-exec TLS of the executable: reading it never allocates, even from inside malloc.
#if defined(__GNUC__)
    #define JOVRA_INITIAL_EXEC __attribute__ ((tls_model ("initial-exec")))
#else
    #define JOVRA_INITIAL_EXEC
#endif
// Per thread, so allocations on other threads during a measurement are not counted.
thread_local bool armed JOVRA_INITIAL_EXEC = false;
thread_local std::size_t allocations JOVRA_INITIAL_EXEC = 0;
thread_local std::size_t firstAllocationSize JOVRA_INITIAL_EXEC = 0;

inline void noteAllocation (std::size_t size) noexcept
{
    if (! armed)
        return;
    // The old value is tested, so only the first request stores its size: requests of 64 and then
    // 16 bytes leave a count of 2 and a first size of 64.
    if (allocations++ == 0)
        firstAllocationSize = size;
}
} // namespace

#if ! defined(JOVRA_SANITIZED_ALLOCATOR)
namespace
{
// Bypasses the malloc replacement below; going through it would count each operator new twice,
// once in allocateOrNull and once in malloc.
inline void* rawAllocate (std::size_t size) noexcept
{
#if JOVRA_COUNT_C_ALLOCATIONS
    return __libc_malloc (size);
#else
    return std::malloc (size);
#endif
}

inline void rawFree (void* p) noexcept
{
#if JOVRA_COUNT_C_ALLOCATIONS
    __libc_free (p);
#else
    std::free (p);
#endif
}

void* allocateOrNull (std::size_t size) noexcept
{
    // Noted once, ahead of the loop, so retries after a new-handler call add nothing, and a
    // request that fails still counts.
    noteAllocation (size);
    for (;;)
    {
        // operator new must give a non-null pointer even for size 0, while malloc (0) may return
        // null, which would look like exhaustion here.
        if (auto* p = rawAllocate (size == 0 ? 1 : size))
            return p;
        // Fetched again on each round, because a handler may install another one or remove itself;
        // with none left, the request fails.
        const auto handler = std::get_new_handler();
        if (handler == nullptr)
            return nullptr;
        handler();
    }
}

void* allocateAlignedOrNull (std::size_t size, std::align_val_t alignment) noexcept
{
    noteAllocation (size);
    // posix_memalign requires a multiple of the pointer size: with 8-byte pointers an alignment of
    // 4 is raised to 8, and 64 stays 64.
    const auto align = std::max (static_cast<std::size_t> (alignment), sizeof (void*));
    for (;;)
    {
        // posix_memalign's blocks come from the same heap, so rawFree releases them.
        void* p = nullptr;
        if (posix_memalign (&p, align, size == 0 ? 1 : size) == 0)
            return p;
        const auto handler = std::get_new_handler();
        if (handler == nullptr)
            return nullptr;
        handler();
    }
}

void* allocateOrThrow (std::size_t size)
{
    if (auto* p = allocateOrNull (size))
        return p;
    throw std::bad_alloc();
}

void* allocateAlignedOrThrow (std::size_t size, std::align_val_t alignment)
{
    if (auto* p = allocateAlignedOrNull (size, alignment))
        return p;
    throw std::bad_alloc();
}
} // namespace
#endif

namespace test_support
{
bool countsCAllocations() noexcept
{
#if defined(JOVRA_SANITIZED_ALLOCATOR)
    return true;
#else
    return JOVRA_COUNT_C_ALLOCATIONS != 0;
#endif
}

ScopedAllocationCounter::ScopedAllocationCounter() noexcept
{
    // Armed last, so counting starts from zero. A second counter on the same thread would wipe the
    // first one's tally here and disarm it on destruction.
    allocations = 0;
    firstAllocationSize = 0;
    armed = true;
}

ScopedAllocationCounter::~ScopedAllocationCounter() { armed = false; }

// Reads the calling thread's variable, so ask on the thread that made the counter.
std::size_t ScopedAllocationCounter::count() const noexcept { return allocations; }

std::size_t ScopedAllocationCounter::firstSize() const noexcept { return firstAllocationSize; }
} // namespace test_support

#if JOVRA_COUNT_C_ALLOCATIONS
extern "C"
{
void* malloc (std::size_t size) noexcept
{
    noteAllocation (size);
    return __libc_malloc (size);
}

void* calloc (std::size_t count, std::size_t size) noexcept
{
    // One call is one allocation, noted with its total size: 4 elements of 16 bytes give 64.
    noteAllocation (count * size);
    return __libc_calloc (count, size);
}

void* realloc (void* p, std::size_t size) noexcept
{
    // Every call counts, even one that shrinks the block or leaves it in place, and the size noted
    // is the new total, not the growth.
    noteAllocation (size);
    return __libc_realloc (p, size);
}

void free (void* p) noexcept { __libc_free (p); }
}
#endif

#if defined(JOVRA_SANITIZED_ALLOCATOR)
    #include <sanitizer/allocator_interface.h>
namespace
{
// The allocator has already done its work when it reports here, so there is nothing to forward.
void noteSanitizerAllocation (const volatile void*, std::size_t size) { noteAllocation (size); }
void ignoreRelease (const volatile void*) {}

// Installed during static initialisation, before any thread starts, as the interface asks.
[[maybe_unused]] const int sanitizerHooks = __sanitizer_install_malloc_and_free_hooks (noteSanitizerAllocation, ignoreRelease);
} // namespace
#else
// The whole family is replaced together, so that whichever form of new made a block, each form of
// delete returns it to the same heap.
void* operator new (std::size_t size) { return allocateOrThrow (size); }
void* operator new[] (std::size_t size) { return allocateOrThrow (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull (size); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull (size); }
void* operator new (std::size_t size, std::align_val_t a) { return allocateAlignedOrThrow (size, a); }
void* operator new[] (std::size_t size, std::align_val_t a) { return allocateAlignedOrThrow (size, a); }
void* operator new (std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return allocateAlignedOrNull (size, a);
}
void* operator new[] (std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return allocateAlignedOrNull (size, a);
}

void operator delete (void* p) noexcept { rawFree (p); }
void operator delete[] (void* p) noexcept { rawFree (p); }
void operator delete (void* p, const std::nothrow_t&) noexcept { rawFree (p); }
void operator delete[] (void* p, const std::nothrow_t&) noexcept { rawFree (p); }
// Sized and aligned forms ignore the extra arguments, since the heap needs only the pointer to
// release a block.
void operator delete (void* p, std::size_t) noexcept { rawFree (p); }
void operator delete[] (void* p, std::size_t) noexcept { rawFree (p); }
void operator delete (void* p, std::align_val_t) noexcept { rawFree (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { rawFree (p); }
void operator delete (void* p, std::align_val_t, const std::nothrow_t&) noexcept { rawFree (p); }
void operator delete[] (void* p, std::align_val_t, const std::nothrow_t&) noexcept { rawFree (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { rawFree (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { rawFree (p); }
#endif
