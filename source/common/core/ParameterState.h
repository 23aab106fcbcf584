#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace jovra
{

/** Writes the parameter tree, tagged with the program version and this edition's descriptor
    texts, as XML inside JUCE's binary state blob. Replaces what destData held. */
void saveParameterState (juce::AudioProcessor& processor,
                         juce::AudioProcessorValueTreeState& parameters,
                         juce::MemoryBlock& destData);

/** Restores the parameter tree from a blob written by any edition. Anything that is not a
    well-formed blob with a "Parameters" root is ignored silently and changes nothing. */
void loadParameterState (juce::AudioProcessor& processor,
                         juce::AudioProcessorValueTreeState& parameters,
                         const void* data,
                         int sizeInBytes);

} // namespace jovra
