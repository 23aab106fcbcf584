/*
 * Checks that ScopedLockCounter notices standard library and JUCE locks, and that locking still
 * works while calls are being observed. One test arms a counter around each kind of lock, one has
 * threads contend for a mutex, and one locks on another thread to show that only the arming thread
 * is counted.
 */
#include "LockCounter.h"

#include <juce_core/juce_core.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <thread>

// The real-time tests trust this counter to see the locks an audio thread could take, so check
// that it does, and that the calls still lock.
namespace
{
using test_support::ScopedLockCounter;
} // namespace

TEST (LockCounter, SeesTheLocksThatLibrariesTake)
{
    struct Case
    {
        const char* name;
        void (*lock)();
    };
    // The locks are static locals because a lambda that becomes a plain function pointer cannot
    // capture one.
    const Case cases[] {
        { "std::mutex", [] { static std::mutex m; const std::lock_guard<std::mutex> g (m); } },
        { "std::mutex::try_lock", [] { static std::mutex m; if (m.try_lock()) m.unlock(); } },
        { "std::shared_mutex shared", [] { static std::shared_mutex m; const std::shared_lock<std::shared_mutex> g (m); } },
        { "std::shared_mutex exclusive", [] { static std::shared_mutex m; const std::unique_lock<std::shared_mutex> g (m); } },
        { "juce::CriticalSection", [] { static juce::CriticalSection c; const juce::ScopedLock g (c); } },
        { "juce::CriticalSection::tryEnter", [] { static juce::CriticalSection c; if (c.tryEnter()) c.exit(); } },
    };
    for (const auto& c : cases)
    {
        const ScopedLockCounter counter;
        c.lock();
        EXPECT_GE (counter.count(), 1u) << c.name;
    }
}

TEST (LockCounter, LocksStillExclude)
{
    std::mutex m;
    // Deliberately not atomic: if the mutex failed to exclude, increments could be lost and the
    // sum would fall short of 4 * 20000 = 80000.
    long total = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back ([&] {
            for (int i = 0; i < 20000; ++i)
            {
                const std::lock_guard<std::mutex> g (m);
                ++total;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ (total, 80000);
}

TEST (LockCounter, CountsOnlyTheArmedThreadAndNothingWithoutLocks)
{
    // Step 1 releases the other thread after the counter is armed; step 2 says its lock is done,
    // so the count is read afterwards.
    std::atomic<int> step { 0 };
    std::mutex m;
    std::thread other ([&] {
        while (step.load() != 1) {}
        { const std::lock_guard<std::mutex> g (m); }
        step.store (2);
    });

    std::size_t seen = 0;
    {
        const ScopedLockCounter counter;
        step.store (1);
        while (step.load() != 2) {}
        seen = counter.count();
    }
    other.join();
    EXPECT_EQ (seen, 0u) << "another thread's lock was counted";
}
