#pragma once

#include "VeskControls.h"

namespace jovra
{

/** The Vesk parameter identifiers, the one spelling every other part uses. */
namespace ids
{
    inline constexpr const char* filterType = "filterType";
    inline constexpr const char* frequency = "frequency";
    inline constexpr const char* poles = "poles";
    inline constexpr const char* input = "input";
    inline constexpr const char* output = "output";
    inline constexpr const char* mix = "mix";
    inline constexpr const char* bypass = "bypass";
    inline constexpr const char* freqSmooth = "freqSmooth";
} // namespace ids

/** The eight parameters in the host's order, each with the control field it fills. Every Vesk
    parameter carries version hint 1; floats are plain 0..1 controls whose audible curves live in
    the signal path. */
extern const ParameterTable<VeskControls, numVeskParameters> veskParameterTable;

/** The four filter-type choice names: "Lowpass", "Highpass", "Bandpass", "Notch". */
juce::StringArray makeFilterTypeChoices();

/** Number of Vesk filter types (choice indices 0 to 3). */
inline constexpr int numFilterTypes = 4;

} // namespace jovra
