#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace jovra
{

/** A rotary knob that draws itself, with no look-and-feel, text box or images.

    All mouse handling, range and parameter binding are juce::Slider's; this class only
    fixes the rotary style and paints either the gradient (large) or the flat (small) knob.
    The pointer sweeps 288 degrees: down-left at the low end, straight up at the middle of
    the normalised range, down-right at the high end.
*/
class KnobComponent : public juce::Slider
{
public:
    enum class Size
    {
        Large = 0, // gradient knob, used for the frequency control
        Small = 1  // flat knob, every other control
    };

    explicit KnobComponent (Size knobSize);
    ~KnobComponent() override = default;

    /** Pointer direction for a proportion 0..1 of the range, in radians clockwise from straight up. */
    static float pointerAngleForProportion (float proportion) noexcept;

    /** Pointer direction for the current value (follows the slider's skew). */
    float getPointerAngle();

    void paint (juce::Graphics& g) override;

private:
    // Kept as an int: only 0 draws the large knob, anything else the small one.
    const int size;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobComponent)
};

} // namespace jovra
