/*
 * Renders the Vesk editor into images and checks single pixels: lamp colours, the dot text on the
 * display, the background and the printed labels. Tests that change parameters call
 * updateDisplay() before the snapshot, so that lamps and display have caught up. The background
 * and label tests compare with backdrop(), the same painting without labels and children, so they
 * work with the embedded artwork as well as with the flat fallback.
 */
#include "VeskEditorFixture.h"

#include "BinaryData.h"
#include "ui/EditorBackground.h"

namespace jovra::test
{
namespace
{

// Opaque ARGB values, compared for exact equality, so the pixel at a lamp's centre must be flat
// colour without blending.
constexpr juce::uint32 litLamp = 0xffff3030;
constexpr juce::uint32 unlitLamp = 0xff401010;

juce::Image artwork()
{
    return loadEmbeddedImage (BinaryData::VeskBackground_png, BinaryData::VeskBackground_pngSize);
}

/** What the editor paints before labels and children: the artwork or the flat fallback. */
juce::Image backdrop()
{
    // Same size as the editor, so a coordinate means the same spot here and in a snapshot at scale
    // 1.
    juce::Image image (juce::Image::ARGB, 723, 342, true);
    juce::Graphics g (image);
    paintEditorBackground (g, artwork());
    return image;
}

TEST_F (VeskEditorTest, LampsShowTheSelectedTypeAndSmoothing)
{
    const auto defaults = snapshot (*editor);
    saveSnapshot (defaults, "vesk-editor-defaults");

    EXPECT_EQ (pixel (defaults, lampCentre (0).x, lampCentre (0).y), litLamp) << "Lowpass selected";
    for (const auto column : { 1, 2, 3, 8 })
        EXPECT_EQ (pixel (defaults, lampCentre (column).x, lampCentre (column).y), unlitLamp) << "column " << column;

    // Normalised value: 1.0 is the last of the four types, so lamp 3 must light and lamp 0 go out.
    set ("filterType", 1.0f);
    set ("freqSmooth", 1.0f);
    editor->updateDisplay();
    const auto changed = snapshot (*editor);
    saveSnapshot (changed, "vesk-editor-notch-smoothed");

    EXPECT_EQ (pixel (changed, lampCentre (3).x, lampCentre (3).y), litLamp);
    EXPECT_EQ (pixel (changed, lampCentre (8).x, lampCentre (8).y), litLamp);
    EXPECT_EQ (pixel (changed, lampCentre (0).x, lampCentre (0).y), unlitLamp);
}

TEST_F (VeskEditorTest, LcdDotsSpellTheFourLines)
{
    // 2/3 of the way through types 0 to 3 is type 2, the bandpass; 0.05 must read as "  5", padded
    // to three places.
    set ("filterType", 2.0f / 3.0f);
    set ("frequency", 0.05f);
    editor->updateDisplay();

    // Three times the size, so every dot has whole pixels of pure dot colour at its centre.
    const auto image = snapshot (*editor, 3.0f);
    // The display's bounds times three: 250, 50, 236, 120 become 750, 150, 708, 360.
    saveSnapshot (image.getClippedImage ({ 750, 150, 708, 360 }), "vesk-editor-lcd-x3");

    auto* display = lcd();
    ASSERT_NE (display, nullptr);
    const juce::Point<int> origin (250, 50);
    EXPECT_EQ (readLine (image, *display, origin, 0, 3.0f), "JOVRA");
    EXPECT_EQ (readLine (image, *display, origin, 1, 3.0f), "VESK BP");
    EXPECT_EQ (readLine (image, *display, origin, 2, 3.0f), "F:  5 I:50");
    EXPECT_EQ (readLine (image, *display, origin, 3, 3.0f), "P: 50 M:100");

    // At the editor's own scale: the top dot of the 'J' stem (glyph column 3, bits 0..5).
    const auto plain = snapshot (*editor);
    const auto g = DotMatrixLCD::computeGeometry (236.0f, 120.0f, 16);
    // Adding 250 and 50 turns display coordinates into editor coordinates; the casts then pick the
    // pixel that contains the point.
    const auto dotCentre = juce::Point<float> (250.0f + g.x0 + 3.375f * g.cell, 50.0f + g.y0 + 0.375f * g.cell);
    EXPECT_EQ (pixel (plain, (int) dotCentre.x, (int) dotCentre.y), DotMatrixLCD::litDotColour);
}

TEST_F (VeskEditorTest, BackgroundIsTheArtworkOrTheFlatFallback)
{
    const auto image = snapshot (*editor);
    const auto expected = backdrop();
    const bool hasArtwork = artwork().isValid();

    // Spots that no label or control covers.
    for (const auto& p : { juce::Point<int> (5, 5), juce::Point<int> (700, 330), juce::Point<int> (20, 200),
                           juce::Point<int> (400, 20) })
    {
        SCOPED_TRACE (p.toString());
        EXPECT_EQ (pixel (image, p.x, p.y), pixel (expected, p.x, p.y));
        // Without artwork the colour itself is checked too, because a wrong fallback colour would
        // be the same in both images.
        if (! hasArtwork)
        {
            EXPECT_EQ (pixel (image, p.x, p.y), fallbackBackgroundColour);
        }
    }

    if (hasArtwork)
    {
        EXPECT_EQ (artwork().getWidth(), 723);
        EXPECT_EQ (artwork().getHeight(), 342);
    }
}

TEST_F (VeskEditorTest, EveryLabelDrawsText)
{
    struct Row
    {
        const char* text;
        juce::Rectangle<int> area;
    };

    const Row rows[] = {
        { "Freq", { 540, 190, 150, 14 } }, { "LP", { 143, 288, 50, 14 } },    { "HP", { 203, 288, 50, 14 } },
        { "BP", { 263, 288, 50, 14 } },    { "NT", { 323, 288, 50, 14 } },    { "Input", { 383, 288, 50, 14 } },
        { "Poles", { 443, 288, 50, 14 } }, { "Level", { 503, 288, 50, 14 } }, { "Mix", { 563, 288, 50, 14 } },
        { "Smth", { 668, 260, 50, 14 } },
    };

    const auto image = snapshot (*editor);
    const auto expected = backdrop();

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.text);
        // Text pixels differ from the bare background and are bright. The first condition leaves
        // out light spots of the artwork, the second dark shading around the letters.
        int lightPixels = 0;
        for (int y = row.area.getY(); y < row.area.getBottom(); ++y)
            for (int x = row.area.getX(); x < row.area.getRight(); ++x)
                if (pixel (image, x, y) != pixel (expected, x, y)
                    && juce::Colour (pixel (image, x, y)).getBrightness() > 0.45f)
                    ++lightPixels;

        EXPECT_GT (lightPixels, 5);
    }
}

} // namespace
} // namespace jovra::test
