#pragma once

#include <juce_core/juce_core.h>

namespace jovra
{

/** The twelve filter-type choice names shared by filterTypeA and filterTypeB: four digital
    types, then the eight EQ-morph shapes of bank slots 0 to 7. */
juce::StringArray makeFilterTypeChoices();

/** LCD names of a filter-type index; any index outside 0..11 reads as the lowpass. */
const char* getFilterTypeLcdName (int type);
const char* getFilterTypeShortName (int type);

/** Number of Garvo filter types (choice indices 0 to 11). */
inline constexpr int numFilterTypes = 12;

} // namespace jovra
