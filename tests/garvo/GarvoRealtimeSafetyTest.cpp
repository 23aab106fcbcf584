#include "AllocationSweep.h"
#include "EditionFixture.h"

#include <gtest/gtest.h>

// processBlock must never allocate once audio runs: not in any routing or morph mode, with any LFO
// or smoothing setting, for any filter type or block size, nor while parameters move.
namespace
{
using namespace test_support;

struct Variant
{
    const char* name;
    Settings settings;
};

struct Topology
{
    const char* name;
    Settings settings;
    bool movesMorph; // morph amount above 0: the single morphed cascade
};

const std::vector<Topology> topologies {
    { "A alone", { { "filterAEnabled", 1 }, { "filterBEnabled", 0 }, { "morphEnabled", 0 } }, false },
    { "B alone", { { "filterAEnabled", 0 }, { "filterBEnabled", 1 }, { "morphEnabled", 0 } }, false },
    { "both off", { { "filterAEnabled", 0 }, { "filterBEnabled", 0 }, { "morphEnabled", 0 } }, false },
    { "serial", { { "filterAEnabled", 1 }, { "filterBEnabled", 1 }, { "routingMode", 0 }, { "morphEnabled", 0 } }, false },
    { "parallel", { { "filterAEnabled", 1 }, { "filterBEnabled", 1 }, { "routingMode", 1 }, { "morphEnabled", 0 } }, false },
    { "morph on at 0", { { "morphEnabled", 1 }, { "routingMode", 1 }, { "morphSmooth2", 0 }, { "morphSmooth3", 0 } }, false },
    { "linear morph", { { "morphEnabled", 1 }, { "morphSmooth2", 0 }, { "morphSmooth3", 0 } }, true },
    { "cutoff and Q morph", { { "morphEnabled", 1 }, { "morphSmooth2", 1 }, { "morphSmooth3", 0 } }, true },
    { "pole morph", { { "morphEnabled", 1 }, { "morphSmooth2", 0 }, { "morphSmooth3", 1 } }, true },
};

const std::vector<Variant> lfoSetups {
    { "LFOs still", { { "lfoADepth", 0 }, { "lfoBDepth", 0 }, { "morphLfoDepth", 0 }, { "lfoLink", 0 } } },
    { "free LFOs",
      { { "lfoADepth", 0.7f }, { "lfoBDepth", 0.4f }, { "morphLfoDepth", 0.5f }, { "lfoASync", 0 }, { "lfoBSync", 0 },
        { "morphLfoSync", 0 }, { "lfoLink", 0 } } },
    { "synced LFOs",
      { { "lfoADepth", 0.7f }, { "lfoBDepth", 0.4f }, { "morphLfoDepth", 0.5f }, { "lfoASync", 1 }, { "lfoBSync", 1 },
        { "morphLfoSync", 1 }, { "lfoLink", 0 } } },
    { "linked free A",
      { { "lfoADepth", 0.8f }, { "lfoBDepth", 0 }, { "morphLfoDepth", 0.9f }, { "lfoASync", 0 }, { "lfoBSync", 1 },
        { "morphLfoSync", 1 }, { "lfoLink", 1 } } },
    { "linked synced A",
      { { "lfoADepth", 0.3f }, { "lfoBDepth", 1 }, { "morphLfoDepth", 0.2f }, { "lfoASync", 1 }, { "lfoBSync", 0 },
        { "morphLfoSync", 0 }, { "lfoLink", 1 } } },
    { "synced A, free B",
      { { "lfoADepth", 1 }, { "lfoBDepth", 1 }, { "morphLfoDepth", 0 }, { "lfoASync", 1 }, { "lfoBSync", 0 },
        { "lfoLink", 0 } } },
};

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
    FixedTempoPlayHead tempo (137.0);
    const double sampleRates[] { 44100.0, 48000.0, 96000.0 };
    int combination = 0;
    for (const auto& topology : topologies)
        for (const auto& lfo : lfoSetups)
            for (const bool freqSmooth : { false, true })
            {
                const auto name = std::string (topology.name) + ", " + lfo.name + (freqSmooth ? ", freq smooth" : "");
                const bool withTempo = combination % 2 == 0;

                edition_fixture::Processor processor;
                processor.setPlayHead (withTempo ? &tempo : nullptr);
                applySettings (processor, topology.settings);
                applySettings (processor, lfo.settings);
                applySettings (processor, { { "freqSmooth", freqSmooth ? 1.0f : 0.0f },
                                    { "jOutputStage", combination % 3 == 0 ? 1.0f : 0.0f } });
                prepare (processor, sampleRates[combination % 3], largestSweepBlock);

                AllocationSweep sweep (processor);
                for (int type = 0; type < filterTypeCount; ++type)
                {
                    const auto typeB = (type * 5 + 7) % filterTypeCount;
                    applySettings (processor, { { "filterTypeA", (float) type }, { "filterTypeB", (float) typeB } });
                    const auto found = sweep.run ([&] (juce::Random& r) { moveControls (processor, r, topology.movesMorph); });
                    if (found)
                    {
                        ADD_FAILURE() << name << (withTempo ? ", host tempo" : ", no play head") << ", types "
                                      << type << "/" << typeB << ": " << *found;
                        break;
                    }
                }
                ++combination;
            }
}
