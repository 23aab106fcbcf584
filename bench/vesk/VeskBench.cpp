#include "StereoBlockBench.h"

#include "JovraVeskProcessor.h"

namespace
{
using namespace jovra::bench;

void VeskDefaults (benchmark::State& state)
{
    benchmarkProcessBlock<jovra::JovraVeskProcessor> (state, {}, "floor 200x real time");
}

// Each sample also evaluates the cutoff power, a tangent and the biquad design.
void VeskFreqSmooth (benchmark::State& state)
{
    benchmarkProcessBlock<jovra::JovraVeskProcessor> (state, { { "freqSmooth", 1.0f } }, nullptr);
}
} // namespace

BENCHMARK (VeskDefaults);
BENCHMARK (VeskFreqSmooth);
