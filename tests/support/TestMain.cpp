#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

// JUCE needs its message manager and singletons for value-tree states and components.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
