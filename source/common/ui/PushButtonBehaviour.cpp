/*
 * Keeps a button's held flag and its repaints in step with the mouse, and decides at release
 * whether the click counts.
 */
#include "PushButtonBehaviour.h"

namespace jovra::pushbutton
{

void press (juce::Component& button, bool& pressed)
{
    if (! button.isEnabled())
        return;

    pressed = true;
    button.repaint();
}

void release (juce::Component& button, bool& pressed, const std::function<void()>& onClick,
              const juce::MouseEvent& e)
{
    // Cleared before any test, so a button disabled while held, or released outside, still comes
    // back up.
    pressed = false;
    button.repaint();

    if (button.isEnabled() && onClick && containsPosition (button, e.getPosition()))
        onClick();
}

bool containsPosition (const juce::Component& button, juce::Point<int> position) noexcept
{
    return position.x >= 0 && position.y >= 0 && position.x < button.getWidth() && position.y < button.getHeight();
}

} // namespace jovra::pushbutton
