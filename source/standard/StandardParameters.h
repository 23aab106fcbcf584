#pragma once

#include "eq/EqSlotBank.h"

namespace jovra
{

/** Number of standard filter types: four digital, eight EQ-morph bank slots, four analog models. */
inline constexpr int numFilterTypes = 16;

/** The sixteen filter-type choice names; indices 4 to 11 are the bank slots' display names. */
juce::StringArray makeFilterTypeChoices (const EqSlotBank& bank = getEqSlotBank());

/** The envelope follower's detection modes: "Peak", "RMS", "Punch", "AR". */
juce::StringArray makeEnvModeChoices();

/** LCD names of a filter-type index. Indices that name no fixed type read as bank slot 0
    (index 16 reads as the lowpass). */
juce::String getFilterTypeLcdName (int type, const EqSlotBank& bank = getEqSlotBank());
juce::String getFilterTypeShortName (int type);

/** LCD short name of an envelope mode; unknown modes read as the peak mode. */
juce::String getEnvModeShortName (int mode);

} // namespace jovra
