/*
 * Defines the four pthread lock functions in the executable itself, so that calls bound to those
 * names arrive here, are counted if the calling thread is armed, and then go on to the real
 * implementation. ScopedLockCounter only switches and reads two thread-local variables, which
 * means a counter must be created, read and destroyed on the thread it measures.
 */
#include "LockCounter.h"

#include <atomic>
#include <dlfcn.h>
#include <pthread.h>

namespace
{
// Initial-exec TLS of the executable: reading it takes no lock and allocates nothing.
thread_local bool armed __attribute__ ((tls_model ("initial-exec"))) = false;
thread_local std::size_t acquisitions __attribute__ ((tls_model ("initial-exec"))) = 0;

// Runs before the call is forwarded, so it counts attempts: a trylock that finds the mutex busy
// adds one too.
inline void noteLock() noexcept
{
    if (armed)
        ++acquisitions;
}

// The function the replacement forwards to: a sanitizer's interceptor when its runtime has one
// (the runtime's own definition of the plain name is what ours displaces), else the C library's.
template <typename Function>
Function forwardTarget (std::atomic<Function>& resolved, Function interceptor, const char* name) noexcept
{
    // The weak declarations below have a null address when no sanitizer runtime defines them,
    // which selects the dlsym route.
    if (interceptor != nullptr)
        return interceptor;

    auto function = resolved.load (std::memory_order_acquire);
    if (function == nullptr)
    {
        // RTLD_NEXT searches the objects after this one; calling the plain name instead would
        // re-enter the replacement without end. Threads racing here look up the same name, so a
        // repeated store changes nothing.
        function = reinterpret_cast<Function> (dlsym (RTLD_NEXT, name));
        resolved.store (function, std::memory_order_release);
    }
    return function;
}

using MutexFunction = int (*) (pthread_mutex_t*);
using RwLockFunction = int (*) (pthread_rwlock_t*);
} // namespace

namespace test_support
{
ScopedLockCounter::ScopedLockCounter() noexcept
{
    // The total is per thread, not per object: a second counter on the same thread would zero the
    // first one's count and disarm it on destruction.
    acquisitions = 0;
    armed = true;
}

ScopedLockCounter::~ScopedLockCounter() { armed = false; }

std::size_t ScopedLockCounter::count() const noexcept { return acquisitions; }
} // namespace test_support

extern "C"
{
int __interceptor_pthread_mutex_lock (pthread_mutex_t*) __attribute__ ((weak));
int __interceptor_pthread_mutex_trylock (pthread_mutex_t*) __attribute__ ((weak));
int __interceptor_pthread_rwlock_rdlock (pthread_rwlock_t*) __attribute__ ((weak));
int __interceptor_pthread_rwlock_wrlock (pthread_rwlock_t*) __attribute__ ((weak));

int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
{
    noteLock();
    // Each replacement keeps its own cached target. The constant initialiser needs no run-time
    // guard, which could itself take a lock inside this function.
    static std::atomic<MutexFunction> resolved { nullptr };
    return forwardTarget<MutexFunction> (resolved, __interceptor_pthread_mutex_lock, "pthread_mutex_lock") (mutex);
}

int pthread_mutex_trylock (pthread_mutex_t* mutex) noexcept
{
    noteLock();
    static std::atomic<MutexFunction> resolved { nullptr };
    return forwardTarget<MutexFunction> (resolved, __interceptor_pthread_mutex_trylock, "pthread_mutex_trylock") (mutex);
}

int pthread_rwlock_rdlock (pthread_rwlock_t* lock) noexcept
{
    noteLock();
    static std::atomic<RwLockFunction> resolved { nullptr };
    return forwardTarget<RwLockFunction> (resolved, __interceptor_pthread_rwlock_rdlock, "pthread_rwlock_rdlock") (lock);
}

int pthread_rwlock_wrlock (pthread_rwlock_t* lock) noexcept
{
    noteLock();
    static std::atomic<RwLockFunction> resolved { nullptr };
    return forwardTarget<RwLockFunction> (resolved, __interceptor_pthread_rwlock_wrlock, "pthread_rwlock_wrlock") (lock);
}
}
