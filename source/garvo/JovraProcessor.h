#pragma once

#include "GarvoParameters.h"
#include "dsp/GarvoSignalPath.h"
#include "core/EditionProcessor.h"

namespace jovra
{

/** The Garvo edition's processor: two filters with routing, morph and three LFOs. Its
    parameters are those of garvoParameterTable, laid out by createParameterLayout(). */
class JovraProcessor final : public EditionProcessor<GarvoControls, numGarvoParameters, garvoParameterTable>
{
public:
    JovraProcessor();
    ~JovraProcessor() override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;

    juce::AudioProcessorEditor* createEditor() override;

    /** Read-only view of the signal-path state, for tests. */
    const GarvoSignalPath& signalPathForTesting() const noexcept { return signalPath; }

private:
    void processStereo (float* left, float* right, int numSamples, const GarvoControls& block) noexcept override;

    GarvoSignalPath signalPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JovraProcessor)
};

} // namespace jovra
