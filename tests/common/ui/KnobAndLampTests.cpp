/*
 * Checks the knob's angle arithmetic first and then the pictures that knobs and lamps draw, by
 * rendering components off screen and comparing single pixels. The picture tests set a value or a
 * field, take a snapshot and sample points worked out from the component's size. A typed suite
 * runs the same lit-state test on lamps and circular buttons, counting repaint requests. The last
 * test calls paint directly at sizes too small to show anything.
 */
#include "WidgetTestSupport.h"

#include "ui/CircleButtonComponent.h"
#include "ui/KnobComponent.h"
#include "ui/LEDComponent.h"

#include <cmath>
#include <string>
#include <type_traits>

namespace jovra::test
{
namespace
{

constexpr float pi = juce::MathConstants<float>::pi;

// Direction of a pointer angle as a screen vector (y grows downwards).
juce::Point<float> direction (float angle)
{
    // Zero points straight up, giving (0, -1), and angles grow clockwise: pi / 2 gives (1, 0), to
    // the right.
    return { std::sin (angle), -std::cos (angle) };
}

TEST (KnobPointer, SweepsFromDownLeftThroughUpToDownRight)
{
    struct Row
    {
        const char* name;
        float proportion;
        float degrees; // clockwise from straight up, in 0..360
    };

    // The pointer starts at 216 degrees and sweeps 288 in all. A quarter gives 216 + 72 = 288, the
    // middle 216 + 144 = 360, which is 0 again, and the high end 504, which is 144.
    const Row rows[] = {
        { "low end", 0.0f, 216.0f },
        { "quarter", 0.25f, 288.0f },
        { "middle", 0.5f, 0.0f },
        { "high end", 1.0f, 144.0f },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const auto angle = KnobComponent::pointerAngleForProportion (row.proportion);
        // The remainder drops whole turns and leaves a difference between -180 and 180, so the
        // middle's 360 degrees matches the row's 0.
        const auto offset = std::remainder (juce::radiansToDegrees (angle) - row.degrees, 360.0f);
        EXPECT_NEAR (offset, 0.0f, 1.0e-3f);
    }

    // The table ignores whole turns, so the unwrapped values are pinned here: 1.2 pi is 216
    // degrees, and the sweep of 5.0265474 is 1.6 pi, or 288 degrees.
    EXPECT_FLOAT_EQ (KnobComponent::pointerAngleForProportion (0.0f), pi * 1.2f);
    EXPECT_FLOAT_EQ (KnobComponent::pointerAngleForProportion (1.0f) - KnobComponent::pointerAngleForProportion (0.0f),
                     5.0265474f);

    const auto low = direction (KnobComponent::pointerAngleForProportion (0.0f));
    EXPECT_LT (low.x, 0.0f);
    EXPECT_GT (low.y, 0.0f);
    const auto high = direction (KnobComponent::pointerAngleForProportion (1.0f));
    EXPECT_GT (high.x, 0.0f);
    EXPECT_GT (high.y, 0.0f);
}

TEST (KnobPointer, FollowsTheSkewedProportionNotTheRawValue)
{
    KnobComponent knob (KnobComponent::Size::Small);
    knob.setRange (20.0, 20000.0);
    // The skew places 1000 at proportion 0.5, where a linear range would put it near 0.05.
    knob.setSkewFactorFromMidPoint (1000.0);

    knob.setValue (1000.0, juce::dontSendNotification);
    EXPECT_NEAR (knob.getPointerAngle(), 2.0f * pi, 1.0e-4f);

    // 10010 is the arithmetic middle of the range, so a linear mapping would point straight up at
    // 2 pi. With the skew its proportion is about 0.85, roughly 1.77 radians further on.
    knob.setValue (10010.0, juce::dontSendNotification);
    EXPECT_GT (knob.getPointerAngle(), 2.0f * pi + 0.5f);
}

TEST (KnobComponent, IsAPlainRotarySliderWithNoTextBox)
{
    const KnobComponent knob (KnobComponent::Size::Large);
    EXPECT_EQ (knob.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
    EXPECT_EQ (knob.getTextBoxPosition(), juce::Slider::NoTextBox);
    EXPECT_EQ (knob.findColour (juce::Slider::rotarySliderFillColourId).getARGB(), 0u);
    EXPECT_EQ (knob.findColour (juce::Slider::rotarySliderOutlineColourId).getARGB(), 0u);
}

// The pointer is white midway along its length; the opposite spot is knob body.
void expectPointerAt (const juce::Image& image, float angle, float centre, float distance)
{
    // Checking the opposite spot as well catches a pointer drawn half a turn out or as a line
    // right across the knob.
    const auto along = juce::Point<float> (centre, centre) + direction (angle) * distance;
    const auto opposite = juce::Point<float> (centre, centre) - direction (angle) * distance;
    EXPECT_EQ (pixel (image, (int) along.x, (int) along.y), 0xffffffffu) << along.toString();
    EXPECT_NE (pixel (image, (int) opposite.x, (int) opposite.y), 0xffffffffu) << opposite.toString();
}

TEST (KnobPicture, LargeKnobPointerAtEachEndOfTheRange)
{
    KnobComponent knob (KnobComponent::Size::Large);
    knob.setRange (0.0, 1.0);
    knob.setSize (150, 150); // r = 73 about (75, 75)

    struct Row
    {
        const char* name;
        double value;
    };

    for (const auto& row : { Row { "low", 0.0 }, Row { "middle", 0.5 }, Row { "high", 1.0 } })
    {
        SCOPED_TRACE (row.name);
        knob.setValue (row.value, juce::dontSendNotification);
        const auto image = snapshot (knob);
        saveSnapshot (image, juce::String ("knob-large-") + row.name);
        // Halfway along the radius is 36.5 pixels from the centre. At the low end that is about
        // (53.5, 104.5), so pixel (53, 104) is read.
        expectPointerAt (image, knob.getPointerAngle(), 75.0f, 0.5f * 73.0f);
        // Gradient body: light at the top, dark at the bottom; corners untouched.
        EXPECT_GT (juce::Colour (pixel (image, 75, 10)).getBrightness(),
                   juce::Colour (pixel (image, 75, 140)).getBrightness());
        EXPECT_EQ (pixel (image, 1, 1), 0u);
    }
}

TEST (KnobPicture, SmallKnobIsFlatAndAnySizeOtherThanLargeDrawsSmall)
{
    KnobComponent small (KnobComponent::Size::Small);
    KnobComponent other (static_cast<KnobComponent::Size> (7));
    KnobComponent large (KnobComponent::Size::Large);

    for (auto* knob : { &small, &other, &large })
    {
        knob->setRange (0.0, 1.0);
        // At 0.25 the pointer lies at 288 degrees, to the left and slightly up, which keeps it off
        // the column x = 19 where the body colour is sampled below.
        knob->setValue (0.25, juce::dontSendNotification);
        knob->setSize (38, 38);
    }

    const auto image = snapshot (small);
    saveSnapshot (image.rescaled (152, 152, juce::Graphics::lowResamplingQuality), "knob-small-x4");
    EXPECT_TRUE (sameImages (image, snapshot (other)));
    // Size and value are the same for both knobs, so the difference must come from the large
    // style.
    EXPECT_FALSE (sameImages (image, snapshot (large)));
    EXPECT_EQ (pixel (image, 19, 30), 0xff2a2a2au) << "flat body below the centre";
    EXPECT_EQ (pixel (image, 19, 8), 0xff2a2a2au) << "flat body above the centre";
}

TEST (LampPicture, LitTenByTenLampHasDotGlowAndHighlight)
{
    LEDComponent lamp;
    lamp.setSize (10, 10); // r = 4 about (5, 5); glow diameter 12, cut at the bounds

    const auto unlit = snapshot (lamp);
    EXPECT_EQ (pixel (unlit, 5, 5), 0xff401010u);
    EXPECT_EQ (pixel (unlit, 0, 5), 0u) << "no glow when unlit";

    // Writing the field directly requests no repaint, but the snapshot paints the component afresh
    // and so sees the new state.
    lamp.lit = true;
    const auto lit = snapshot (lamp);
    saveSnapshot (lit.rescaled (80, 80, juce::Graphics::lowResamplingQuality), "lamp-lit-x8");
    EXPECT_EQ (pixel (lit, 5, 5), 0xffff3030u) << "centre lies just below the highlight";
    // Glow only (premultiplied storage may round the low channels by one).
    const auto glow = juce::Colour (pixel (lit, 0, 5));
    EXPECT_EQ (glow.getAlpha(), 0x40) << "glow reaches the edge";
    EXPECT_EQ (glow.getRed(), 0xff);
    // At alpha 0x40 the channel 0x20 is stored as about 8, which converts back to 31 or 32.
    EXPECT_NEAR (glow.getGreen(), 0x20, 1);
    EXPECT_NEAR (glow.getBlue(), 0x20, 1);
    const auto highlight = juce::Colour (pixel (lit, 4, 4));
    EXPECT_GT (highlight.getGreen(), 0x50) << "highlight lightens the dot";
}

// Lamps and circular buttons share the lit contract: the editor's writes repaint only on change.
template <typename Indicator>
class LitIndicatorTest : public ::testing::Test
{
};

using LitIndicatorTypes = ::testing::Types<LEDComponent, CircleButtonComponent>;
struct LitIndicatorNames
{
    // GoogleTest calls this for each listed type to name its suite instance; the index is not
    // needed.
    template <typename Indicator>
    static std::string GetName (int) { return std::is_same_v<Indicator, LEDComponent> ? "Lamp" : "CircleButton"; }
};
TYPED_TEST_SUITE (LitIndicatorTest, LitIndicatorTypes, LitIndicatorNames);

TYPED_TEST (LitIndicatorTest, SetLitRepaintsOnlyOnChange)
{
    TypeParam indicator;
    indicator.setSize (10, 10);
    // Watching starts after the resize, so the count covers only what the setLit calls request.
    auto& repaints = watchRepaints (indicator);
    EXPECT_FALSE (indicator.lit);

    indicator.setLit (false);
    EXPECT_EQ (repaints.count, 0);
    indicator.setLit (true);
    indicator.setLit (true);
    EXPECT_TRUE (indicator.lit);
    EXPECT_EQ (repaints.count, 1);
    indicator.setLit (false);
    EXPECT_EQ (repaints.count, 2);
}

bool paintsNothing (juce::Component& component, int size)
{
    // Paint is called directly, without a snapshot's clipping to the bounds, so marks outside a
    // tiny component also count if they land in the 8 by 8 image.
    component.setSize (size, size);
    juce::Image image (juce::Image::ARGB, 8, 8, true);
    {
        // The inner scope ends the Graphics before the pixels are read.
        juce::Graphics g (image);
        component.paint (g);
    }

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;

    return true;
}

// Bounds no larger than the margins clamp every working size to zero: nothing shows, nothing fails.
TEST (KnobAndLamp, BoundsWithinTheMarginsDrawNothing)
{
    KnobComponent large (KnobComponent::Size::Large);
    KnobComponent small (KnobComponent::Size::Small);
    LEDComponent unlit;
    LEDComponent lit;
    lit.lit = true;

    // At size 150 the large knob's radius is 73, two less than half the size, so size 4 leaves it
    // nothing to draw.
    for (const auto size : { 0, 1, 2, 4 })
    {
        SCOPED_TRACE (size);
        EXPECT_TRUE (paintsNothing (large, size));
        EXPECT_TRUE (paintsNothing (small, size));
    }

    // A lamp of size 10 has radius 4, one less than half the size, so its radius reaches zero at
    // size 2, and at size 6 it is 2.
    for (const auto size : { 0, 1, 2 })
    {
        SCOPED_TRACE (size);
        EXPECT_TRUE (paintsNothing (unlit, size));
        EXPECT_TRUE (paintsNothing (lit, size));
    }

    EXPECT_FALSE (paintsNothing (lit, 6)) << "a lamp just past its margin shows";
}

} // namespace
} // namespace jovra::test
