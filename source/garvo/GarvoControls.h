#pragma once

#include "core/ControlValues.h"
#include "core/ParameterTable.h"

namespace jovra
{

/** The raw values of the twenty-eight parameters as one block sees them. Each is read once per
    block, so a host automating a value mid-block cannot make the block disagree with itself. A
    record starts with every field at its parameter's default (from the parameter table), which is
    also what a non-finite raw value reads as. */
struct GarvoControls
{
    GarvoControls() noexcept;

    float filterTypeA {}, filterTypeB {};
    float filterAEnabled {}, filterBEnabled {};
    float polesA {}, polesB {};
    float routingMode {};
    float morphEnabled {}, morph {};
    float morphLfoSpeed {}, morphLfoDepth {}, morphLfoSync {};
    float bypass {};
    float mix {}, frequency {}, output {}, input {};
    float jOutputStage {};
    float lfoASpeed {}, lfoADepth {}, lfoASync {};
    float lfoBSpeed {}, lfoBDepth {}, lfoBSync {};
    float lfoLink {};
    float freqSmooth {}, morphSmooth2 {}, morphSmooth3 {};
};

inline constexpr size_t numGarvoParameters = 28;

/** A filter-type choice index: truncated toward zero, held to 0..11 (anything unordered is 0). */
int filterTypeIndex (float raw) noexcept;

} // namespace jovra
