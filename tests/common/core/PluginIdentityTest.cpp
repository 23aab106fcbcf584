#include "EditionFixture.h"

#include <gtest/gtest.h>

namespace
{
constexpr int fourCharCode (const char* code)
{
    return (code[0] << 24) | (code[1] << 16) | (code[2] << 8) | code[3];
}

// The definition as written: JUCE gives the Audio Unit type as a multi-character constant, which
// the compiler would warn about where it is used as a value.
#define JOVRA_DEFINITION_TEXT(macro) JOVRA_DEFINITION_TEXT_OF (macro)
#define JOVRA_DEFINITION_TEXT_OF(definition) #definition
} // namespace

// What JUCE's format wrappers publish comes from these build-time definitions. Hosts find the
// plug-in of a saved project by the manufacturer and plug-in codes, so a slip here orphans projects.
TEST (PluginIdentity, BuildTimeIdentityIsTheEditions)
{
    EXPECT_STREQ (JucePlugin_Name, edition_fixture::displayName);
    EXPECT_STREQ (JucePlugin_Desc, edition_fixture::displayName);
    EXPECT_STREQ (JucePlugin_Manufacturer, "Orrowick");
    EXPECT_STREQ (JucePlugin_ManufacturerWebsite, "");
    EXPECT_STREQ (JucePlugin_ManufacturerEmail, "");
    EXPECT_EQ (JucePlugin_ManufacturerCode, fourCharCode ("Jvra"));
    EXPECT_EQ (JucePlugin_PluginCode, fourCharCode (edition_fixture::pluginCode));
    EXPECT_STREQ (JucePlugin_VersionString, "2.1.1");
    EXPECT_EQ (JucePlugin_VersionCode, 0x20101);
    EXPECT_STREQ (JucePlugin_Vst3Category, "Fx");
    EXPECT_STREQ (JOVRA_DEFINITION_TEXT (JucePlugin_AUMainType), "'aufx'");
    EXPECT_EQ (JucePlugin_IsSynth, 0);
    EXPECT_EQ (JucePlugin_WantsMidiInput, 0);
    EXPECT_EQ (JucePlugin_ProducesMidiOutput, 0);
    EXPECT_EQ (JucePlugin_IsMidiEffect, 0);
    EXPECT_EQ (JucePlugin_Build_VST3, 1);
    EXPECT_EQ (JUCE_DISPLAY_SPLASH_SCREEN, 0);
}
