#include "AllocationSweep.h"
#include "EditionFixture.h"
#include "GarvoArrangements.h"

#include <gtest/gtest.h>

// processBlock must never allocate once audio runs: not in any routing or morph mode, with any LFO
// or smoothing setting, for any filter type or block size, nor while parameters move.
namespace
{
using namespace test_support;

constexpr int filterTypeCount = 12;

// Moves every continuous control between blocks; the morph amount only where morphing is meant.
void moveControls (juce::AudioProcessor& p, juce::Random& r, bool morphing)
{
    applySettings (p, { { "frequency", r.nextFloat() },
                { "polesA", r.nextFloat() },
                { "polesB", r.nextFloat() },
                { "input", r.nextFloat() },
                { "output", r.nextFloat() },
                { "mix", r.nextFloat() },
                { "lfoASpeed", r.nextFloat() },
                { "lfoBSpeed", r.nextFloat() },
                { "morphLfoSpeed", r.nextFloat() },
                { "morph", morphing ? 0.05f + 0.95f * r.nextFloat() : 0.0f } });
}
} // namespace

TEST (GarvoRealtimeSafety, ProcessBlockNeverAllocates)
{
    checkTwoFilterAllocations<edition_fixture::Processor> (
        arrangements::topologies, arrangements::lfoSetups, filterTypeCount, [] (juce::AudioProcessor&, int) { return std::string(); }, moveControls);
}
