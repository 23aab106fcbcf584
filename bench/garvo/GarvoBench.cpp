#include "StereoBlockBench.h"

#include "JovraProcessor.h"

namespace
{
using namespace jovra::bench;

// Filter A alone, lowpass at one stage: the plug-in as it loads.
void GarvoDefaults (benchmark::State& state)
{
    benchmarkProcessBlock<jovra::JovraProcessor> (state, {}, "floor 100x real time");
}

// Everything per sample at once: two EQ-morph filters morphed with the pole-morph blend, all
// three LFOs moving their targets, and the smoothed frequency.
void GarvoHeavy (benchmark::State& state)
{
    benchmarkProcessBlock<jovra::JovraProcessor> (state,
                                                  { { "filterAEnabled", 1.0f },
                                                    { "filterBEnabled", 1.0f },
                                                    { "filterTypeA", 4.0f },
                                                    { "filterTypeB", 7.0f },
                                                    { "lfoADepth", 0.5f },
                                                    { "lfoBDepth", 0.5f },
                                                    { "morphEnabled", 1.0f },
                                                    { "morph", 0.5f },
                                                    { "morphLfoDepth", 0.5f },
                                                    { "freqSmooth", 1.0f },
                                                    { "morphSmooth3", 1.0f } },
                                                  "floor 20x real time");
}

// Both filters in series, each a full four-stage cascade.
void GarvoFourStagesPerFilter (benchmark::State& state)
{
    benchmarkProcessBlock<jovra::JovraProcessor> (
        state, { { "filterAEnabled", 1.0f }, { "filterBEnabled", 1.0f }, { "polesA", 1.0f }, { "polesB", 1.0f } },
        nullptr);
}
} // namespace

BENCHMARK (GarvoDefaults);
BENCHMARK (GarvoHeavy);
BENCHMARK (GarvoFourStagesPerFilter);
