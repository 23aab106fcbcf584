#pragma once

#include "core/RawParameterReader.h"

namespace jovra
{

/** The raw values of the eight parameters as one block sees them. */
struct VeskControls
{
    float filterType = 0.0f;
    float bypass = 0.0f;
    float freqSmooth = 0.0f;
    float mix = 0.0f;
    float input = 0.0f;
    float frequency = 0.0f;
    float output = 0.0f;
    float poles = 0.0f;
};

/** Reads the eight controls in the order a block takes them: filterType, bypass, freqSmooth,
    mix, input, frequency, output, poles. */
class VeskControlReader final : public RawParameterReader<VeskControls, 8>
{
public:
    explicit VeskControlReader (juce::AudioProcessorValueTreeState& parameters);
};

} // namespace jovra
