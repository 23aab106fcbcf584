#pragma once

#include "core/RawParameterReader.h"

namespace jovra
{

/** The raw values of the twenty-eight parameters as one block sees them. A field starts at its
    parameter's default, which is what a non-finite raw value reads as. */
struct StandardControls
{
    float filterTypeA = 0.0f;
    float filterAEnabled = 1.0f;
    float filterTypeB = 2.0f;
    float filterBEnabled = 0.0f;
    float morphEnabled = 0.0f;
    float morph = 0.0f;
    float envMode = 0.0f;
    float envAmount = 0.0f;
    float envAttack = 0.2f;
    float envRelease = 0.35f;
    float envSensitivity = 0.55f;
    float envShape = 0.5f;
    float lfoTarget = 0.0f;
    float bypass = 0.0f;
    float mix = 1.0f;
    float frequency = 0.5f;
    float output = 1.0f;
    float resonance = 0.5f;
    float eqQA = 0.5f;
    float eqQB = 0.5f;
    float input = 0.5f;
    float jOutputStage = 0.0f;
    float lfoSpeed = 0.25f;
    float lfoDepth = 0.0f;
    float lfoSync = 0.0f;
    float freqSmooth = 0.0f;
    float morphSmooth2 = 0.0f;
    float morphSmooth3 = 0.0f;
};

/** Reads the twenty-eight controls in the order a block takes them (the order of the fields). */
class StandardControlReader final : public RawParameterReader<StandardControls, 28>
{
public:
    explicit StandardControlReader (juce::AudioProcessorValueTreeState& parameters);
};

/** A switch is on above 0.5. */
inline bool isOn (float raw) noexcept { return raw > 0.5f; }

/** A choice index: the raw value truncated toward zero, held to first..last. */
int choiceIndex (float raw, int first, int last) noexcept;

} // namespace jovra
