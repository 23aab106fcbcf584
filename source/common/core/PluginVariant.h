#pragma once

#include <juce_core/juce_core.h>

namespace jovra
{

/** Describes which edition this deliverable is. Each deliverable compiles the same code with its
    own values (EditionIdentity.h in the edition's folder); nothing is chosen at run time. */
struct PluginVariant
{
    juce::String id;
    juce::String displayName;
    juce::String bundleName;
    juce::String pluginCode;
    int width = 0;
    int height = 0;
    juce::StringArray features;
    juce::String assetSet;
};

/** The deliverable's one descriptor, built on first use (thread-safe) and immutable afterwards. */
const PluginVariant& getPluginVariant();

} // namespace jovra
