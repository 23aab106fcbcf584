#include "JovraVeskProcessor.h"

#include "editor/JovraVeskEditor.h"

namespace jovra
{

JovraVeskProcessor::JovraVeskProcessor() = default;

JovraVeskProcessor::~JovraVeskProcessor() = default;

// The rate is read in every block instead (getSampleRate), so both arguments go unused.
void JovraVeskProcessor::prepareToPlay (double, int) { signalPath.reset(); }

void JovraVeskProcessor::processStereo (float* left, float* right, int numSamples, const VeskControls& block) noexcept
{
    signalPath.process (left, right, numSamples, block, getSampleRate());
}

juce::AudioProcessorEditor* JovraVeskProcessor::createEditor() { return new JovraVeskEditor (*this); }

} // namespace jovra

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new jovra::JovraVeskProcessor(); }
