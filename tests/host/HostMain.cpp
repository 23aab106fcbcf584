#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

    // Without DISPLAY, JUCE falls back to ":0", which may be the private Xvfb of an editor test
    // running in parallel; point the tests that need no display at one that cannot exist.
    // The editor tests set their own.
    setenv ("DISPLAY", ":65000", 0);

    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
