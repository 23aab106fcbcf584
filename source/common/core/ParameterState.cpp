#include "ParameterState.h"

#include "PluginVariant.h"

#include <cmath>

namespace jovra
{

namespace
{
constexpr const char* programVersion = "2.1.1";

const juce::Identifier paramType ("PARAM"), idProperty ("id"), valueProperty ("value");

// Every edition's value-tree state uses this type; compared without case on load.
constexpr const char* stateType = "Parameters";
// A blob written by an older version or another edition may lack some of our parameters.
// Those keep their current values: the value-tree state would otherwise attach a fresh,
// value-less child and fall back to the parameter's default.
void keepCurrentValuesOfMissingParameters (juce::AudioProcessorValueTreeState& parameters, juce::ValueTree& restored)
{
    for (auto* p : parameters.processor.getParameters())
    {
        const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*> (p);
        if (ranged == nullptr || restored.getChildWithProperty (idProperty, ranged->getParameterID()).isValid())
            continue;

        juce::ValueTree child (paramType);
        child.setProperty (idProperty, ranged->getParameterID(), nullptr);
        child.setProperty (valueProperty, ranged->convertFrom0to1 (ranged->getValue()), nullptr);
        restored.appendChild (child, nullptr);
    }
}

// "nan" parses as a number but cannot be limited to a range, and the value-tree state would hand
// it on to the raw value the signal path reads. Such a value counts as absent: the default.
void dropValuesThatAreNotNumbers (juce::AudioProcessorValueTreeState& parameters, juce::ValueTree& restored)
{
    for (auto child : restored)
    {
        const auto* value = child.getPropertyPointer (valueProperty);
        if (value != nullptr && std::isnan (static_cast<double> (*value))
            && parameters.getParameter (child[idProperty].toString()) != nullptr)
            child.removeProperty (valueProperty, nullptr);
    }
}
} // namespace

void saveParameterState (juce::AudioProcessor& processor,
                         juce::AudioProcessorValueTreeState& parameters,
                         juce::MemoryBlock& destData)
{
    // copyState() takes the value-tree state's lock only for the copy; the XML work below
    // runs on the private copy.
    auto state = parameters.copyState();
    const auto& variant = getPluginVariant();

    state.setProperty ("pluginVersion", programVersion, nullptr);
    state.setProperty ("variantId", variant.id, nullptr);
    state.setProperty ("variantDisplayName", variant.displayName, nullptr);
    state.setProperty ("variantBundleName", variant.bundleName, nullptr);
    state.setProperty ("variantPluginCode", variant.pluginCode, nullptr);
    state.setProperty ("variantAssetSet", variant.assetSet, nullptr);

    if (const auto xml = state.createXml())
        processor.copyXmlToBinary (*xml, destData);
}

void loadParameterState (juce::AudioProcessor& processor,
                         juce::AudioProcessorValueTreeState& parameters,
                         const void* data,
                         int sizeInBytes)
{
    juce::ignoreUnused (processor);

    // Size, magic number and length field are checked by JUCE's reader, which also clips a
    // length field that runs past the end of the data.
    if (data == nullptr)
        return;

    const auto xml = juce::AudioProcessor::getXmlFromBinary (data, sizeInBytes);
    if (xml == nullptr)
        return;

    if (! xml->getTagName().equalsIgnoreCase (stateType))
        return;

    auto restored = juce::ValueTree::fromXml (*xml);
    dropValuesThatAreNotNumbers (parameters, restored);
    keepCurrentValuesOfMissingParameters (parameters, restored);
    parameters.replaceState (restored);
}

} // namespace jovra
