/*
 * Passes mouse presses and releases to the shared push-button helpers, which set the flag that
 * paint reads to choose between the raised and the sunken body.
 */
#include "RoundButtonComponent.h"

#include "PushButtonBehaviour.h"

namespace jovra
{

void RoundButtonComponent::mouseDown (const juce::MouseEvent&)
{
    pushbutton::press (*this, pressed);
}

void RoundButtonComponent::mouseUp (const juce::MouseEvent& e)
{
    pushbutton::release (*this, pressed, onClick, e);
}

void RoundButtonComponent::paint (juce::Graphics& g)
{
    // Leaves a 1 pixel margin at each side; a height of 22 gives bh = 20 and a corner of 8.4.
    const auto bw = juce::jmax (static_cast<float> (getWidth()) - 2.0f, 0.0f);
    const auto bh = juce::jmax (static_cast<float> (getHeight()) - 2.0f, 0.0f);
    // The corners follow the height only, so wide buttons read as pills.
    const auto corner = 0.42f * bh;

    g.setColour (juce::Colour (0x50000000));
    // Lies 1.5 pixels below the raised body, so only its lower edge shows; the held body, drawn 1
    // pixel lower, leaves half a pixel of it.
    g.fillRoundedRectangle (1.0f, 2.5f, bw, bh, corner);

    if (pressed)
    {
        g.setColour (juce::Colour (0xff282828));
        g.fillRoundedRectangle (1.0f, 2.0f, bw, bh, corner);
        return;
    }

    const auto midX = bw * 0.5f + 1.0f;
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff555555), midX, 1.0f,
                                             juce::Colour (0xff2a2a2a), midX, bh + 1.0f, false));
    g.fillRoundedRectangle (1.0f, 1.0f, bw, bh, corner);
    g.setColour (juce::Colour (0x18ffffff));
    // The half-pixel inset centres the 1 pixel stroke so that it stays within the body's edge.
    g.drawRoundedRectangle (1.5f, 1.5f, juce::jmax (bw - 1.0f, 0.0f), juce::jmax (bh - 1.0f, 0.0f), corner, 1.0f);
}

} // namespace jovra
