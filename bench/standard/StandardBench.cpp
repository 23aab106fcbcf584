#include "StereoBlockBench.h"

#include "JovraProcessor.h"
#include "dsp/LoudnessCompensation.h"

namespace
{
using namespace jovra::bench;

// Filter A alone, lowpass at one stage: the plug-in as it loads.
void StandardDefaults (benchmark::State& state)
{
    benchmarkProcessBlock<jovra::JovraProcessor> (state, {}, nullptr);
}

// Everything per sample at once: two EQ-morph filters crossfaded (both slot designs, four analog
// drive halves), the LFO on cutoff and morph, the envelope on the cutoff, and the smoothed
// frequency, so both slots are redesigned every sample.
void StandardHeavy (benchmark::State& state)
{
    benchmarkProcessBlock<jovra::JovraProcessor> (state,
                                                  { { "filterAEnabled", 1.0f },
                                                    { "filterBEnabled", 1.0f },
                                                    { "filterTypeA", 4.0f },
                                                    { "filterTypeB", 9.0f },
                                                    { "morphEnabled", 1.0f },
                                                    { "morph", 0.5f },
                                                    { "lfoDepth", 0.5f },
                                                    { "lfoTarget", 2.0f },
                                                    { "envAmount", 0.5f },
                                                    { "envMode", 1.0f },
                                                    { "envShape", 0.7f },
                                                    { "freqSmooth", 1.0f } },
                                                  nullptr);
}

// Both filters in series: a four-stage digital cascade into a four-stage analog one.
void StandardFourStagesPerFilter (benchmark::State& state)
{
    benchmarkProcessBlock<jovra::JovraProcessor> (
        state, { { "filterBEnabled", 1.0f }, { "filterTypeB", 12.0f }, { "resonance", 1.0f } }, nullptr);
}

// The frequency control moving past the loudness probe's 0.01 threshold between every pair of
// blocks of the given length (a divisor of the noise block's), so every enabled filter measures
// its compensation in each block.
void benchmarkProbeEveryBlock (benchmark::State& state, const std::vector<Setting>& settings, int length)
{
    jovra::JovraProcessor processor;
    if (const auto* missing = applySettings (processor, settings))
    {
        state.SkipWithError ((juce::String ("no parameter ") + missing).toRawUTF8());
        return;
    }
    processor.setRateAndBufferSizeDetails (sampleRate, length);
    processor.prepareToPlay (sampleRate, length);
    auto* frequency = processor.parameters.getParameter ("frequency");

    const auto noise = makeNoiseBlock();
    juce::AudioBuffer<float> block (2, length);
    juce::MidiBuffer midi;
    std::int64_t stereoSamples = 0;
    int offset = 0;
    bool up = false;

    for (auto _ : state)
    {
        up = ! up;
        frequency->setValueNotifyingHost (up ? 0.52f : 0.5f);
        for (int ch = 0; ch < 2; ++ch)
            block.copyFrom (ch, 0, noise, ch, offset, length);
        offset = (offset + length) % blockSize;
        processor.processBlock (block, midi);
        benchmark::ClobberMemory();
        stereoSamples += length;
    }

    reportStereoSamples (state, stereoSamples, nullptr);
}

// The defaults, re-measuring filter A in every block: the probe's share of a 512-sample block.
void StandardProbeEveryBlock (benchmark::State& state)
{
    benchmarkProbeEveryBlock (state, {}, blockSize);
}

// Filters A and B in series on the EQ-morph types 11 and 7 (each probe runs the slot design and
// its drive stages) in 16-sample blocks, both re-measuring in every block: the probe dominates.
void StandardEqProbeSmallBlocks (benchmark::State& state)
{
    benchmarkProbeEveryBlock (state,
                              { { "filterAEnabled", 1.0f },
                                { "filterBEnabled", 1.0f },
                                { "filterTypeA", 11.0f },
                                { "filterTypeB", 7.0f } },
                              16);
}

// One loudness measurement on its own (224 probe samples on two channels), for a digital, an
// EQ-morph (with its drive stages) and an analog type.
void StandardLoudnessProbe (benchmark::State& state)
{
    const auto type = static_cast<int> (state.range (0));
    double x = 0.5;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize (jovra::measureCompensationGain (type, true, x, 1.0, 0.25, sampleRate));
        x = x == 0.5 ? 0.52 : 0.5;
    }
    state.SetLabel (type < 4 ? "digital" : type < 12 ? "EQ morph" : "analog");
}
} // namespace

BENCHMARK (StandardDefaults);
BENCHMARK (StandardHeavy);
BENCHMARK (StandardFourStagesPerFilter);
BENCHMARK (StandardProbeEveryBlock);
BENCHMARK (StandardEqProbeSmallBlocks);
BENCHMARK (StandardLoudnessProbe)->Arg (0)->Arg (4)->Arg (12);
