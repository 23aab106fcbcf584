#pragma once

#include "core/RawParameterReader.h"

namespace jovra
{

/** The raw values of the twenty-eight parameters as one block sees them. Each is read once per
    block, so a host automating a value mid-block cannot make the block disagree with itself. A
    field starts at its parameter's default, which is what a non-finite raw value reads as. */
struct GarvoControls
{
    float filterTypeA = 0.0f, filterTypeB = 2.0f;
    float filterAEnabled = 1.0f, filterBEnabled = 0.0f;
    float polesA = 0.5f, polesB = 0.5f;
    float routingMode = 0.0f;
    float morphEnabled = 0.0f, morph = 0.0f;
    float morphLfoSpeed = 0.25f, morphLfoDepth = 0.0f, morphLfoSync = 0.0f;
    float bypass = 0.0f;
    float mix = 1.0f, frequency = 0.5f, output = 1.0f, input = 0.5f;
    float jOutputStage = 0.0f;
    float lfoASpeed = 0.25f, lfoADepth = 0.0f, lfoASync = 0.0f;
    float lfoBSpeed = 0.25f, lfoBDepth = 0.0f, lfoBSync = 0.0f;
    float lfoLink = 0.0f;
    float freqSmooth = 0.0f, morphSmooth2 = 0.0f, morphSmooth3 = 0.0f;
};

/** Reads the twenty-eight controls in the order a block takes them (the order of the fields). */
class GarvoControlReader final : public RawParameterReader<GarvoControls, 28>
{
public:
    explicit GarvoControlReader (juce::AudioProcessorValueTreeState& parameters);
};

/** A switch is on above 0.5. */
inline bool isOn (float raw) noexcept { return raw > 0.5f; }

/** A filter-type choice index: truncated toward zero, held to 0..11 (anything unordered is 0). */
int filterTypeIndex (float raw) noexcept;

} // namespace jovra
