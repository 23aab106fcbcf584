#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <gtest/gtest.h>

namespace host
{

struct Edition
{
    const char* name;
    const char* bundlePath;
    const char* pluginCode; // the four characters that the VST3 class identifiers embed
    const char* variantId;  // what its saved state names it
};

inline void PrintTo (const Edition& e, std::ostream* os) { *os << e.name; }

/** The editions built in this tree, with their freshly built bundles. */
inline const std::vector<Edition>& builtEditions()
{
    static const std::vector<Edition> editions {
#ifdef JOVRA_BUNDLE_JovraGarvo2
        { "JovraGarvo2", JOVRA_BUNDLE_JovraGarvo2, "JV2G", "garvo" },
#endif
#ifdef JOVRA_BUNDLE_Jovra2
        { "Jovra2", JOVRA_BUNDLE_Jovra2, "VA21", "main" },
#endif
#ifdef JOVRA_BUNDLE_JovraVesk2
        { "JovraVesk2", JOVRA_BUNDLE_JovraVesk2, "JV2V", "vesk" },
#endif
    };
    return editions;
}

/** The built edition of this name; the test fails when there is none. */
inline const Edition* editionNamed (const juce::String& name)
{
    for (const auto& e : builtEditions())
        if (name == e.name)
            return &e;
    ADD_FAILURE() << name << " is not built in this tree";
    return nullptr;
}

/** The module library inside a bundle (Contents/<architecture>/<name>.so), or a file that does
    not exist when there is not exactly one. */
inline juce::File moduleLibraryOf (const Edition& edition)
{
    const auto libraries = juce::File (edition.bundlePath)
                               .getChildFile ("Contents")
                               .findChildFiles (juce::File::findFiles, true, juce::String (edition.name) + ".so");
    return libraries.size() == 1 ? libraries[0] : juce::File (edition.bundlePath).getChildFile ("no-single-module-library");
}

/** Finds the plug-in type in a bundle the way a host scans it. */
inline juce::PluginDescription describe (const Edition& edition)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, edition.bundlePath);
    EXPECT_EQ (found.size(), 1) << edition.bundlePath;
    return found.isEmpty() ? juce::PluginDescription {} : *found[0];
}

/** Instantiates the bundle through JUCE's VST3 hosting, exactly as a host does. */
inline std::unique_ptr<juce::AudioPluginInstance> instantiate (const Edition& edition,
                                                               double sampleRate = 44100.0,
                                                               int blockSize = 512)
{
    juce::AudioPluginFormatManager manager;
    manager.addDefaultFormats();
    juce::String error;
    auto instance = manager.createPluginInstance (describe (edition), sampleRate, blockSize, error);
    EXPECT_NE (instance, nullptr) << edition.name << ": " << error;
    return instance;
}

/** The edition's own parameters: everything but the bypass parameter the VST3 wrapper adds. */
inline juce::Array<juce::AudioProcessorParameter*> ownParameters (juce::AudioPluginInstance& instance)
{
    auto params = instance.getParameters();
    if (auto* bypass = instance.getBypassParameter())
        params.removeFirstMatchingValue (bypass);
    return params;
}

/** The edition's own parameter with this name, as the host lists it, or nullptr. */
inline juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& instance, const juce::String& name)
{
    for (auto* p : ownParameters (instance))
        if (p->getName (100) == name)
            return p;
    return nullptr;
}

} // namespace host
