#pragma once

#include "GarvoControls.h"

#include <juce_core/juce_core.h>

#include <array>

namespace jovra
{

/** The Garvo LCD's four lines for one set of controls: the title with the filter arrangement and
    the switched-on extras, frequency / poles / input, the two LFOs, and level / mix with bypass,
    link and the morph LFO. */
std::array<juce::String, 4> composeGarvoLcdLines (const GarvoControls& controls);

} // namespace jovra
