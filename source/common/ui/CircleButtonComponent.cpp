/*
 * Draws a round button and hands mouse events, with the pressed flag and click callback, to the
 * pushbutton helpers. The light is separate: setLit changes it and requests the repaint that shows
 * it.
 */
#include "CircleButtonComponent.h"

#include "PushButtonBehaviour.h"

namespace jovra
{

void CircleButtonComponent::setLit (bool shouldBeLit)
{
    if (lit == shouldBeLit)
        return;

    lit = shouldBeLit;
    repaint();
}

void CircleButtonComponent::mouseDown (const juce::MouseEvent&)
{
    pushbutton::press (*this, pressed);
}

void CircleButtonComponent::mouseUp (const juce::MouseEvent& e)
{
    pushbutton::release (*this, pressed, onClick, e);
}

void CircleButtonComponent::paint (juce::Graphics& g)
{
    const auto w = static_cast<float> (getWidth());
    const auto h = static_cast<float> (getHeight());
    // The shorter side sets the diameter, so 40 by 20 gives a circle of 20 centred at (20, 10).
    const auto d = juce::jmin (w, h);
    const auto r = d * 0.5f;
    const auto cx = w * 0.5f;
    const auto cy = h * 0.5f;

    g.setColour (juce::Colour (0x40000000));
    g.fillEllipse (cx - r, cy - r + 1.5f, d, d);
    g.setColour (juce::Colour (0xff1a1a1a));
    g.fillEllipse (cx - r, cy - r, d, d);
    // A stroked ellipse of no size still leaves a blob, so a button under a pixel gets no ring.
    if (d > 1.0f)
    {
        g.setColour (juce::Colour (0xff3a3a3a));
        // The half-pixel inset keeps the one-pixel stroke within the disc's edge.
        g.drawEllipse (cx - r + 0.5f, cy - r + 0.5f, d - 1.0f, d - 1.0f, 1.0f);
    }

    if (lit)
    {
        const auto r2 = 0.45f * r;
        g.setColour (juce::Colour (0x40ff2020));
        // The translucent halo goes under the dot at 1.5 times its radius: 13.5 against 9 for d =
        // 40.
        g.fillEllipse (cx - 1.5f * r2, cy - 1.5f * r2, 3.0f * r2, 3.0f * r2);
        g.setColour (juce::Colour (0xffff3030));
        g.fillEllipse (cx - r2, cy - r2, 2.0f * r2, 2.0f * r2);
    }
}

} // namespace jovra
