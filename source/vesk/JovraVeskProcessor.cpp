#include "JovraVeskProcessor.h"

#include "JovraVeskEditor.h"
#include "core/ParameterState.h"
#include "core/StereoBuses.h"

namespace jovra
{

JovraVeskProcessor::JovraVeskProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, nullptr, juce::Identifier ("Parameters"), createParameterLayout())
{
}

JovraVeskProcessor::~JovraVeskProcessor() = default;

juce::AudioProcessorValueTreeState::ParameterLayout JovraVeskProcessor::createParameterLayout()
{
    std::vector<std::unique_ptr<juce::RangedAudioParameter>> params;

    // Every Vesk parameter carries version hint 1; floats are plain 0..1 controls whose
    // audible curves live in the signal path.
    const auto id = [] (const char* text) { return juce::ParameterID { text, 1 }; };
    const auto addFloat = [&] (const char* ident, const char* name, float def)
    {
        params.push_back (std::make_unique<juce::AudioParameterFloat> (
            id (ident), name, juce::NormalisableRange<float> (0.0f, 1.0f, 0.001f), def));
    };
    const auto addBool = [&] (const char* ident, const char* name, bool def)
    { params.push_back (std::make_unique<juce::AudioParameterBool> (id (ident), name, def)); };

    params.push_back (std::make_unique<juce::AudioParameterChoice> (
        id ("filterType"), "Filter Type", juce::StringArray { "Lowpass", "Highpass", "Bandpass", "Notch" }, 0));
    addFloat ("frequency", "Frequency", 0.5f);
    addFloat ("poles", "Poles", 0.5f);
    addFloat ("input", "Input", 0.5f);
    addFloat ("output", "Output", 1.0f);
    addFloat ("mix", "Mix", 1.0f);
    addBool ("bypass", "Bypass", false);
    addBool ("freqSmooth", "Freq Smooth", false);

    return { params.begin(), params.end() };
}

const juce::String JovraVeskProcessor::getName() const { return "JovraVesk2"; }

// The rate is read in every block instead (getSampleRate), so both arguments go unused.
void JovraVeskProcessor::prepareToPlay (double, int) { signalPath.reset(); }

void JovraVeskProcessor::releaseResources() {}

void JovraVeskProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
    const auto block = controls.read();
    processStereoInPlace (*this, buffer, [&] (float* left, float* right, int numSamples)
                          { signalPath.process (left, right, numSamples, block, getSampleRate()); });
}

double JovraVeskProcessor::getTailLengthSeconds() const { return 0.0; }
bool JovraVeskProcessor::acceptsMidi() const { return false; }
bool JovraVeskProcessor::producesMidi() const { return false; }
bool JovraVeskProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* JovraVeskProcessor::createEditor() { return new JovraVeskEditor (*this); }
bool JovraVeskProcessor::hasEditor() const { return true; }

int JovraVeskProcessor::getNumPrograms() { return 1; }
int JovraVeskProcessor::getCurrentProgram() { return 0; }
void JovraVeskProcessor::setCurrentProgram (int) {}
const juce::String JovraVeskProcessor::getProgramName (int) { return {}; }
void JovraVeskProcessor::changeProgramName (int, const juce::String&) {}

void JovraVeskProcessor::getStateInformation (juce::MemoryBlock& destData) { saveParameterState (*this, parameters, destData); }

void JovraVeskProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    loadParameterState (*this, parameters, data, sizeInBytes);
}

bool JovraVeskProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const { return isStereoInStereoOut (layouts); }

} // namespace jovra

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new jovra::JovraVeskProcessor(); }
