#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace jovra
{

/** The Vesk panel artwork (723 x 342), or an invalid image when the build embeds none or it
    does not decode; the editor then paints its flat fallback. */
juce::Image loadVeskBackground();

} // namespace jovra
