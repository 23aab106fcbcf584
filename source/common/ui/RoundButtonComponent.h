#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace jovra
{

/** Rounded push button: a raised grey gradient body that sinks flat while held.

    It carries no parameter knowledge and no caption; `onClick` runs once on a release inside
    an enabled button.
*/
class RoundButtonComponent : public juce::Component
{
public:
    ~RoundButtonComponent() override = default;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    std::function<void()> onClick;
    bool pressed = false;
};

} // namespace jovra
