#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace jovra::pushbutton
{

/** Press and release handling shared by the kit's push buttons.

    JUCE delivers mouse events to disabled components too, so the enabled test is ours.
    The handler runs only on a release inside the button; a release outside abandons the press.
*/
void press (juce::Component& button, bool& pressed);
void release (juce::Component& button, bool& pressed, const std::function<void()>& onClick,
              const juce::MouseEvent& e);

/** Inside test on the event's integer position: the right and bottom edges are outside. */
bool containsPosition (const juce::Component& button, juce::Point<int> position) noexcept;

} // namespace jovra::pushbutton
