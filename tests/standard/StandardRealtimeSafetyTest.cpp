#include "AllocationSweep.h"
#include "EditionFixture.h"
#include "StandardArrangements.h"

#include <gtest/gtest.h>

// processBlock must never allocate once audio runs: not in any routing or morph arrangement, with
// any LFO target, envelope mode or smoothing setting, for any of the sixteen filter types or any
// block size, nor in the blocks where a moved control makes a filter measure its loudness again.
namespace
{
using namespace test_support;

constexpr int filterTypeCount = 16;
constexpr int envelopeModeCount = 4;

// Moves every continuous control between blocks: far enough that the loudness probe runs again.
void moveControls (juce::AudioProcessor& p, juce::Random& r, bool morphing)
{
    applySettings (p, { { "frequency", r.nextFloat() },
                        { "resonance", r.nextFloat() },
                        { "eqQA", r.nextFloat() },
                        { "eqQB", r.nextFloat() },
                        { "input", r.nextFloat() },
                        { "output", r.nextFloat() },
                        { "mix", r.nextFloat() },
                        { "lfoSpeed", r.nextFloat() },
                        { "envAttack", r.nextFloat() },
                        { "envRelease", r.nextFloat() },
                        { "envSensitivity", r.nextFloat() },
                        { "envShape", r.nextFloat() },
                        { "morph", morphing ? 0.05f + 0.95f * r.nextFloat() : 0.0f } });
}
} // namespace

TEST (StandardRealtimeSafety, ProcessBlockNeverAllocates)
{
    // The envelope modes take turns across the combinations.
    const auto envelopeMode = [] (juce::AudioProcessor& p, int combination)
    {
        const int mode = combination % envelopeModeCount;
        applySettings (p, { { "envMode", (float) mode } });
        return ", envelope mode " + std::to_string (mode);
    };
    checkTwoFilterAllocations<edition_fixture::Processor> (arrangements::topologies, arrangements::modulations, filterTypeCount, envelopeMode,
                                                           moveControls);
}
