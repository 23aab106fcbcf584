#pragma once

#include "core/ControlValues.h"
#include "core/ParameterTable.h"

namespace jovra
{

/** The raw values of the eight parameters as one block sees them, in the order a block reads
    them. A record starts with every field at its parameter's default (from the parameter table),
    which is also what a non-finite raw value reads as. */
struct VeskControls
{
    VeskControls() noexcept;

    float filterType {};
    float bypass {};
    float freqSmooth {};
    float mix {};
    float input {};
    float frequency {};
    float output {};
    float poles {};
};

inline constexpr size_t numVeskParameters = 8;

} // namespace jovra
