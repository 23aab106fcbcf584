#pragma once

#include "ParameterState.h"
#include "RawParameterReader.h"
#include "StereoBuses.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

namespace jovra
{

/** What every edition's processor is apart from its signal path and editor: a stereo effect
    with one input and one output bus, no MIDI, no programs and no tail, whose parameters live in
    a value-tree state ("parameters") and are saved as this family's state blob. The edition's
    parameter table is the one source of both the layout the value-tree state is built from and
    the control reader, so the two cannot disagree. Each block reads the control record once and
    hands the two channels, processed in place, to processStereo.

    Members are built in declaration order, so parameters exist before the control reader and
    before anything an edition declares. */
template <typename Controls, size_t numParameters, const ParameterTable<Controls, numParameters>& table>
class EditionProcessor : public juce::AudioProcessor
{
public:
    EditionProcessor()
        : AudioProcessor (BusesProperties()
                              .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                              .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
          parameters (*this, nullptr, juce::Identifier ("Parameters"), createParameterLayout()),
          controls (parameters, table)
    {
    }

    /** The edition's parameters in its table's order, made by the constructor for the
        value-tree state to own. */
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
    {
        std::vector<std::unique_ptr<juce::RangedAudioParameter>> params;

        for (const auto& row : table)
        {
            const juce::ParameterID id { row.identifier, row.versionHint };

            if (row.kind == ParameterKind::toggle)
                params.push_back (std::make_unique<juce::AudioParameterBool> (id, row.name, row.defaultValue > 0.5f));
            else if (row.kind == ParameterKind::choice)
                params.push_back (std::make_unique<juce::AudioParameterChoice> (id, row.name, row.choices(), (int) row.defaultValue));
            else
                params.push_back (std::make_unique<juce::AudioParameterFloat> (
                    id, row.name, juce::NormalisableRange<float> (row.rangeStart, 1.0f, 0.001f), row.defaultValue));
        }

        return { params.begin(), params.end() };
    }

    const juce::String getName() const override { return JucePlugin_Name; }

    void releaseResources() override {}

    using AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) final
    {
        juce::ScopedNoDenormals noDenormals;
        const auto block = controls.read();
        processStereoInPlace (*this, buffer, [&] (float* left, float* right, int numSamples)
                              { processStereo (left, right, numSamples, block); });
    }

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override { saveParameterState (*this, parameters, destData); }

    void setStateInformation (const void* data, int sizeInBytes) override
    {
        loadParameterState (*this, parameters, data, sizeInBytes);
    }

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override { return isStereoInStereoOut (layouts); }

    juce::AudioProcessorValueTreeState parameters;

    /** The controls as the next block reads them: what the editors' read-outs show, so that a
        non-finite raw value reads as its parameter's default there too. */
    Controls readControls() const noexcept { return controls.read(); }

protected:
    /** The edition's signal path over one block's two channels (null and 0 samples when the
        buffer has no two channels), with the controls read for this block. */
    virtual void processStereo (float* left, float* right, int numSamples, const Controls& block) noexcept = 0;

private:
    const RawParameterReader<Controls, numParameters> controls;
};

} // namespace jovra
