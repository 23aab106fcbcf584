#pragma once

#include "StandardControls.h"
#include "StandardSignalPath.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace jovra
{

/** The standard edition's processor: a filter pair with sixteen types, analog models and an envelope follower. */
class JovraProcessor final : public juce::AudioProcessor
{
public:
    JovraProcessor();
    ~JovraProcessor() override;

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;

    using AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    juce::AudioProcessorValueTreeState parameters;

    /** Read-only view of the signal-path state, for tests. */
    const StandardSignalPath& signalPathForTesting() const noexcept { return signalPath; }

private:
    StandardSignalPath signalPath;
    const StandardControlReader controls { parameters };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JovraProcessor)
};

} // namespace jovra
