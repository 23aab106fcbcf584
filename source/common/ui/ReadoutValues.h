#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>

namespace jovra
{

/** A parameter's current raw value as the editors' read-outs take it. JUCE's float ranges pass a
    NaN from the host straight through to the raw value, so a non-finite value reads as 0: every
    number, name and lamp derived from it then stays defined (an integer conversion of a NaN is not). */
inline float readoutValue (const juce::AudioProcessorValueTreeState& state, const char* parameterId)
{
    const float value = state.getRawParameterValue (parameterId)->load();
    return std::isfinite (value) ? value : 0.0f;
}

/** The single-precision product value x 100, truncated toward zero, as the read-outs have always
    shown it: 0.999 reads 99, never 100. */
inline int readoutPercent (float value) noexcept
{
    return static_cast<int> (value * 100.0f);
}

} // namespace jovra
