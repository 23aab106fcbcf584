/*
 * Draws a round lamp centred in its bounds, with one flag choosing between the lit and the dark
 * drawing.
 */
#include "LEDComponent.h"

namespace jovra
{

void LEDComponent::setLit (bool shouldBeLit)
{
    if (lit == shouldBeLit)
        return;

    lit = shouldBeLit;
    repaint();
}

void LEDComponent::paint (juce::Graphics& g)
{
    // A 12 by 12 lamp gives r = 5 and a centre at (6, 6); the clamp stops the radius going
    // negative below 2 pixels.
    const auto w2 = juce::jmax (static_cast<float> (getWidth()) - 2.0f, 0.0f);
    const auto h2 = juce::jmax (static_cast<float> (getHeight()) - 2.0f, 0.0f);
    const auto r = juce::jmin (w2, h2) * 0.5f;
    const auto cx = w2 * 0.5f + 1.0f;
    const auto cy = h2 * 0.5f + 1.0f;

    if (lit)
    {
        // Painted back to front: at r = 5 the translucent glow is 15 pixels wide, so it must go
        // under the opaque body.
        g.setColour (juce::Colour (0x40ff2020));
        g.fillEllipse (cx - 1.5f * r, cy - 1.5f * r, 3.0f * r, 3.0f * r);
        g.setColour (juce::Colour (0xffff3030));
        g.fillEllipse (cx - r, cy - r, 2.0f * r, 2.0f * r);
        g.setColour (juce::Colour (0x60ffffff));
        g.fillEllipse (cx - 0.4f * r, cy - 0.5f * r, 0.6f * r, 0.5f * r);
    }
    else
    {
        g.setColour (juce::Colour (0xff401010));
        g.fillEllipse (cx - r, cy - r, 2.0f * r, 2.0f * r);
    }
}

} // namespace jovra
