/*
 * Draws the parts from which a panel picture is put together: metal base, bevel, screws, recesses,
 * LCD window, knob scale, rules, grille and text. Each function paints straight into the given
 * Graphics over what is already there, so the base has to come first and recesses before their
 * contents. Depth comes from pairs of translucent dark and light shapes shifted by a pixel, as if
 * lit from above. The functions leave their last colour or font set, so callers must set their own
 * before drawing.
 */
#include "PanelPainter.h"

namespace jovra::artwork
{

juce::Font panelFont (float height, bool bold)
{
    return juce::Font (height, bold ? juce::Font::bold : juce::Font::plain);
}

// Measures without extra kerning, so the result fits only captions that are drawn without it too.
float captionWidth (const juce::String& text, float height, bool bold)
{
    return panelFont (height, bold).getStringWidthFloat (text);
}

void paintPanelBase (juce::Graphics& g, juce::Rectangle<int> bounds, juce::int64 grainSeed)
{
    const auto area = bounds.toFloat();
    g.setGradientFill (juce::ColourGradient::vertical (palette::panelTop, area.getY(),
                                                       palette::panelBottom, area.getBottom()));
    g.fillRect (area);

    // Brushed grain: short horizontal streaks of slightly lighter or darker metal. A fixed seed keeps
    // the panel byte-identical between runs.
    juce::Random random (grainSeed);
    // One streak for every 60 pixels of area: a 723 x 342 panel gets 247266 / 60 = 4121.
    const int streaks = bounds.getWidth() * bounds.getHeight() / 60;
    for (int i = 0; i < streaks; ++i)
    {
        // The order of the random calls is part of the picture: moving, adding or removing one
        // shifts every later value and changes the whole grain for the same seed.
        const auto x = area.getX() + random.nextFloat() * area.getWidth();
        // A whole number, so the one-pixel streak fills exactly one row instead of being blended
        // over two.
        const auto y = (float) (bounds.getY() + random.nextInt (bounds.getHeight()));
        const auto length = 8.0f + random.nextFloat() * 60.0f;
        const auto light = random.nextBool();
        g.setColour ((light ? juce::Colours::white : juce::Colours::black)
                         .withAlpha (0.012f + random.nextFloat() * 0.02f));
        // Streaks are 8 to 68 pixels long and may start close to the right edge; what runs past
        // the image is clipped.
        g.fillRect (x, y, length, 1.0f);
    }
}

void paintOuterBevel (juce::Graphics& g, juce::Rectangle<int> bounds)
{
    const auto area = bounds.toFloat();
    g.setColour (juce::Colour (0x30ffffff));
    g.fillRect (area.getX(), area.getY(), area.getWidth(), 1.0f);
    g.fillRect (area.getX(), area.getY(), 1.0f, area.getHeight());
    g.setColour (juce::Colour (0x90000000));
    g.fillRect (area.getX(), area.getBottom() - 1.0f, area.getWidth(), 1.0f);
    g.fillRect (area.getRight() - 1.0f, area.getY(), 1.0f, area.getHeight());
    g.setColour (juce::Colour (0x40000000));
    // The half pixel puts the one-pixel outline between 5 and 6 pixels from the edge, and the
    // light one below between 6 and 7, so the two lie side by side as a sharp groove.
    g.drawRoundedRectangle (area.reduced (5.5f), 6.0f, 1.0f);
    g.setColour (juce::Colour (0x12ffffff));
    g.drawRoundedRectangle (area.reduced (6.5f), 6.0f, 1.0f);
}

void paintScrew (juce::Graphics& g, juce::Point<float> centre, float radius, float slotAngle)
{
    const auto head = juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre);

    g.setColour (juce::Colour (0x70000000));
    // The shadow is one pixel larger all round and one lower; painted before the head, it shows
    // only as a rim that is heavier at the bottom.
    g.fillEllipse (head.translated (0.0f, 1.0f).expanded (1.0f));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff8a8c90), head.getX(), head.getY(),
                                             juce::Colour (0xff2e2f32), head.getRight(), head.getBottom(), false));
    g.fillEllipse (head);
    g.setColour (juce::Colour (0xff202124));
    g.drawEllipse (head.reduced (0.5f), 1.0f);

    // Half the slot's length along each axis, with the angle in radians. For radius 5 and angle
    // 0.6 this gives dx = 3.1 and dy = 2.1; as y grows downwards, the slot falls to the right.
    const auto dx = std::cos (slotAngle) * radius * 0.75f;
    const auto dy = std::sin (slotAngle) * radius * 0.75f;
    g.setColour (juce::Colour (0xff151517));
    g.drawLine (centre.x - dx, centre.y - dy, centre.x + dx, centre.y + dy, radius * 0.32f);
    g.setColour (juce::Colour (0x30ffffff));
    g.drawLine (centre.x - dx, centre.y - dy + 1.0f, centre.x + dx, centre.y + dy + 1.0f, 0.6f);
}

void paintCornerScrews (juce::Graphics& g, juce::Rectangle<int> bounds, float inset, float radius)
{
    // The inset is the distance from the panel's edges to the screw centres, not to their rims, so
    // it should be larger than the radius.
    const auto area = bounds.toFloat().reduced (inset);
    paintScrew (g, area.getTopLeft(), radius, 0.6f);
    paintScrew (g, area.getTopRight(), radius, 2.1f);
    paintScrew (g, area.getBottomLeft(), radius, 1.3f);
    paintScrew (g, area.getBottomRight(), radius, 0.2f);
}

void paintRecess (juce::Graphics& g, juce::Rectangle<float> area, float corner, juce::Colour fill)
{
    // Both lips are full shapes shifted by a pixel, and the fill then covers all but their edges.
    // The fill must therefore be opaque and come last, or the lips would show through.
    g.setColour (juce::Colour (0x14ffffff));   // lit lower lip
    g.fillRoundedRectangle (area.translated (0.0f, 1.0f), corner);
    g.setColour (juce::Colour (0x80000000));   // shaded upper lip
    g.fillRoundedRectangle (area.translated (0.0f, -1.0f), corner);
    g.setColour (fill);
    g.fillRoundedRectangle (area, corner);

    // Inner shadow under the top edge.
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0x50000000), area.getY(),
                                                       juce::Colour (0x00000000), area.getY() + 6.0f));
    // The height limit keeps the shadow inside recesses less than 6 pixels high.
    g.fillRoundedRectangle (area.withHeight (std::min (6.0f, area.getHeight())), corner);
}

void paintLcdWindow (juce::Graphics& g, juce::Rectangle<int> screen, int bezel)
{
    const auto field = screen.toFloat();
    // The bezel is added outside the screen: 250, 50, 236, 120 with a bezel of 10 gives a frame of
    // 240, 40, 256, 140.
    const auto frame = field.expanded ((float) bezel);

    paintRecess (g, frame, 5.0f, juce::Colour (0xff0b0b0c));

    // Stepped inner frame so the glass looks set into the bezel.
    g.setColour (juce::Colour (0xff232427));
    g.drawRoundedRectangle (frame.reduced (2.5f), 3.5f, 1.0f);
    g.setColour (juce::Colour (0xff050506));
    // drawRect draws inwards from its bounds, so this line takes up the single pixel around the
    // field and leaves the field free.
    g.drawRect (field.expanded (1.0f), 1.0f);

    // The screen field itself, exactly under the display component.
    g.setGradientFill (juce::ColourGradient::vertical (palette::screenTop, field.getY(),
                                                       palette::screenBottom, field.getBottom()));
    g.fillRect (field);

    // A faint diagonal sheen across the glass; it stays light so the dots keep their contrast.
    juce::Path sheen;
    // The right edge slants because it starts at 42% of the width at the top and ends at 30% at
    // the bottom.
    sheen.addQuadrilateral (field.getX(), field.getY(),
                            field.getX() + field.getWidth() * 0.42f, field.getY(),
                            field.getX() + field.getWidth() * 0.30f, field.getBottom(),
                            field.getX(), field.getBottom());
    g.setColour (juce::Colour (0x0effffff));
    g.fillPath (sheen);
}

void paintKnobScale (juce::Graphics& g, juce::Rectangle<int> knobBounds, int majorTicks, int minorPerMajor)
{
    // The knob draws a circle of radius min(w - 4, h - 4) / 2 about its centre, with its pointer
    // sweeping from 1.2 pi to 2.8 pi clockwise from straight up.
    const auto box = knobBounds.toFloat();
    // A 150 x 150 knob gives a radius of 73, so ticks start at 79 and end at 86 for major and 82
    // for minor ones.
    const auto radius = std::min (box.getWidth() - 4.0f, box.getHeight() - 4.0f) * 0.5f;
    const auto centre = box.getCentre();

    // Dark well just around the knob's rim.
    g.setColour (juce::Colour (0x90000000));
    g.fillEllipse (juce::Rectangle<float> (2.0f * (radius + 3.0f), 2.0f * (radius + 3.0f)).withCentre (centre));
    g.setColour (juce::Colour (0x18ffffff));
    g.drawEllipse (juce::Rectangle<float> (2.0f * (radius + 3.5f), 2.0f * (radius + 3.5f)).withCentre (centre), 1.0f);

    // In degrees the sweep runs from 216 to 504, which is 288 in all and leaves a gap of 72
    // centred at the bottom.
    const auto start = juce::MathConstants<float>::pi * 1.2f;
    const auto end = juce::MathConstants<float>::pi * 2.8f;
    // Major ticks include both ends: 11 with 4 steps between neighbours make 10 * 4 = 40 steps of
    // 7.2 degrees, hence 41 ticks. This needs at least 2 major ticks and 1 step between them,
    // because the loop divides by both numbers.
    const int steps = (majorTicks - 1) * minorPerMajor;

    for (int i = 0; i <= steps; ++i)
    {
        const auto major = i % minorPerMajor == 0;
        const auto angle = start + (end - start) * (float) i / (float) steps;
        const auto inner = radius + 6.0f;
        const auto outer = radius + (major ? 13.0f : 9.0f);
        // The angle counts clockwise from straight up, so sine gives x and cosine, subtracted
        // because y grows downwards, gives y. The first tick, at 216 degrees, lands at the lower
        // left.
        const auto s = std::sin (angle);
        const auto c = std::cos (angle);
        g.setColour (major ? palette::legend : palette::print);
        g.drawLine (centre.x + inner * s, centre.y - inner * c,
                    centre.x + outer * s, centre.y - outer * c, major ? 2.0f : 1.0f);
    }
}

void paintSectionRule (juce::Graphics& g, float left, float right, float y,
                       float captionCentreX, float captionWidthPx)
{
    // Leaves 8 pixels free on each side of the caption: with a width of 60 centred at 265, the
    // left part stops at 227 and the right one resumes at 303.
    const auto gapLeft = captionCentreX - captionWidthPx * 0.5f - 8.0f;
    const auto gapRight = captionCentreX + captionWidthPx * 0.5f + 8.0f;

    auto rule = [&g, y] (float from, float to)
    {
        // A caption that reaches past an end leaves no room for a line on that side, and the width
        // would turn negative.
        if (to <= from)
            return;
        g.setColour (juce::Colour (0x70000000));
        g.fillRect (from, y - 1.0f, to - from, 1.0f);
        g.setColour (palette::print);
        g.fillRect (from, y, to - from, 1.0f);
    };

    rule (left, gapLeft);
    rule (gapRight, right);
    g.setColour (palette::print);
    // The end marks hang down 5 pixels and do not depend on the gap; the right one starts a pixel
    // early so that it ends at right.
    g.fillRect (left, y, 1.0f, 5.0f);
    g.fillRect (right - 1.0f, y, 1.0f, 5.0f);
}

void paintDivider (juce::Graphics& g, float x, float top, float bottom)
{
    g.setColour (juce::Colour (0xa0000000));
    // The dark line fills x to x + 1 and the light one the next pixel, so the divider is two
    // pixels wide and centred on x + 1.
    g.fillRect (x, top, 1.0f, bottom - top);
    g.setColour (juce::Colour (0x16ffffff));
    g.fillRect (x + 1.0f, top, 1.0f, bottom - top);
}

void paintGrille (juce::Graphics& g, juce::Rectangle<float> area, int slots)
{
    // Slots fill 45% of the pitch: 80 pixels with 8 slots give a pitch of 10, with slots 4.5 high
    // and gaps of 5.5.
    const auto pitch = area.getHeight() / (float) slots;
    for (int i = 0; i < slots; ++i)
    {
        const auto slot = juce::Rectangle<float> (area.getX(), area.getY() + pitch * (float) i,
                                                  area.getWidth(), pitch * 0.45f);
        g.setColour (juce::Colour (0x18ffffff));
        g.fillRoundedRectangle (slot.translated (0.0f, 1.0f), slot.getHeight() * 0.5f);
        g.setColour (juce::Colour (0xff0c0c0d));
        g.fillRoundedRectangle (slot, slot.getHeight() * 0.5f);
    }
}

void paintEngravedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                        const juce::Font& font, juce::Justification justification, juce::Colour colour)
{
    g.setFont (font);
    // Dark copy above, light copy below, the real text last so that it covers both. The false
    // arguments turn off the ellipsis for text that is too wide.
    g.setColour (juce::Colour (0xa0000000));
    g.drawText (text, area.translated (0.0f, -1.0f), justification, false);
    g.setColour (juce::Colour (0x14ffffff));
    g.drawText (text, area.translated (0.0f, 1.0f), justification, false);
    g.setColour (colour);
    g.drawText (text, area, justification, false);
}

void paintLogo (juce::Graphics& g, juce::Rectangle<float> area, const juce::String& edition,
                const juce::String& strapline)
{
    // The area is a copy that shrinks with each removeFromTop(), so later percentages refer to
    // what is left. A height of 112 gives a 40.3 font in a 47 pixel band, leaving 65 for the rest.
    auto font = panelFont (area.getHeight() * 0.36f, true);
    font.setExtraKerningFactor (0.08f);
    const auto wordmark = area.removeFromTop (area.getHeight() * 0.42f);
    paintEngravedText (g, "JOVRA", wordmark, font, juce::Justification::bottomLeft, palette::logo);

    const auto barWidth = font.getStringWidthFloat ("JOVRA");
    area.removeFromTop (area.getHeight() * 0.06f);
    g.setColour (palette::accent);
    // The bar does not take its 3 pixels out of the area; they lie within the gap removed next, so
    // that gap must stay higher than the bar.
    g.fillRect (area.getX() + 2.0f, area.getY(), barWidth - 4.0f, 3.0f);
    area.removeFromTop (area.getHeight() * 0.12f);

    auto editionFont = panelFont (area.getHeight() * 0.32f, true);
    editionFont.setExtraKerningFactor (0.25f);
    paintEngravedText (g, edition, area.removeFromTop (area.getHeight() * 0.45f), editionFont,
                       juce::Justification::centredLeft, palette::accent);

    // Takes half of the remaining height but at most 11: at a logo height of 112 about 29.6 pixels
    // are left, so the limit applies.
    auto straplineFont = panelFont (std::min (11.0f, area.getHeight() * 0.5f), false);
    straplineFont.setExtraKerningFactor (0.12f);
    paintEngravedText (g, strapline, area, straplineFont, juce::Justification::centredLeft, palette::legend);
}

} // namespace jovra::artwork
