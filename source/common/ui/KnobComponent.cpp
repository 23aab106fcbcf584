#include "KnobComponent.h"

namespace jovra
{

namespace
{
// Formed in single precision so the sweep is the same on every platform.
const float pointerStartAngle = juce::MathConstants<float>::pi * 1.2f;
const float pointerEndAngle = juce::MathConstants<float>::pi * 2.8f;

struct KnobStyle
{
    juce::uint32 outlineColour;
    float outlineInset;
    float outlineThickness;
    float pointerFrom; // pointer ends, as fractions of the radius
    float pointerTo;
    float pointerThickness;
};

constexpr KnobStyle largeStyle { 0xff333333, 1.0f, 1.5f, 0.25f, 0.75f, 3.0f };
constexpr KnobStyle smallStyle { 0xff444444, 0.5f, 1.0f, 0.2f, 0.7f, 1.5f };

juce::Point<float> pointAlong (juce::Point<float> centre, float angle, float distance) noexcept
{
    return { centre.x + distance * std::sin (angle), centre.y - distance * std::cos (angle) };
}
} // namespace

KnobComponent::KnobComponent (Size knobSize)
    : size (static_cast<int> (knobSize))
{
    setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0x00000000));
    setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0x00000000));
}

float KnobComponent::pointerAngleForProportion (float proportion) noexcept
{
    return pointerStartAngle + proportion * (pointerEndAngle - pointerStartAngle);
}

float KnobComponent::getPointerAngle()
{
    return pointerAngleForProportion (static_cast<float> (valueToProportionOfLength (getValue())));
}

void KnobComponent::paint (juce::Graphics& g)
{
    const auto innerWidth = juce::jmax (static_cast<float> (getWidth()) - 4.0f, 0.0f);
    const auto innerHeight = juce::jmax (static_cast<float> (getHeight()) - 4.0f, 0.0f);
    const auto r = juce::jmin (innerWidth, innerHeight) * 0.5f;
    const juce::Point<float> centre { innerWidth * 0.5f + 2.0f, innerHeight * 0.5f + 2.0f };
    const auto angle = getPointerAngle();

    // Only the body differs in kind (gradient or flat); outline and pointer differ in measure.
    const auto& style = size == 0 ? largeStyle : smallStyle;

    if (size == 0)
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff555555), centre.x, centre.y - r,
                                                 juce::Colour (0xff1a1a1a), centre.x, centre.y + r, false));
    else
        g.setColour (juce::Colour (0xff2a2a2a));

    g.fillEllipse (centre.x - r, centre.y - r, 2.0f * r, 2.0f * r);

    // A stroked ellipse of no size still leaves a blob, so a knob too small for its outline gets none.
    const auto outlineDiameter = 2.0f * (r - style.outlineInset);
    if (outlineDiameter > 0.0f)
    {
        g.setColour (juce::Colour (style.outlineColour));
        g.drawEllipse (centre.x - r + style.outlineInset, centre.y - r + style.outlineInset, outlineDiameter,
                       outlineDiameter, style.outlineThickness);
    }

    g.setColour (juce::Colour (0xffffffff));
    g.drawLine ({ pointAlong (centre, angle, style.pointerFrom * r), pointAlong (centre, angle, style.pointerTo * r) },
                style.pointerThickness);
}

} // namespace jovra
