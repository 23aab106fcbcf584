#include "ParameterState.h"

#include "NumberText.h"
#include "PluginVariant.h"
#include "StateXmlGuard.h"

#include <cmath>

namespace jovra
{

namespace
{
// The project version CMake gives the plug-in.
constexpr const char* programVersion = JucePlugin_VersionString;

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

// The value-tree state reads a stored value as a float without looking at it: "nan" would reach
// the raw value the signal path reads, a number beyond the float range overflows the conversion
// and an over-long exponent overflows JUCE's number reader. So each stored value of one of our
// parameters is read here, safely, and replaced by the value the parameter will take (limited to
// its range, snapped to its interval). Not a number counts as an absent value: the default. That
// includes a text with no number in it (an empty value, "high"), which a plain conversion reads as
// 0 and which would silence the output level.
//
// An absent value, or one that counts as absent, gives way to the default as the number a save
// writes: the value-tree state writes only values that change, so a parameter that already held
// its default would otherwise go into the next save with no value at all.
void limitStoredValues (juce::AudioProcessorValueTreeState& parameters, juce::ValueTree& restored)
{
    for (auto child : restored)
    {
        const auto* param = parameters.getParameter (child[idProperty].toString());
        if (param == nullptr)
            continue;

        const auto* stored = child.getPropertyPointer (valueProperty);
        const auto number = stored != nullptr ? numberFromVar (*stored) : 0.0;
        if (stored == nullptr || std::isnan (number) || (stored->isString() && ! beginsWithNumber (stored->toString())))
        {
            child.setProperty (valueProperty, param->convertFrom0to1 (param->getDefaultValue()), nullptr);
            continue;
        }

        const auto& range = param->getNormalisableRange();
        const auto limited = (float) juce::jlimit ((double) range.start, (double) range.end, number);
        child.setProperty (valueProperty, param->convertFrom0to1 (param->convertTo0to1 (limited)), nullptr);
    }
}

// The blob as copyXmlToBinary writes it: magic number, length field, the text. A length field
// that runs past the data is clipped to it; anything else that does not fit gives no text.
juce::String stateText (const void* data, int sizeInBytes)
{
    constexpr juce::uint32 magic = 0x21324356;

    if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt (data) != magic)
        return {};

    const auto length = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));
    if (length <= 0)
        return {};

    return juce::String::fromUTF8 (static_cast<const char*> (data) + 8, juce::jmin (length, sizeInBytes - 8));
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
    // The blob format is AudioProcessor::getXmlFromBinary's, read here so that the text can be
    // screened before JUCE's XML parser sees it.
    juce::ignoreUnused (processor);

    const auto text = stateText (data, sizeInBytes);
    if (! isPlainStateXml (text))
        return;

    const auto xml = juce::parseXML (text);
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (stateType))
        return;

    auto restored = juce::ValueTree::fromXml (*xml);
    limitStoredValues (parameters, restored);
    keepCurrentValuesOfMissingParameters (parameters, restored);
    parameters.replaceState (restored);
}

} // namespace jovra
