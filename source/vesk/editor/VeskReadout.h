#pragma once

#include "VeskControls.h"

#include <juce_core/juce_core.h>

#include <array>

namespace jovra
{

/** The Vesk LCD's four lines for one set of controls: the name, the edition with its filter type
    and smoothing, frequency and input, poles and mix (percentages truncated, the first of each
    pair padded to three places). */
std::array<juce::String, 4> composeVeskLcdLines (const VeskControls& controls);

} // namespace jovra
