#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace jovra
{

/** Circular push button with a lit state (a red dot in its middle).

    It looks the same while held as while released; only `lit`, which the owning editor
    writes, changes its look. `onClick` runs once on a release inside an enabled button.
*/
class CircleButtonComponent : public juce::Component
{
public:
    ~CircleButtonComponent() override = default;

    /** Sets `lit` and repaints, only when the state actually changes. */
    void setLit (bool shouldBeLit);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    std::function<void()> onClick;
    bool lit = false;
    bool pressed = false; // tracked for the click logic, never drawn
};

} // namespace jovra
