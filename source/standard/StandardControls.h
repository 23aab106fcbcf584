#pragma once

#include "core/ControlValues.h"
#include "core/ParameterTable.h"

namespace jovra
{

/** The raw values of the twenty-eight parameters as one block sees them. A record starts with
    every field at its parameter's default (from the parameter table), which is also what a
    non-finite raw value reads as. */
struct StandardControls
{
    StandardControls() noexcept;

    float filterTypeA {};
    float filterAEnabled {};
    float filterTypeB {};
    float filterBEnabled {};
    float morphEnabled {};
    float morph {};
    float envMode {};
    float envAmount {};
    float envAttack {};
    float envRelease {};
    float envSensitivity {};
    float envShape {};
    float lfoTarget {};
    float bypass {};
    float mix {};
    float frequency {};
    float output {};
    float resonance {};
    float eqQA {};
    float eqQB {};
    float input {};
    float jOutputStage {};
    float lfoSpeed {};
    float lfoDepth {};
    float lfoSync {};
    float freqSmooth {};
    float morphSmooth2 {};
    float morphSmooth3 {};
};

inline constexpr size_t numStandardParameters = 28;

} // namespace jovra
