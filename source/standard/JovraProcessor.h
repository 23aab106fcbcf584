#pragma once

#include "StandardParameters.h"
#include "dsp/StandardSignalPath.h"
#include "core/EditionProcessor.h"

namespace jovra
{

/** The standard edition's processor: a filter pair with sixteen types, analog models and an envelope follower. */
class JovraProcessor final : public EditionProcessor<StandardControls, numStandardParameters>
{
public:
    JovraProcessor();
    ~JovraProcessor() override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;

    juce::AudioProcessorEditor* createEditor() override;

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    /** Read-only view of the signal-path state, for tests. */
    const StandardSignalPath& signalPathForTesting() const noexcept { return signalPath; }

private:
    void processStereo (float* left, float* right, int numSamples, const StandardControls& block) noexcept override;

    StandardSignalPath signalPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JovraProcessor)
};

} // namespace jovra
