#pragma once

#include "AllocationCounter.h"
#include "LockCounter.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <cstddef>

namespace test_support
{

/** What one processBlock call did on the calling thread that the audio thread must never do. */
struct RealtimeViolations
{
    std::size_t allocations = 0;
    std::size_t locks = 0;

    bool any() const noexcept { return allocations != 0 || locks != 0; }
};

/** Runs processBlock with the calling thread's allocation and lock counters armed. */
inline RealtimeViolations processBlockCounted (juce::AudioProcessor& processor, juce::AudioBuffer<float>& block,
                                               juce::MidiBuffer& midi)
{
    const ScopedAllocationCounter allocations;
    const ScopedLockCounter locks;
    processor.processBlock (block, midi);
    return { allocations.count(), locks.count() };
}

} // namespace test_support
