#include "JovraProcessor.h"

#include "JovraEditor.h"
#include "StandardParameters.h"
#include "core/ParameterState.h"
#include "core/StereoBuses.h"

namespace jovra
{

JovraProcessor::JovraProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, nullptr, juce::Identifier ("Parameters"), createParameterLayout())
{
}

JovraProcessor::~JovraProcessor() = default;

juce::AudioProcessorValueTreeState::ParameterLayout JovraProcessor::createParameterLayout()
{
    std::vector<std::unique_ptr<juce::RangedAudioParameter>> params;

    // Floats are plain 0..1 controls (envAmount is bipolar) whose audible curves live in the
    // signal path. The version hints are per parameter: the filter types and morph modes came later.
    const auto addFloat = [&] (const char* ident, const char* name, float def, int version, float start = 0.0f)
    {
        params.push_back (std::make_unique<juce::AudioParameterFloat> (
            juce::ParameterID { ident, version }, name, juce::NormalisableRange<float> (start, 1.0f, 0.001f), def));
    };
    const auto addBool = [&] (const char* ident, const char* name, bool def, int version)
    { params.push_back (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { ident, version }, name, def)); };
    const auto addChoice = [&] (const char* ident, const char* name, juce::StringArray choices, int def, int version)
    {
        params.push_back (std::make_unique<juce::AudioParameterChoice> (
            juce::ParameterID { ident, version }, name, std::move (choices), def));
    };

    addChoice ("filterTypeA", "Filter Type A", makeFilterTypeChoices(), 0, 2);
    addBool ("filterAEnabled", "Filter A Enabled", true, 1);
    addChoice ("filterTypeB", "Filter Type B", makeFilterTypeChoices(), 2, 2);
    addBool ("filterBEnabled", "Filter B Enabled", false, 1);
    addBool ("morphEnabled", "Morph Enabled", false, 1);
    addFloat ("morph", "Morph", 0.0f, 1);
    addChoice ("envMode", "Envelope Mode", makeEnvModeChoices(), 0, 1);
    addFloat ("envAmount", "Envelope Amount", 0.0f, 1, -1.0f);
    addFloat ("envAttack", "Envelope Attack", 0.2f, 1);
    addFloat ("envRelease", "Envelope Release", 0.35f, 1);
    addFloat ("envSensitivity", "Envelope Sensitivity", 0.55f, 1);
    addFloat ("envShape", "Envelope Shape", 0.5f, 1);
    addChoice ("lfoTarget", "LFO Target", { "Cutoff", "Morph", "Both" }, 0, 1);
    addBool ("bypass", "Bypass", false, 1);
    addFloat ("mix", "Mix", 1.0f, 1);
    addFloat ("frequency", "Frequency", 0.5f, 1);
    addFloat ("output", "Output", 1.0f, 1);
    addFloat ("input", "Input", 0.5f, 1);
    addFloat ("resonance", "Resonance", 0.5f, 1);
    addFloat ("eqQA", "EQ Q A", 0.5f, 1);
    addFloat ("eqQB", "EQ Q B", 0.5f, 1);
    addBool ("jOutputStage", "JOutputStage", false, 1);
    addFloat ("lfoSpeed", "LFO Speed", 0.25f, 1);
    addFloat ("lfoDepth", "LFO Depth", 0.0f, 1);
    addBool ("lfoSync", "LFO Sync", false, 1);
    addBool ("freqSmooth", "Freq Smooth", false, 1);
    addBool ("morphSmooth2", "Morph Smooth 2", false, 2);
    addBool ("morphSmooth3", "Morph Smooth 3", false, 2);

    return { params.begin(), params.end() };
}

const juce::String JovraProcessor::getName() const { return "Jovra2"; }

void JovraProcessor::prepareToPlay (double sampleRate, int) { signalPath.reset (sampleRate); }

void JovraProcessor::releaseResources() {}

void JovraProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
    const auto block = controls.read();
    processStereoInPlace (*this, buffer, [&] (float* left, float* right, int numSamples)
                          { signalPath.process (left, right, numSamples, block, getSampleRate(), getPlayHead()); });
}

double JovraProcessor::getTailLengthSeconds() const { return 0.0; }
bool JovraProcessor::acceptsMidi() const { return false; }
bool JovraProcessor::producesMidi() const { return false; }
bool JovraProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* JovraProcessor::createEditor() { return new JovraEditor (*this); }
bool JovraProcessor::hasEditor() const { return true; }

int JovraProcessor::getNumPrograms() { return 1; }
int JovraProcessor::getCurrentProgram() { return 0; }
void JovraProcessor::setCurrentProgram (int) {}
const juce::String JovraProcessor::getProgramName (int) { return {}; }
void JovraProcessor::changeProgramName (int, const juce::String&) {}

void JovraProcessor::getStateInformation (juce::MemoryBlock& destData) { saveParameterState (*this, parameters, destData); }

void JovraProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    loadParameterState (*this, parameters, data, sizeInBytes);
}

bool JovraProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const { return isStereoInStereoOut (layouts); }

} // namespace jovra

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new jovra::JovraProcessor(); }
