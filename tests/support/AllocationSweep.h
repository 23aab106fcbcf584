#pragma once

#include "AllocationCounter.h"
#include "ProcessorDriver.h"

#include <optional>
#include <ostream>
#include <string>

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

/** The two-filter editions' sweep: one pass per filter-type pair, A taking every type in turn and
    B the types in another order (5 is coprime with 12 and 16, so B meets every type as well).
    move(random) changes the controls before each block. */
struct AllocatingPair
{
    int typeA, typeB;
    AllocatingBlock block;
};

inline std::ostream& operator<< (std::ostream& os, const AllocatingPair& p)
{
    return os << "types " << p.typeA << "/" << p.typeB << ": " << p.block;
}

template <typename Move>
std::optional<AllocatingPair> sweepFilterTypePairs (juce::AudioProcessor& processor, int typeCount, Move&& move)
{
    AllocationSweep sweep (processor);
    for (int typeA = 0; typeA < typeCount; ++typeA)
    {
        const auto typeB = (typeA * 5 + 7) % typeCount;
        applySettings (processor, { { "filterTypeA", (float) typeA }, { "filterTypeB", (float) typeB } });
        if (const auto found = sweep.run (move))
            return AllocatingPair { typeA, typeB, *found };
    }
    return std::nullopt;
}

/** The two-filter editions' matrix: every topology with every modulation preset, with and
    without frequency smoothing, each on a fresh processor at 44.1, 48 or 96 kHz in turn, with a
    host tempo on every other one and the output-stage switch on every third. own(processor,
    combination) applies the edition's own settings and returns their description; the sweep
    then runs over every filter-type pair with move(processor, random, movesMorph) between
    blocks. */
template <typename Processor, typename Own, typename Move>
void checkTwoFilterAllocations (const std::vector<Topology>& topologies, const std::vector<Preset>& modulations,
                                int typeCount, Own&& own, Move&& move)
{
    FixedTempoPlayHead tempo (137.0);
    const double sampleRates[] { 44100.0, 48000.0, 96000.0 };
    int combination = 0;
    for (const auto& topology : topologies)
        for (const auto& modulation : modulations)
            for (const bool freqSmooth : { false, true })
            {
                const bool withTempo = combination % 2 == 0;
                Processor processor;
                processor.setPlayHead (withTempo ? &tempo : nullptr);
                applySettings (processor, topology.settings);
                applySettings (processor, modulation.settings);
                applySettings (processor, { { "freqSmooth", freqSmooth ? 1.0f : 0.0f },
                                            { "jOutputStage", combination % 3 == 0 ? 1.0f : 0.0f } });
                const std::string ownSettings = own (processor, combination);
                prepare (processor, sampleRates[combination % 3], largestSweepBlock);

                const auto found = sweepFilterTypePairs (processor, typeCount, [&] (juce::Random& r) {
                    move (processor, r, topology.movesMorph);
                });
                if (found)
                    ADD_FAILURE() << topology.name << ", " << modulation.name << (freqSmooth ? ", freq smooth" : "")
                                  << ownSettings << (withTempo ? ", host tempo" : ", no play head") << ", " << *found;
                ++combination;
            }
}

} // namespace test_support
