#pragma once

#include "core/RawParameterReader.h"

namespace jovra
{

/** The raw values of the eight parameters as one block sees them. A field starts at its
    parameter's default, which is what a non-finite raw value reads as. */
struct VeskControls
{
    float filterType = 0.0f;
    float bypass = 0.0f;
    float freqSmooth = 0.0f;
    float mix = 1.0f;
    float input = 0.5f;
    float frequency = 0.5f;
    float output = 1.0f;
    float poles = 0.5f;
};

/** Reads the eight controls in the order a block takes them: filterType, bypass, freqSmooth,
    mix, input, frequency, output, poles. */
class VeskControlReader final : public RawParameterReader<VeskControls, 8>
{
public:
    explicit VeskControlReader (juce::AudioProcessorValueTreeState& parameters);
};

} // namespace jovra
