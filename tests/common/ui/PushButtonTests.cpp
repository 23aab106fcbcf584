/*
 * Drives the two push buttons through hand-made mouse events and checks their click contract, then
 * checks each one's picture by pixel. The fixture joins a button to a repaint counter and a click
 * handler that records the state it finds when called, so a test can tell whether the handler ran
 * after the release was dealt with. The picture tests set the state fields directly and compare
 * snapshots, with no mouse events.
 */
#include "WidgetTestSupport.h"

#include "ui/CircleButtonComponent.h"
#include "ui/RoundButtonComponent.h"

#include <string>
#include <type_traits>

namespace jovra::test
{
namespace
{

// Both push buttons share one click contract; every case runs on each of them.
template <typename Button>
class PushButtonTest : public ::testing::Test
{
protected:
    PushButtonTest()
    {
        button.setSize (36, 22);
        // The button is already visible and watched here, so the resize may have been counted;
        // tests start from zero.
        repaints.count = 0;
        // The handler copies the state at the moment of the call, because after mouseUp returns
        // the order of events can no longer be seen.
        button.onClick = [this]
        {
            ++clicks;
            pressedDuringClick = button.pressed;
            repaintsBeforeClick = repaints.count;
        };
    }

    void down (float x, float y) { button.mouseDown (makeMouseEvent (button, { x, y })); }
    void up (float x, float y) { button.mouseUp (makeMouseEvent (button, { x, y })); }

    // Members are initialised in declaration order, so the button must stay above the counter
    // reference, which is bound by attaching to it.
    Button button;
    RepaintCounter& repaints = watchRepaints (button);
    int clicks = 0;
    // This and the next start value are the opposite of what a correct click records, so a handler
    // that never ran fails the checks.
    bool pressedDuringClick = true;
    int repaintsBeforeClick = -1;
};

using PushButtonTypes = ::testing::Types<RoundButtonComponent, CircleButtonComponent>;
struct PushButtonNames
{
    template <typename Button>
    static std::string GetName (int) { return std::is_same_v<Button, RoundButtonComponent> ? "RoundButton" : "CircleButton"; }
};
TYPED_TEST_SUITE (PushButtonTest, PushButtonTypes, PushButtonNames);

TYPED_TEST (PushButtonTest, PressShowsAndReleaseInsideClicksOnceAfterClearingPressed)
{
    // The fixture is a dependent base class in a typed test, so its members are reached through
    // this.
    this->down (10.0f, 10.0f);
    EXPECT_TRUE (this->button.pressed);
    EXPECT_EQ (this->repaints.count, 1);
    EXPECT_EQ (this->clicks, 0) << "a press alone must not click";

    this->up (10.0f, 10.0f);
    EXPECT_FALSE (this->button.pressed);
    EXPECT_EQ (this->clicks, 1);
    EXPECT_FALSE (this->pressedDuringClick) << "handler ran before pressed was cleared";
    // One repaint belongs to the press and one to the release, and both must be requested before
    // the handler runs.
    EXPECT_EQ (this->repaintsBeforeClick, 2) << "handler ran before the release repaint";
}

TYPED_TEST (PushButtonTest, ReleasePositionDecidesTheClick)
{
    struct Row
    {
        const char* name;
        float x, y;
        bool clicks;
    };

    // For the 36 by 22 button a click needs x from 0 up to but not including 36, and y likewise
    // below 22, so (35, 21) clicks and x = 36 does not.
    const Row rows[] = {
        { "top-left corner", 0.0f, 0.0f, true },
        { "last pixel", 35.0f, 21.0f, true },
        { "x = width", 36.0f, 10.0f, false },
        { "y = height", 10.0f, 22.0f, false },
        { "left of the button", -1.0f, 10.0f, false },
        { "above the button", 10.0f, -1.0f, false },
        { "far away", 500.0f, 300.0f, false },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        this->clicks = 0;
        this->down (10.0f, 10.0f);
        // Clearing the count after the press leaves only the release's repaint, which is due even
        // when the pointer has left the button.
        this->repaints.count = 0;
        this->up (row.x, row.y);
        EXPECT_FALSE (this->button.pressed);
        EXPECT_EQ (this->repaints.count, 1);
        EXPECT_EQ (this->clicks, row.clicks ? 1 : 0);
    }
}

TYPED_TEST (PushButtonTest, DisabledButtonIgnoresPressAndClickUntilEnabledAgain)
{
    this->button.setEnabled (false);
    // Drops whatever was counted so far, so the zero below speaks for the press alone.
    this->repaints.count = 0;

    this->down (10.0f, 10.0f);
    EXPECT_FALSE (this->button.pressed);
    EXPECT_EQ (this->repaints.count, 0);
    this->up (10.0f, 10.0f);
    EXPECT_EQ (this->clicks, 0);

    // Disabled between press and release: the press ends without a click.
    this->button.setEnabled (true);
    this->down (10.0f, 10.0f);
    this->button.setEnabled (false);
    // The release must still clear the pressed state on a disabled button, or it would go on
    // looking held.
    this->up (10.0f, 10.0f);
    EXPECT_FALSE (this->button.pressed);
    EXPECT_EQ (this->clicks, 0);

    this->button.setEnabled (true);
    this->down (10.0f, 10.0f);
    EXPECT_TRUE (this->button.pressed);
    this->up (10.0f, 10.0f);
    EXPECT_EQ (this->clicks, 1);
}

TYPED_TEST (PushButtonTest, AnyMouseButtonPressesAndAnEmptyHandlerIsSkipped)
{
    this->button.onClick = nullptr;
    // The helper's default is the left button, so the right one is passed explicitly.
    this->button.mouseDown (makeMouseEvent (this->button, { 5.0f, 5.0f }, juce::ModifierKeys::rightButtonModifier));
    EXPECT_TRUE (this->button.pressed);
    // Calling an empty std::function throws, so the release has to test the handler before using
    // it.
    this->up (5.0f, 5.0f);
    EXPECT_FALSE (this->button.pressed);
}

TYPED_TEST (PushButtonTest, DegenerateBoundsPaintWithoutFailing)
{
    for (const auto size : { 0, 1, 2 })
    {
        // No pixel is checked: the test is that painting returns normally, pressed or not, when
        // the bounds leave no room for the body.
        this->button.setSize (size, size);
        juce::Image image (juce::Image::ARGB, 4, 4, true);
        juce::Graphics g (image);
        this->button.paint (g);
        this->button.pressed = true;
        this->button.paint (g);
        this->button.pressed = false;
    }
}

TEST (RoundButtonPicture, BodyRaisedWhenReleasedAndSunkFlatWhenPressed)
{
    RoundButtonComponent button;
    button.setSize (36, 22);

    const auto released = snapshot (button);
    button.pressed = true;
    const auto pressed = snapshot (button);
    saveSnapshot (released.rescaled (144, 88, juce::Graphics::lowResamplingQuality), "round-button-released-x4");
    saveSnapshot (pressed.rescaled (144, 88, juce::Graphics::lowResamplingQuality), "round-button-pressed-x4");

    // Released: gradient from 0xff555555 at the top to 0xff2a2a2a at the bottom of the body.
    const auto top = juce::Colour (pixel (released, 18, 2));
    const auto bottom = juce::Colour (pixel (released, 18, 19));
    EXPECT_EQ (top.getAlpha(), 0xff);
    EXPECT_GT (top.getBrightness(), bottom.getBrightness());
    // The samples lie 1.5 pixels inside the ends of the 20 pixel body. The red channel falls by 43
    // over that height, so each sample is about 3 off its end colour, within the tolerance of 6.
    EXPECT_NEAR (top.getRed(), 0x55, 6);
    EXPECT_NEAR (bottom.getRed(), 0x2a, 6);
    // Row 21 lies below the body (1..21) but inside the shadow (2.5..22.5, cut at 22).
    EXPECT_EQ (pixel (released, 18, 21), 0x50000000u);
    EXPECT_EQ (pixel (released, 18, 0), 0u) << "nothing above the body";

    // Pressed: the body sits one pixel lower, flat dark, and covers the shadow there.
    EXPECT_EQ (pixel (pressed, 18, 11), 0xff282828u);
    EXPECT_EQ (pixel (pressed, 18, 21), 0xff282828u);
    // Row 1 was the body's first when released; one pixel lower, the body begins at row 2.
    EXPECT_EQ (pixel (pressed, 18, 1), 0u);
}

TEST (CircleButtonPicture, LooksTheSameHeldOrReleasedAndOnlyLitChangesIt)
{
    CircleButtonComponent button;
    button.setSize (24, 24);

    const auto released = snapshot (button);
    button.pressed = true;
    EXPECT_TRUE (sameImages (released, snapshot (button)));
    EXPECT_EQ (pixel (released, 12, 12), 0xff1a1a1au);

    button.lit = true;
    const auto lit = snapshot (button);
    saveSnapshot (lit.rescaled (96, 96, juce::Graphics::lowResamplingQuality), "circle-button-lit-x4");
    // The held state was left on for the lit snapshot, so this compares held with released while
    // lit.
    button.pressed = false;
    EXPECT_TRUE (sameImages (lit, snapshot (button)));
    EXPECT_EQ (pixel (lit, 12, 12), 0xffff3030u);
    // Glow ring (radius 1.5 x 5.4 about the centre) outside the red dot (radius 5.4).
    const auto glow = juce::Colour (pixel (lit, 12, 5));
    // The sample is about 6.5 pixels from the centre, between the dot's 5.4 and the glow's 8.1.
    // The body there is neutral grey, so extra red can come only from the glow.
    EXPECT_GT (glow.getRed(), glow.getGreen() + 8);
    EXPECT_EQ (pixel (released, 12, 5), 0xff1a1a1au);
}

} // namespace
} // namespace jovra::test
