#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace jovra
{

/** The standard editor's stepping buttons: each click moves a choice parameter to its next
    choice, wrapping from the last to the first, with setValueNotifyingHost and no gesture.
    A missing parameter changes nothing. */

/** `lfoTarget`: Cutoff, Morph, Both, Cutoff ... */
void stepLfoTarget (juce::AudioProcessorValueTreeState& state);

/** `envMode`: Peak, RMS, Punch, AR, Peak ... */
void stepEnvMode (juce::AudioProcessorValueTreeState& state);

} // namespace jovra
