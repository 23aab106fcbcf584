#pragma once

#include "VeskParameters.h"
#include "dsp/VeskSignalPath.h"
#include "core/EditionProcessor.h"

namespace jovra
{

/** The Vesk edition's processor: one compact filter with pole cascade, drive and saturation. Its
    parameters are those of veskParameterTable, laid out by createParameterLayout(). */
class JovraVeskProcessor final : public EditionProcessor<VeskControls, numVeskParameters, veskParameterTable>
{
public:
    JovraVeskProcessor();
    ~JovraVeskProcessor() override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;

    juce::AudioProcessorEditor* createEditor() override;

    /** Read-only view of the signal-path state, for tests. */
    const VeskSignalPath& signalPathForTesting() const noexcept { return signalPath; }

private:
    void processStereo (float* left, float* right, int numSamples, const VeskControls& block) noexcept override;

    VeskSignalPath signalPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JovraVeskProcessor)
};

} // namespace jovra
