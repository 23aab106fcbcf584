#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>

namespace jovra
{

/** The signal paths rely on exactly two channels in and out; anything else, a disabled bus
    included, is refused. */
inline bool isStereoInStereoOut (const juce::AudioProcessor::BusesLayout& layouts)
{
    return layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo()
        && layouts.getMainInputChannelSet() == juce::AudioChannelSet::stereo();
}

/** Hands the host's block to a signal path as its two channels, processed in place: surplus
    output channels are cleared first, and a buffer without two channels (which the layout check
    should prevent) hands over null pointers and no samples, so the path passes it as it is.
    process is called once as process (float* left, float* right, int numSamples). */
template <typename ProcessStereo>
void processStereoInPlace (const juce::AudioProcessor& processor, juce::AudioBuffer<float>& buffer,
                           ProcessStereo&& process)
{
    const auto numChannels = buffer.getNumChannels();
    const auto numSamples = buffer.getNumSamples();
    const auto outputs = std::min (processor.getTotalNumOutputChannels(), numChannels);
    for (auto ch = processor.getTotalNumInputChannels(); ch < outputs; ++ch)
        buffer.clear (ch, 0, numSamples);

    if (numChannels < 2)
        process (nullptr, nullptr, 0);
    else
        process (buffer.getWritePointer (0), buffer.getWritePointer (1), numSamples);
}

} // namespace jovra
