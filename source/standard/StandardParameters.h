#pragma once

#include "StandardControls.h"
#include "eq/EqSlotBank.h"

namespace jovra
{

/** The standard parameter identifiers, the one spelling every other part uses. */
namespace ids
{
    inline constexpr const char* filterTypeA = "filterTypeA";
    inline constexpr const char* filterAEnabled = "filterAEnabled";
    inline constexpr const char* filterTypeB = "filterTypeB";
    inline constexpr const char* filterBEnabled = "filterBEnabled";
    inline constexpr const char* morphEnabled = "morphEnabled";
    inline constexpr const char* morph = "morph";
    inline constexpr const char* envMode = "envMode";
    inline constexpr const char* envAmount = "envAmount";
    inline constexpr const char* envAttack = "envAttack";
    inline constexpr const char* envRelease = "envRelease";
    inline constexpr const char* envSensitivity = "envSensitivity";
    inline constexpr const char* envShape = "envShape";
    inline constexpr const char* lfoTarget = "lfoTarget";
    inline constexpr const char* bypass = "bypass";
    inline constexpr const char* mix = "mix";
    inline constexpr const char* frequency = "frequency";
    inline constexpr const char* output = "output";
    inline constexpr const char* input = "input";
    inline constexpr const char* resonance = "resonance";
    inline constexpr const char* eqQA = "eqQA";
    inline constexpr const char* eqQB = "eqQB";
    inline constexpr const char* jOutputStage = "jOutputStage";
    inline constexpr const char* lfoSpeed = "lfoSpeed";
    inline constexpr const char* lfoDepth = "lfoDepth";
    inline constexpr const char* lfoSync = "lfoSync";
    inline constexpr const char* freqSmooth = "freqSmooth";
    inline constexpr const char* morphSmooth2 = "morphSmooth2";
    inline constexpr const char* morphSmooth3 = "morphSmooth3";
} // namespace ids

/** The twenty-eight parameters in the host's order, each with the control field it fills. Floats
    are plain 0..1 controls (envAmount is bipolar) whose audible curves live in the signal path.
    The version hints are per parameter: the filter types and morph modes came later. */
extern const ParameterTable<StandardControls, numStandardParameters> standardParameterTable;

/** Number of standard filter types: four digital, eight EQ-morph bank slots, four analog models. */
inline constexpr int numFilterTypes = 16;

/** The sixteen filter-type choice names; indices 4 to 11 are the bank slots' display names. */
juce::StringArray makeFilterTypeChoices (const EqSlotBank& bank = getEqSlotBank());

/** The envelope follower's detection modes: "Peak", "RMS", "Punch", "AR". */
juce::StringArray makeEnvModeChoices();

/** The LFO targets: "Cutoff", "Morph", "Both". */
juce::StringArray makeLfoTargetChoices();

/** LCD names of a filter-type index. Indices that name no fixed type read as bank slot 0
    (index 16 reads as the lowpass). */
juce::String getFilterTypeLcdName (int type, const EqSlotBank& bank = getEqSlotBank());
juce::String getFilterTypeShortName (int type);

/** LCD short name of an envelope mode; unknown modes read as the peak mode. */
juce::String getEnvModeShortName (int mode);

} // namespace jovra
