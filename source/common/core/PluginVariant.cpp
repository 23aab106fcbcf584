#include "PluginVariant.h"

#include "EditionIdentity.h"

namespace jovra
{

namespace
{
// The four characters of a four-character code, most significant first.
juce::String fourCharText (int code)
{
    juce::String text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text << juce::String::charToString (static_cast<juce::juce_wchar> ((code >> shift) & 0xff));
    return text;
}

PluginVariant makeEditionVariant()
{
    PluginVariant v;
    v.id = edition::id;
    v.displayName = JucePlugin_Name;
    v.bundleName = JucePlugin_Name;
    v.pluginCode = fourCharText (JucePlugin_PluginCode);
    v.width = edition::width;
    v.height = edition::height;
    for (const auto* feature : edition::features)
        v.features.add (feature);
    v.assetSet = edition::assetSet;
    return v;
}
} // namespace

const PluginVariant& getPluginVariant()
{
    // A function-local static: C++ guarantees exactly one constructor runs and
    // concurrent first callers wait for it.
    static const PluginVariant variant = makeEditionVariant();
    return variant;
}

} // namespace jovra
