#pragma once

#include "JovraVeskProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace jovra::test
{

/** A parameter value in the parameter's own range: a choice index, 0 or 1 for a switch, 0..1 for a float. */
struct VeskSetting
{
    const char* id;
    float value;
};

/** A Vesk processor driven in process. Without prepareToPlay the dither seeds stay at their
    construction value 1, so two rigs given the same audio produce the same bits. */
class VeskRig
{
public:
    explicit VeskRig (std::initializer_list<VeskSetting> settings = {}, double sampleRate = 44100.0)
    {
        processor.setRateAndBufferSizeDetails (sampleRate, 512);
        set (settings);
    }

    void set (std::initializer_list<VeskSetting> settings)
    {
        for (const auto& s : settings)
        {
            auto* parameter = processor.parameters.getParameter (s.id);
            ASSERT_NE (parameter, nullptr) << s.id;
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (s.value));
        }
    }

    /** One block in place. */
    void process (std::vector<float>& left, std::vector<float>& right)
    {
        float* channels[] = { left.data(), right.data() };
        juce::AudioBuffer<float> block (channels, 2, static_cast<int> (left.size()));
        juce::MidiBuffer midi;
        processor.processBlock (block, midi);
    }

    /** A block of n samples of a constant stereo value; returns the output's first samples. */
    std::pair<float, float> processConstant (int n, float left, float right)
    {
        std::vector<float> l (static_cast<size_t> (n), left), r (static_cast<size_t> (n), right);
        process (l, r);
        return { l.empty() ? 0.0f : l[0], r.empty() ? 0.0f : r[0] };
    }

    /** The value as the signal path reads it (snapped to the parameter's 0.001 steps). */
    double raw (const char* id) { return processor.parameters.getRawParameterValue (id)->load(); }

    const VeskSignalPath& state() const { return processor.signalPathForTesting(); }

    JovraVeskProcessor processor;
};

/** Left and right of one signal, processed in blocks of blockSize. */
struct Stereo
{
    std::vector<float> left, right;
};

inline Stereo renderInBlocks (VeskRig& rig, Stereo signal, size_t blockSize)
{
    for (size_t start = 0; start < signal.left.size(); start += blockSize)
    {
        const auto end = std::min (signal.left.size(), start + blockSize);
        std::vector<float> l (signal.left.begin() + (long) start, signal.left.begin() + (long) end);
        std::vector<float> r (signal.right.begin() + (long) start, signal.right.begin() + (long) end);
        rig.process (l, r);
        std::copy (l.begin(), l.end(), signal.left.begin() + (long) start);
        std::copy (r.begin(), r.end(), signal.right.begin() + (long) start);
    }
    return signal;
}

/** A sine of the given amplitude at a normalised frequency, the right channel a quarter period later. */
inline Stereo sine (size_t length, double normalisedFrequency, double amplitude)
{
    Stereo s { std::vector<float> (length), std::vector<float> (length) };
    for (size_t i = 0; i < length; ++i)
    {
        const double phase = 2.0 * 3.141592653589793 * normalisedFrequency * static_cast<double> (i);
        s.left[i] = static_cast<float> (amplitude * std::sin (phase));
        s.right[i] = static_cast<float> (amplitude * std::cos (phase));
    }
    return s;
}

inline bool sameBits (const std::vector<float>& a, const std::vector<float>& b)
{
    // An empty vector's data() may be null, which memcmp must not be given even for no bytes.
    return a.size() == b.size() && (a.empty() || std::memcmp (a.data(), b.data(), a.size() * sizeof (float)) == 0);
}

} // namespace jovra::test
