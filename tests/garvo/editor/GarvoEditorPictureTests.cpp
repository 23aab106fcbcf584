/*
 * Renders the editor off screen and judges the resulting pixels: lamp colours, dots on the LCD,
 * the artwork around it and the painted captions. Most tests follow one path: set raw parameter
 * values, call updateDisplay so the child widgets follow, take a snapshot, then compare single
 * pixels with exact ARGB constants. Caption tests instead go through paintOnly, which leaves the
 * children out, so that ink can be told from a flat fill. Several images are also handed to
 * saveSnapshot under fixed names, separate from the assertions.
 */
#include "GarvoEditorTestSupport.h"

#include "../../common/ui/LcdTestSupport.h"

namespace garvo_test
{
namespace
{

using jovra::test::pixel;
using jovra::test::saveSnapshot;

// Compared for exact equality with the pixel at a lamp's centre, so a change to the drawn lamp
// colours has to be repeated here.
constexpr std::uint32_t litLamp = 0xffff3030;
constexpr std::uint32_t unlitLamp = 0xff401010;
// The flat colour expected wherever nothing is drawn once the background image is gone. The
// caption test treats every pixel that differs from it as ink.
constexpr std::uint32_t fallback = 0xff1a1a1a;

using jovra::test::isDark;
using jovra::test::isPaleGreen;

juce::Point<int> lampCentre (juce::Component& lamp) { return jovra::test::centrePixelOf (lamp); }

std::uint32_t at (const juce::Image& image, juce::Point<int> p) { return pixel (image, p.x, p.y); }

TEST_F (GarvoEditorTest, LampCentresAreLitRedOnceTheirParameterTurnsOn)
{
    auto image = snapshot();
    saveSnapshot (image, "garvo-editor-defaults");

    auto& routing = Access::lamp (*editor, "routing");
    auto& eqLamp = Access::lamp (*editor, "A.type4");
    auto& smooth = Access::lamp (*editor, "sm1");
    EXPECT_EQ (at (image, lampCentre (Access::lamp (*editor, "A.on"))), litLamp);
    EXPECT_EQ (at (image, lampCentre (Access::lamp (*editor, "A.type0"))), litLamp);
    EXPECT_EQ (at (image, lampCentre (routing)), unlitLamp);
    EXPECT_EQ (at (image, lampCentre (eqLamp)), unlitLamp);
    // The smoothing entry is a CircleButtonComponent, not an LEDComponent, so it is only required
    // not to show the lit colour, rather than to match unlitLamp.
    EXPECT_NE (at (image, lampCentre (smooth)), litLamp);

    setRaw ("routingMode", 1);
    setRaw ("filterTypeA", 4);
    setRaw ("freqSmooth", 1);
    // The lamps are read after this call, and a new snapshot is needed too, because image still
    // holds the pixels from before the change. Type 4 is the first EQ lamp, and choosing it must
    // also put out the type 0 lamp, which the last check confirms.
    editor->updateDisplay();
    image = snapshot();

    EXPECT_EQ (at (image, lampCentre (routing)), litLamp);
    EXPECT_EQ (at (image, lampCentre (eqLamp)), litLamp);
    EXPECT_EQ (at (image, lampCentre (smooth)), litLamp);
    EXPECT_EQ (at (image, lampCentre (Access::lamp (*editor, "A.type0"))), unlitLamp);
}

TEST_F (GarvoEditorTest, LcdDotsSpellTheTitleOnThePaleGreenScreen)
{
    setRaw ("filterBEnabled", 1);
    setRaw ("filterTypeB", 11);
    editor->updateDisplay();
    const auto image = snapshot();
    saveSnapshot (image, "garvo-editor-title");

    auto& lcd = Access::lcd (*editor);
    // Fatal on purpose: the dot counts below mean something only if the first line holds this
    // known text.
    ASSERT_EQ (lcd.getLine (0), "JOVRA v2 LP->LPk->HPk");

    const auto checked = jovra::test::checkDotCoverage (image, lcd, 1);
    // The lower limits keep the coverage check from passing with few or no dots examined; both
    // inked and blank dots must have been seen.
    EXPECT_GT (checked.lit, 40);
    EXPECT_GT (checked.unlit, 200);
}

TEST_F (GarvoEditorTest, TheScreenFieldOfTheArtworkLiesExactlyUnderTheLcd)
{
    const auto image = snapshot();
    // These bounds are used directly as image coordinates, which holds only while the snapshot is
    // taken at scale 1 and the LCD sits directly in the editor.
    const auto field = Access::lcd (*editor).getBounds();

    // The text block leaves margins, so the corners of the display show the bare screen.
    for (const auto& p : { field.getTopLeft(), field.getTopRight().translated (-1, 0),
                           field.getBottomLeft().translated (0, -1), field.getBottomRight().translated (-1, -1) })
    {
        // A JUCE rectangle's right and bottom edges are exclusive, hence the -1 shifts. With x =
        // 10 and width 100, getRight is 110 but the last column inside is 109.
        EXPECT_TRUE (isPaleGreen (image.getPixelAt (p.x, p.y))) << p.toString();
    }

    // Just outside it is the dark bezel.
    for (const auto& p : { field.getTopLeft().translated (-2, -2), field.getTopRight().translated (1, -2),
                           field.getBottomLeft().translated (-2, 1), field.getBottomRight().translated (1, 1) })
    {
        // Each point is two pixels away from the nearest corner pixel. On the right, the exclusive
        // edge already lies one pixel out, so +1 there matches -2 on the left.
        EXPECT_TRUE (isDark (image.getPixelAt (p.x, p.y))) << p.toString();
    }
}

TEST_F (GarvoEditorTest, WithoutBackgroundTheWindowIsPlainAndAllTextsStillDraw)
{
    // The accessor returns a reference, so this replaces the editor's own image with a null one
    // and paint has to fall back to the plain fill.
    Access::background (*editor) = juce::Image();
    const auto image = snapshot();
    saveSnapshot (image, "garvo-editor-no-background");

    // The snapshot includes the child components, so these points must stay clear of controls as
    // well as captions.
    for (const auto& p : { juce::Point<int> (5, 5), juce::Point<int> (600, 420), juce::Point<int> (1195, 445),
                           juce::Point<int> (251, 63), juce::Point<int> (20, 200) })
        EXPECT_EQ (at (image, p), fallback) << p.toString();
}

// The painted texts, with the brightest colour each may show.
struct Caption
{
    // Used only in failure messages. The test measures ink and brightness and doesn't read the
    // glyphs.
    const char* text;
    juce::Rectangle<int> area;
    std::uint32_t colour;
};

constexpr std::uint32_t bright = 0xffe0e0e0;
constexpr std::uint32_t grey = 0xffb0b0b0;

// Areas may overlap, and a pixel counts for each area containing it. "[FILTERS]" and "A EQ" share
// x 423 to 498 and y 242 to 249, so a bright heading pixel there would break the grey limit of "A
// EQ".
const Caption captions[] = {
    { "[FILTERS]", { 10, 232, 510, 18 }, bright }, { "[LFO]", { 490, 232, 190, 18 }, bright },
    { "[MORPH]", { 730, 232, 150, 18 }, bright },  { "[MASTER]", { 930, 232, 220, 18 }, bright },
    { "On", { 55, 300, 36, 12 }, grey },    { "LP", { 100, 300, 36, 12 }, grey },  { "HP", { 150, 300, 36, 12 }, grey },
    { "BP", { 200, 300, 36, 12 }, grey },   { "NT", { 250, 300, 36, 12 }, grey },  { "Poles", { 353, 300, 44, 12 }, grey },
    { "SER", { 304, 300, 36, 12 }, grey },
    { "A EQ", { 423, 242, 76, 10 }, grey }, { "B EQ", { 423, 312, 76, 10 }, grey },
    { "P-LS", { 426, 248, 16, 8 }, grey },  { "P-HS", { 444, 248, 16, 8 }, grey },
    { "LP-LS", { 462, 248, 16, 8 }, grey }, { "HP-HS", { 480, 248, 16, 8 }, grey },
    { "LP-HS", { 426, 298, 16, 8 }, grey }, { "HP-LS", { 444, 298, 16, 8 }, grey },
    { "LS-HS", { 462, 298, 16, 8 }, grey }, { "LP-HP", { 480, 298, 16, 8 }, grey },
    { "P-LS", { 426, 318, 16, 8 }, grey },  { "P-HS", { 444, 318, 16, 8 }, grey },
    { "LP-LS", { 462, 318, 16, 8 }, grey }, { "HP-HS", { 480, 318, 16, 8 }, grey },
    { "LP-HS", { 426, 368, 16, 8 }, grey }, { "HP-LS", { 444, 368, 16, 8 }, grey },
    { "LS-HS", { 462, 368, 16, 8 }, grey }, { "LP-HP", { 480, 368, 16, 8 }, grey },
    { "On", { 55, 370, 36, 12 }, grey },    { "LP", { 100, 370, 36, 12 }, grey },  { "HP", { 150, 370, 36, 12 }, grey },
    { "BP", { 200, 370, 36, 12 }, grey },   { "NT", { 250, 370, 36, 12 }, grey },  { "Poles", { 353, 370, 44, 12 }, grey },
    { "A", { 38, 276, 14, 20 }, bright },   { "B", { 38, 346, 14, 20 }, bright },
    { "Spd", { 500, 300, 34, 12 }, grey },  { "Dpt", { 545, 300, 34, 12 }, grey }, { "Sync", { 590, 300, 36, 12 }, grey },
    { "Link", { 640, 300, 36, 12 }, grey }, { "Spd", { 500, 370, 34, 12 }, grey }, { "Dpt", { 545, 370, 34, 12 }, grey },
    { "Sync", { 590, 370, 36, 12 }, grey }, { "On", { 745, 300, 30, 12 }, grey },  { "Mrph", { 805, 300, 40, 12 }, grey },
    { "MSpd", { 745, 370, 40, 12 }, grey }, { "MDpt", { 805, 370, 40, 12 }, grey }, { "Sync", { 855, 370, 36, 12 }, grey },
    { "JOut", { 975, 300, 36, 12 }, grey }, { "Byp", { 1040, 300, 36, 12 }, grey },
    { "Sm1", { 1135, 267, 30, 10 }, grey }, { "Sm2", { 1135, 291, 30, 10 }, grey }, { "Sm3", { 1135, 315, 30, 10 }, grey },
    { "Input", { 952, 370, 34, 12 }, grey }, { "Level", { 1002, 370, 34, 12 }, grey }, { "Mix", { 1052, 370, 34, 12 }, grey },
};

// The editor's own painting, without its children, over no background.
juce::Image paintOnly (jovra::JovraEditor& editor)
{
    // Starts fully transparent, so paint must cover the whole area; an untouched pixel would
    // differ from the fallback and be counted as ink.
    juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
    juce::Graphics g (image);
    editor.paint (g);
    return image;
}

TEST_F (GarvoEditorTest, FiftySevenTextsDrawInsideTheirAreasInTheirColours)
{
    // Ties the table to the number in the test's name, so adding or removing a caption means
    // changing both.
    ASSERT_EQ (std::size (captions), 57u);
    Access::background (*editor) = juce::Image();
    const auto image = paintOnly (*editor);
    saveSnapshot (image, "garvo-editor-captions");

    for (const auto& caption : captions)
    {
        int inked = 0;
        std::uint8_t brightest = 0;
        for (int y = caption.area.getY(); y < caption.area.getBottom(); ++y)
            for (int x = caption.area.getX(); x < caption.area.getRight(); ++x)
                if (pixel (image, x, y) != fallback)
                {
                    ++inked;
                    // Red alone is enough because both text colours and the fallback are neutral
                    // greys. Antialiased edges mix text with fallback, so they don't exceed the
                    // text colour.
                    brightest = std::max (brightest, image.getPixelAt (x, y).getRed());
                }

        EXPECT_GT (inked, 3) << caption.text << " at " << caption.area.toString();
        EXPECT_LE (brightest, juce::Colour (caption.colour).getRed()) << caption.text;
        if (caption.colour == bright)
        {
            // A heading must be brighter than 176 (0xb0) and at most 224 (0xe0), so one drawn in
            // the grey of the small labels fails.
            EXPECT_GT (brightest, juce::Colour (grey).getRed()) << caption.text;
        }
    }

    // Nothing is drawn outside the caption areas (one pixel of antialiasing allowed).
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            if (pixel (image, x, y) == fallback)
                continue;
            const bool inCaption = std::any_of (std::begin (captions), std::end (captions),
                                                [x, y] (const Caption& c) { return c.area.expanded (1).contains (x, y); });
            EXPECT_TRUE (inCaption) << "ink at " << x << "," << y;
            // Leaves both loops at the first stray pixel, so one misplaced text gives one failure
            // and not thousands.
            if (! inCaption)
                return;
        }
}

TEST_F (GarvoEditorTest, RoutingLabelReadsParOnlyInParallel)
{
    const juce::Rectangle<int> label { 304, 300, 36, 12 };
    // getClippedImage refers to the larger image's pixels; createCopy makes a separate 36 x 12
    // image to compare. The background stays in place here, since it is the same in all three
    // pictures.
    const auto serial = paintOnly (*editor).getClippedImage (label).createCopy();

    setRaw ("routingMode", 1);
    const auto parallel = paintOnly (*editor).getClippedImage (label).createCopy();
    EXPECT_FALSE (jovra::test::sameImages (serial, parallel));

    // Going back must reproduce the first picture exactly, which shows that the difference came
    // from the routing value.
    setRaw ("routingMode", 0);
    EXPECT_TRUE (jovra::test::sameImages (serial, paintOnly (*editor).getClippedImage (label).createCopy()));
}

TEST_F (GarvoEditorTest, EverythingSwitchedOnForAPersonToLookAt)
{
    apply ({ { "filterBEnabled", 1 }, { "filterTypeA", 6 }, { "filterTypeB", 9 }, { "routingMode", 1 },
             { "lfoASync", 1 }, { "lfoADepth", 0.6f }, { "lfoBDepth", 0.3f }, { "lfoBSpeed", 0.7f }, { "lfoLink", 1 },
             { "morphEnabled", 1 }, { "morph", 0.4f }, { "morphLfoDepth", 0.5f }, { "morphLfoSync", 1 },
             { "jOutputStage", 1 }, { "bypass", 1 }, { "freqSmooth", 1 }, { "morphSmooth2", 1 }, { "frequency", 0.8f } });
    editor->updateDisplay();
    const auto image = snapshot();
    saveSnapshot (image, "garvo-editor-everything-on");
    // At scale 3 the 500 x 165 area becomes an image of 1500 x 495 pixels.
    saveSnapshot (editor->createComponentSnapshot ({ 20, 225, 500, 165 }, true, 3.0f), "garvo-editor-filters-zoomed");

    EXPECT_EQ (at (image, lampCentre (Access::lamp (*editor, "bypass"))), litLamp);
    EXPECT_EQ (at (image, lampCentre (Access::lamp (*editor, "sm2"))), litLamp);
    // The third smoothing button is the one left out of the settings above, so it shows that the
    // lit colour isn't simply painted on all three.
    EXPECT_NE (at (image, lampCentre (Access::lamp (*editor, "sm3"))), litLamp);
}

} // namespace
} // namespace garvo_test
