#pragma once

#include <benchmark/benchmark.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdint>
#include <vector>

// What every benchmark here measures: stereo blocks of 512 samples at 48 kHz, as a host hands
// them over, reported as nanoseconds per stereo sample and as a real-time factor (seconds of audio
// per second of CPU time).
namespace jovra::bench
{

inline constexpr double sampleRate = 48000.0;
inline constexpr int blockSize = 512;

/** Uniform noise at half scale: a full-band signal that keeps every stage busy and never falls
    silent. The same noise is fed to every block, restored before each so output never feeds back. */
inline juce::AudioBuffer<float> makeNoiseBlock()
{
    juce::AudioBuffer<float> block (2, blockSize);
    juce::Random random (0x5eed);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < blockSize; ++i)
            block.setSample (ch, i, random.nextFloat() - 0.5f);
    return block;
}

inline void restore (juce::AudioBuffer<float>& block, const juce::AudioBuffer<float>& noise)
{
    for (int ch = 0; ch < 2; ++ch)
        block.copyFrom (ch, 0, noise, ch, 0, blockSize);
}

inline void reportStereoSamples (benchmark::State& state, std::int64_t stereoSamples, const char* floor)
{
    const auto samples = static_cast<double> (stereoSamples);
    state.SetItemsProcessed (stereoSamples);
    // kIsRate divides by the CPU time, so inverted this is CPU seconds per stereo sample (shown
    // in ns), and the audio's duration over the CPU time is the real-time factor.
    state.counters["time_per_stereo_sample"] =
        benchmark::Counter (samples, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["realtime_factor"] = benchmark::Counter (samples / sampleRate, benchmark::Counter::kIsRate);
    if (floor != nullptr)
        state.SetLabel (floor);
}

/** A parameter value in the parameter's own range: a choice index, 0 or 1 for a switch, 0..1 for a float. */
struct Setting
{
    const char* id;
    float value;
};

/** Sets the values as a host would; returns the identifier that the processor lacks, if any. */
inline const char* applySettings (juce::AudioProcessor& processor, const std::vector<Setting>& settings)
{
    for (const auto& s : settings)
    {
        juce::RangedAudioParameter* found = nullptr;
        for (auto* parameter : processor.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
                if (ranged->getParameterID() == s.id)
                    found = ranged;

        if (found == nullptr)
            return s.id;

        found->setValueNotifyingHost (found->convertTo0to1 (s.value));
    }
    return nullptr;
}

/** processBlock of an edition's processor, prepared at 48 kHz for 512-sample blocks. */
template <typename Processor>
void benchmarkProcessBlock (benchmark::State& state, const std::vector<Setting>& settings, const char* floor)
{
    Processor processor;
    if (const auto* missing = applySettings (processor, settings))
    {
        state.SkipWithError ((juce::String ("no parameter ") + missing).toRawUTF8());
        return;
    }
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    const auto noise = makeNoiseBlock();
    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;
    std::int64_t stereoSamples = 0;

    for (auto _ : state)
    {
        restore (block, noise);
        processor.processBlock (block, midi);
        benchmark::ClobberMemory();
        stereoSamples += blockSize;
    }

    reportStereoSamples (state, stereoSamples, floor);
}

} // namespace jovra::bench
