#pragma once

#include "HostedPlugin.h"
#include "ProcessorDriver.h"

#include <algorithm>
#include <cmath>
#include <complex>

// Rendering through a hosted bundle: parameters set by the names a host shows, test tones, and
// the level of a tone in the output.
namespace host
{

using test_support::StereoSignal;

/** A host-side parameter value: the parameter's name and a normalised value. */
struct HostSetting
{
    const char* name;
    float normalised;
};
using HostSettings = std::vector<HostSetting>;

/** The normalised value of a choice index. */
inline float choice (int index, int count) { return (float) index / (float) (count - 1); }

inline void setNamed (juce::AudioPluginInstance& instance, const HostSettings& settings)
{
    for (const auto& s : settings)
    {
        if (auto* p = parameterNamed (instance, s.name))
            p->setValue (s.normalised);
        else
            ADD_FAILURE() << "no parameter named " << s.name;
    }
}

/** The built editions among the given names. */
inline std::vector<Edition> editionsAmong (std::initializer_list<juce::String> names)
{
    std::vector<Edition> found;
    for (const auto& e : builtEditions())
        if (std::find (names.begin(), names.end(), juce::String (e.name)) != names.end())
            found.push_back (e);
    return found;
}

inline StereoSignal sine (double frequency, double amplitude, double sampleRate, size_t length)
{
    StereoSignal s (length);
    for (size_t i = 0; i < length; ++i)
        s.left[i] = s.right[i]
            = (float) (amplitude * std::sin (2.0 * juce::MathConstants<double>::pi * frequency * (double) i / sampleRate));
    return s;
}

/** Amplitude of one frequency in x[from..], through a Hann window (harmonics and leakage from
    the window's edges stay out of the figure). */
inline double toneAmplitude (const std::vector<float>& x, size_t from, double frequency, double sampleRate)
{
    const auto n = x.size() - from;
    const auto twoPi = 2.0 * juce::MathConstants<double>::pi;
    std::complex<double> sum;
    double windowSum = 0;
    for (size_t i = 0; i < n; ++i)
    {
        const auto w = 0.5 - 0.5 * std::cos (twoPi * (double) i / (double) (n - 1));
        sum += w * (double) x[from + i] * std::polar (1.0, -twoPi * frequency * (double) (from + i) / sampleRate);
        windowSum += w;
    }
    return 2.0 * std::abs (sum) / windowSum;
}

} // namespace host
