#include "JovraProcessor.h"

#include "editor/JovraEditor.h"

namespace jovra
{

JovraProcessor::JovraProcessor() = default;

JovraProcessor::~JovraProcessor() = default;

// The sample rate is read in every block, so the arguments are not needed here.
void JovraProcessor::prepareToPlay (double, int) { signalPath.reset(); }

void JovraProcessor::processStereo (float* left, float* right, int numSamples, const GarvoControls& block) noexcept
{
    signalPath.process (left, right, numSamples, block, getSampleRate(), getPlayHead());
}

juce::AudioProcessorEditor* JovraProcessor::createEditor() { return new JovraEditor (*this); }

} // namespace jovra

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new jovra::JovraProcessor(); }
