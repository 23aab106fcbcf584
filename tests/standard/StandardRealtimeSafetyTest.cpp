#include "AllocationSweep.h"
#include "EditionFixture.h"

#include <gtest/gtest.h>

// processBlock must never allocate once audio runs: not in any routing or morph arrangement, with
// any LFO target, envelope mode or smoothing setting, for any of the sixteen filter types or any
// block size, nor in the blocks where a moved control makes a filter measure its loudness again.
namespace
{
using namespace test_support;

const std::vector<Topology> topologies {
    { "A alone", { { "filterAEnabled", 1 }, { "filterBEnabled", 0 }, { "morphEnabled", 0 } }, false },
    { "B alone", { { "filterAEnabled", 0 }, { "filterBEnabled", 1 }, { "morphEnabled", 0 } }, false },
    { "both off", { { "filterAEnabled", 0 }, { "filterBEnabled", 0 }, { "morphEnabled", 0 } }, false },
    { "serial", { { "filterAEnabled", 1 }, { "filterBEnabled", 1 }, { "morphEnabled", 0 } }, false },
    { "morph on at 0", { { "filterAEnabled", 1 }, { "filterBEnabled", 1 }, { "morphEnabled", 1 } }, false },
    // Crossfade or coefficient morph, whichever the pair of types calls for.
    { "plain morph",
      { { "filterAEnabled", 1 }, { "filterBEnabled", 1 }, { "morphEnabled", 1 }, { "morphSmooth2", 0 },
        { "morphSmooth3", 0 } },
      true },
    { "cutoff and Q morph",
      { { "filterAEnabled", 1 }, { "filterBEnabled", 1 }, { "morphEnabled", 1 }, { "morphSmooth2", 1 },
        { "morphSmooth3", 0 } },
      true },
    { "pole morph",
      { { "filterAEnabled", 1 }, { "filterBEnabled", 1 }, { "morphEnabled", 1 }, { "morphSmooth2", 0 },
        { "morphSmooth3", 1 } },
      true },
};

const std::vector<Preset> modulations {
    { "still", { { "lfoDepth", 0 }, { "envAmount", 0 } } },
    { "free LFO on the cutoff", { { "lfoDepth", 0.7f }, { "lfoTarget", 0 }, { "lfoSync", 0 }, { "envAmount", 0 } } },
    { "synced LFO on the morph", { { "lfoDepth", 0.8f }, { "lfoTarget", 1 }, { "lfoSync", 1 }, { "envAmount", 0 } } },
    { "free LFO on both, envelope up",
      { { "lfoDepth", 1 }, { "lfoTarget", 2 }, { "lfoSync", 0 }, { "envAmount", 0.8f } } },
    { "synced LFO on both, envelope down",
      { { "lfoDepth", 0.4f }, { "lfoTarget", 2 }, { "lfoSync", 1 }, { "envAmount", -0.9f } } },
};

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
    checkTwoFilterAllocations<edition_fixture::Processor> (topologies, modulations, filterTypeCount, envelopeMode,
                                                           moveControls);
}
