#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <gtest/gtest.h>

#include <vector>

// Drives an edition's processor in process the way a host does: rate and block size first, then
// prepareToPlay, parameters set between blocks, audio handed over in blocks of any size.
namespace test_support
{

/** A parameter value in the parameter's own range: a choice index, 0 or 1 for a switch, 0..1 for a float. */
struct Setting
{
    const char* id;
    float value;
};
using Settings = std::vector<Setting>;

/** A named set of parameter values. */
struct Preset
{
    const char* name;
    Settings settings;
};

/** A filter arrangement of a two-filter edition; movesMorph: the morph amount is meant to move
    above 0. */
struct Topology
{
    const char* name;
    Settings settings;
    bool movesMorph;
};

inline juce::RangedAudioParameter* findParameter (juce::AudioProcessor& processor, const juce::String& id)
{
    for (auto* param : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (param))
            if (ranged->getParameterID() == id)
                return ranged;
    return nullptr;
}

inline void applySettings (juce::AudioProcessor& processor, const Settings& settings)
{
    for (const auto& s : settings)
    {
        auto* param = findParameter (processor, s.id);
        if (param == nullptr)
        {
            ADD_FAILURE() << "no parameter " << s.id;
            continue;
        }
        param->setValueNotifyingHost (param->convertTo0to1 (s.value));
    }
}

inline void prepare (juce::AudioProcessor& processor, double sampleRate, int maximumBlockSize)
{
    processor.setRateAndBufferSizeDetails (sampleRate, maximumBlockSize);
    processor.prepareToPlay (sampleRate, maximumBlockSize);
}

/** A host transport that reports a tempo and nothing else. */
class FixedTempoPlayHead final : public juce::AudioPlayHead
{
public:
    explicit FixedTempoPlayHead (double bpmToReport) : bpm (bpmToReport) {}

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setIsPlaying (true);
        return info;
    }

private:
    double bpm;
};

/** Stereo audio as two channels of floats. */
struct StereoSignal
{
    std::vector<float> left, right;

    explicit StereoSignal (size_t length = 0) : left (length), right (length) {}
    size_t size() const { return left.size(); }
};

/** Runs a signal through the processor in blocks of blockSize (the last one shorter) and returns
    the output; with emptyBlocksBetween, a block of no samples precedes every block. */
inline StereoSignal render (juce::AudioProcessor& processor, const StereoSignal& input, int blockSize,
                            bool emptyBlocksBetween = false)
{
    StereoSignal output = input;
    juce::MidiBuffer midi;
    const auto step = (size_t) std::max (1, blockSize);
    for (size_t start = 0; start < input.size(); start += step)
    {
        const auto n = (int) std::min (step, input.size() - start);
        float* channels[] = { output.left.data() + start, output.right.data() + start };
        if (emptyBlocksBetween)
        {
            juce::AudioBuffer<float> empty (channels, 2, 0);
            processor.processBlock (empty, midi);
        }
        juce::AudioBuffer<float> block (channels, 2, n);
        processor.processBlock (block, midi);
    }
    return output;
}

} // namespace test_support
