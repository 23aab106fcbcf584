// Faults on purpose inside a function of known name. scripts/test-sanitizers runs it before the
// tests and requires that the report names that function and its source line: without a
// symbolizer, sanitizer reports show bare addresses and every later finding is unreadable.
#include <limits>
#include <memory>
#include <thread>

#if defined(__has_feature)
 #if __has_feature(address_sanitizer)
  #define JOVRA_PROBE_ADDRESS 1
 #elif __has_feature(thread_sanitizer)
  #define JOVRA_PROBE_THREAD 1
 #endif
#endif

namespace
{
int shared = 0;
}

// index is 4 when run without arguments; it comes from the command line so that nothing is
// folded away at compile time.
__attribute__ ((noinline)) int jovraSanitizerProbeFault (int index)
{
#if defined(JOVRA_PROBE_ADDRESS)
    const auto values = std::make_unique<int[]> (4);
    return values[(size_t) index]; // one past the end
#elif defined(JOVRA_PROBE_THREAD)
    std::thread other ([index] { shared += index; }); // races with the write below
    shared += index;
    other.join();
    return shared;
#else
    return std::numeric_limits<int>::max() - 2 + index; // signed overflow
#endif
}

int main (int argc, char**)
{
    return jovraSanitizerProbeFault (argc + 3);
}
