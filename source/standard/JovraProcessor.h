#pragma once

#include "StandardParameters.h"
#include "dsp/StandardSignalPath.h"
#include "core/EditionProcessor.h"

namespace jovra
{

/** The standard edition's processor: a filter pair with sixteen types, analog models and an
    envelope follower. Its parameters are those of standardParameterTable, laid out by
    createParameterLayout(). */
class JovraProcessor final : public EditionProcessor<StandardControls, numStandardParameters, standardParameterTable>
{
public:
    JovraProcessor();
    ~JovraProcessor() override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;

    juce::AudioProcessorEditor* createEditor() override;

    /** Read-only view of the signal-path state, for tests. */
    const StandardSignalPath& signalPathForTesting() const noexcept { return signalPath; }

private:
    void processStereo (float* left, float* right, int numSamples, const StandardControls& block) noexcept override;

    StandardSignalPath signalPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JovraProcessor)
};

} // namespace jovra
