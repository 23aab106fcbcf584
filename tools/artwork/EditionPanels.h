#pragma once

#include <juce_graphics/juce_graphics.h>

// The three edition panels. Each is an RGB image (no alpha) of its editor's window size; the
// pale green screen field lies exactly under the editor's LCD bounds and the free space is left
// for the captions that the editors paint themselves.
namespace jovra::artwork
{

juce::Image renderGarvoPanel();     // 1200 x 450
juce::Image renderStandardPanel();  // 1200 x 344
juce::Image renderVeskPanel();      // 723 x 342

} // namespace jovra::artwork
