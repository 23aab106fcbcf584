#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

// JUCE needs its message manager and singletons for value-tree states and components.
int main(int argc, char** argv)
{
    // Without DISPLAY, JUCE connects to ":0.0", which in a parallel test run can be a host test's
    // private X server that ends at any moment, taking this process with it ("XIO: fatal IO
    // error"). The unit tests need no display, so they get one that never exists.
    if (std::getenv ("DISPLAY") == nullptr)
        ::setenv ("DISPLAY", ":65535", 0);

    testing::InitGoogleTest(&argc, argv);
    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
