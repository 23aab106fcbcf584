#include "JovraProcessor.h"

#include "GarvoParameters.h"
#include "JovraEditor.h"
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

    // Every Garvo parameter carries version hint 2; floats are plain 0..1 controls whose
    // audible curves live in the signal path.
    const auto id = [] (const char* text) { return juce::ParameterID { text, 2 }; };
    const auto addFloat = [&] (const char* ident, const char* name, float def)
    {
        params.push_back (std::make_unique<juce::AudioParameterFloat> (
            id (ident), name, juce::NormalisableRange<float> (0.0f, 1.0f, 0.001f), def));
    };
    const auto addBool = [&] (const char* ident, const char* name, bool def)
    { params.push_back (std::make_unique<juce::AudioParameterBool> (id (ident), name, def)); };
    const auto addType = [&] (const char* ident, const char* name, int def)
    { params.push_back (std::make_unique<juce::AudioParameterChoice> (id (ident), name, makeFilterTypeChoices(), def)); };

    addType ("filterTypeA", "Filter Type A", 0);
    addBool ("filterAEnabled", "Filter A Enabled", true);
    addFloat ("polesA", "Poles A", 0.5f);
    addType ("filterTypeB", "Filter Type B", 2);
    addBool ("filterBEnabled", "Filter B Enabled", false);
    addFloat ("polesB", "Poles B", 0.5f);
    addBool ("routingMode", "Routing Mode", false);
    addFloat ("lfoASpeed", "LFO A Speed", 0.25f);
    addFloat ("lfoADepth", "LFO A Depth", 0.0f);
    addBool ("lfoASync", "LFO A Sync", false);
    addFloat ("lfoBSpeed", "LFO B Speed", 0.25f);
    addFloat ("lfoBDepth", "LFO B Depth", 0.0f);
    addBool ("lfoBSync", "LFO B Sync", false);
    addBool ("lfoLink", "LFO Link", false);
    addBool ("morphEnabled", "Morph Enabled", false);
    addFloat ("morph", "Morph", 0.0f);
    addFloat ("morphLfoSpeed", "Morph LFO Speed", 0.25f);
    addFloat ("morphLfoDepth", "Morph LFO Depth", 0.0f);
    addBool ("morphLfoSync", "Morph LFO Sync", false);
    addFloat ("frequency", "Frequency", 0.5f);
    addFloat ("input", "Input", 0.5f);
    addFloat ("output", "Output", 1.0f);
    addFloat ("mix", "Mix", 1.0f);
    addBool ("jOutputStage", "JOutputStage", false);
    addBool ("bypass", "Bypass", false);
    addBool ("freqSmooth", "Freq Smooth", false);
    addBool ("morphSmooth2", "Morph Smooth 2", false);
    addBool ("morphSmooth3", "Morph Smooth 3", false);

    return { params.begin(), params.end() };
}

const juce::String JovraProcessor::getName() const { return "JovraGarvo2"; }

// The sample rate is read in every block, so the arguments are not needed here.
void JovraProcessor::prepareToPlay (double, int) { signalPath.reset(); }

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
