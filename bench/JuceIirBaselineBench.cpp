#include "StereoBlockBench.h"

#include <juce_dsp/juce_dsp.h>

#include <array>

// The reference a developer would take off the shelf: juce::dsp::IIR::Filter<double>, four
// lowpass sections in series per channel, sample by sample between the host's float blocks. It
// has no ramps, drive, output chain or dither, so it marks the bare cost of four biquads.
namespace
{
using namespace jovra::bench;

void JuceIirFourStagesStereo (benchmark::State& state)
{
    using Filter = juce::dsp::IIR::Filter<double>;
    const auto coefficients = juce::dsp::IIR::Coefficients<double>::makeLowPass (sampleRate, 2500.0, 0.7071);

    std::array<Filter, 4> left, right;
    for (auto* channel : { &left, &right })
        for (auto& filter : *channel)
        {
            filter.coefficients = coefficients;
            filter.reset();
        }

    const auto noise = makeNoiseBlock();
    juce::AudioBuffer<float> block (2, blockSize);
    std::int64_t stereoSamples = 0;

    for (auto _ : state)
    {
        const juce::ScopedNoDenormals noDenormals;
        restore (block, noise);
        auto* const samplesL = block.getWritePointer (0);
        auto* const samplesR = block.getWritePointer (1);

        for (int i = 0; i < blockSize; ++i)
        {
            double l = samplesL[i], r = samplesR[i];
            for (size_t k = 0; k < left.size(); ++k)
            {
                l = left[k].processSample (l);
                r = right[k].processSample (r);
            }
            samplesL[i] = static_cast<float> (l);
            samplesR[i] = static_cast<float> (r);
        }

        benchmark::ClobberMemory();
        stereoSamples += blockSize;
    }

    reportStereoSamples (state, stereoSamples, nullptr);
}
} // namespace

BENCHMARK (JuceIirFourStagesStereo);
