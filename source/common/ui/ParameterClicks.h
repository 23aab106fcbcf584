#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace jovra
{

/** What the editors' push buttons do to parameters. Each writes normalised values with
    setValueNotifyingHost and begins no change gesture; an identifier that names no parameter
    (or, for setFilterType, no choice parameter) changes nothing. */

/** Switches a bool parameter: on when its normalised value is below 0.5, else off (so exactly 0.5
    counts as on and switches off). */
void toggleBoolParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);

/** Morph smoothing modes are mutually exclusive from the editor: switching `ownId` on switches
    `otherId` off (own first, then the other); switching `ownId` off leaves `otherId` alone. */
void selectExclusiveSmoothing (juce::AudioProcessorValueTreeState& state, const juce::String& ownId,
                               const juce::String& otherId);

/** Selects choice `index` of a choice parameter: index / (choices - 1) in single precision, the
    divisor raised to 1 for lists of fewer than two choices; an index outside the list is limited to
    it. The filter's enable switch is not touched. */
void setFilterType (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId, int index);

} // namespace jovra
