#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace jovra
{

/** Round indicator lamp: a red dot with glow and highlight when lit, a dark red dot otherwise.

    The owning editor decides when it is lit; the lamp never changes `lit` itself and takes no
    mouse input. The glow reaches past the bounds and is cut at the edges.
*/
class LEDComponent : public juce::Component
{
public:
    ~LEDComponent() override = default;

    /** Sets `lit` and repaints, only when the state actually changes. */
    void setLit (bool shouldBeLit);

    void paint (juce::Graphics& g) override;

    bool lit = false;
};

} // namespace jovra
