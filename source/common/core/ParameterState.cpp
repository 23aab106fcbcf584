#include "ParameterState.h"

#include "PluginVariant.h"

namespace jovra
{

namespace
{
constexpr const char* programVersion = "2.1.1";

// Every edition's value-tree state uses this type; compared without case on load.
constexpr const char* stateType = "Parameters";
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

    parameters.replaceState (juce::ValueTree::fromXml (*xml));
}

} // namespace jovra
