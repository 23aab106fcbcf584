/*
 * Connects the plug-in host to the standard signal path: preparing resets the path at the new
 * sample rate, and each stereo block is processed in place with its controls, rate and play head.
 */
#include "JovraProcessor.h"

#include "editor/JovraEditor.h"

namespace jovra
{

JovraProcessor::JovraProcessor() = default;

JovraProcessor::~JovraProcessor() = default;

void JovraProcessor::prepareToPlay (double sampleRate, int) { signalPath.reset (sampleRate); }

void JovraProcessor::processStereo (float* left, float* right, int numSamples, const StandardControls& block) noexcept
{
    signalPath.process (left, right, numSamples, block, getSampleRate(), getPlayHead());
}

juce::AudioProcessorEditor* JovraProcessor::createEditor() { return new JovraEditor (*this); }

} // namespace jovra

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new jovra::JovraProcessor(); }
