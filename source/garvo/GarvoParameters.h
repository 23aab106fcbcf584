#pragma once

#include "GarvoControls.h"

namespace jovra
{

/** The Garvo parameter identifiers, the one spelling every other part uses. */
namespace ids
{
    inline constexpr const char* filterTypeA = "filterTypeA";
    inline constexpr const char* filterAEnabled = "filterAEnabled";
    inline constexpr const char* polesA = "polesA";
    inline constexpr const char* filterTypeB = "filterTypeB";
    inline constexpr const char* filterBEnabled = "filterBEnabled";
    inline constexpr const char* polesB = "polesB";
    inline constexpr const char* routingMode = "routingMode";
    inline constexpr const char* lfoASpeed = "lfoASpeed";
    inline constexpr const char* lfoADepth = "lfoADepth";
    inline constexpr const char* lfoASync = "lfoASync";
    inline constexpr const char* lfoBSpeed = "lfoBSpeed";
    inline constexpr const char* lfoBDepth = "lfoBDepth";
    inline constexpr const char* lfoBSync = "lfoBSync";
    inline constexpr const char* lfoLink = "lfoLink";
    inline constexpr const char* morphEnabled = "morphEnabled";
    inline constexpr const char* morph = "morph";
    inline constexpr const char* morphLfoSpeed = "morphLfoSpeed";
    inline constexpr const char* morphLfoDepth = "morphLfoDepth";
    inline constexpr const char* morphLfoSync = "morphLfoSync";
    inline constexpr const char* frequency = "frequency";
    inline constexpr const char* input = "input";
    inline constexpr const char* output = "output";
    inline constexpr const char* mix = "mix";
    inline constexpr const char* jOutputStage = "jOutputStage";
    inline constexpr const char* bypass = "bypass";
    inline constexpr const char* freqSmooth = "freqSmooth";
    inline constexpr const char* morphSmooth2 = "morphSmooth2";
    inline constexpr const char* morphSmooth3 = "morphSmooth3";
} // namespace ids

/** The twenty-eight parameters in the host's order, each with the control field it fills. Every
    Garvo parameter carries version hint 2; floats are plain 0..1 controls whose audible curves
    live in the signal path. */
extern const ParameterTable<GarvoControls, numGarvoParameters> garvoParameterTable;

/** The twelve filter-type choice names shared by filterTypeA and filterTypeB: four digital
    types, then the eight EQ-morph shapes of bank slots 0 to 7. */
juce::StringArray makeFilterTypeChoices();

/** LCD names of a filter-type index; any index outside 0..11 reads as the lowpass. */
const char* getFilterTypeLcdName (int type);
const char* getFilterTypeShortName (int type);

/** Number of Garvo filter types (choice indices 0 to 11). */
inline constexpr int numFilterTypes = 12;

} // namespace jovra
