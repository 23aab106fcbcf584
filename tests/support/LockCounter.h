#pragma once

#include <cstddef>

// Counts the mutex and read-write lock acquisitions (pthread_mutex_lock, pthread_mutex_trylock,
// pthread_rwlock_rdlock, pthread_rwlock_wrlock) made by the calling thread while a counter is armed.
// LockCounter.cpp replaces those four functions once per test executable and forwards to the C
// library, or to a sanitizer's interceptor where one is linked in. std::mutex, juce::CriticalSection,
// juce::ReadWriteLock's inner lock and condition-variable waits all pass through them; spin locks
// made of atomics (juce::SpinLock) do not.
namespace test_support
{

/** Arms the calling thread's lock counter for its lifetime; counters do not nest. */
class ScopedLockCounter
{
public:
    ScopedLockCounter() noexcept;
    ~ScopedLockCounter();

    ScopedLockCounter (const ScopedLockCounter&) = delete;
    ScopedLockCounter& operator= (const ScopedLockCounter&) = delete;

    /** Lock acquisitions since construction. */
    std::size_t count() const noexcept;
};

} // namespace test_support
