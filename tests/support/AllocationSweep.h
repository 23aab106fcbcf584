#pragma once

#include "AllocationCounter.h"
#include "ProcessorDriver.h"

#include <optional>
#include <ostream>

// One pass of the real-time tests: a block of every size, noise in, parameters moved between blocks
// (outside the counted region), a bypassed and an empty block, allocations counted in processBlock.
namespace test_support
{

/** Largest first: prepareToPlay is told the first. */
inline constexpr int sweepBlockSizes[] = { 4096, 512, 64, 7, 1 };
inline constexpr int largestSweepBlock = sweepBlockSizes[0];

struct AllocatingBlock
{
    int blockSize;
    std::size_t allocations;
    std::size_t firstSize;
};

inline std::ostream& operator<< (std::ostream& os, const AllocatingBlock& b)
{
    return os << b.allocations << " allocation(s) in a block of " << b.blockSize << " (first " << b.firstSize
              << " bytes)";
}

/** Scratch audio and a noise source for sweeps on one processor. */
class AllocationSweep
{
public:
    explicit AllocationSweep (juce::AudioProcessor& processorToDrive)
        : processor (processorToDrive), scratch (2, largestSweepBlock)
    {
    }

    /** Runs one block of each sweep size, calling vary (random) before each; returns the first block
        that allocated, if any. */
    template <typename Vary>
    std::optional<AllocatingBlock> run (Vary&& vary)
    {
        for (const auto n : sweepBlockSizes)
        {
            vary (random);
            if (auto found = processCounted (n))
                return found;
        }
        applySettings (processor, { { "bypass", 1.0f } });
        auto found = processCounted (64);
        applySettings (processor, { { "bypass", 0.0f } });
        if (! found)
            found = processCounted (0);
        return found;
    }

private:
    std::optional<AllocatingBlock> processCounted (int n)
    {
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < n; ++i)
                scratch.setSample (ch, i, random.nextFloat() * 1.6f - 0.8f);
        juce::AudioBuffer<float> block (scratch.getArrayOfWritePointers(), 2, n);
        std::size_t count = 0, first = 0;
        {
            const ScopedAllocationCounter counter;
            processor.processBlock (block, midi);
            count = counter.count();
            first = counter.firstSize();
        }
        if (count == 0)
            return std::nullopt;
        return AllocatingBlock { n, count, first };
    }

    juce::AudioProcessor& processor;
    juce::AudioBuffer<float> scratch;
    juce::MidiBuffer midi;
    juce::Random random { 0x5eed };
};

} // namespace test_support
