#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace jovra
{

/** The signal paths rely on exactly two channels in and out; anything else, a disabled bus
    included, is refused. */
inline bool isStereoInStereoOut (const juce::AudioProcessor::BusesLayout& layouts)
{
    return layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo()
        && layouts.getMainInputChannelSet() == juce::AudioChannelSet::stereo();
}

} // namespace jovra
