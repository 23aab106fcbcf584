/*
 * Draws the editor into images and checks the pixels: lamp centres, LCD dots, the background
 * artwork and the painted captions. Lamps and LCD are read from snapshots of the whole window. For
 * the captions the background is removed and the editor's own paint is called without its
 * children; the result is compared with the same caption drawn alone over the flat fallback
 * colour. The tests therefore depend on shared colours, font sizes and rectangles that must match
 * the editor's painting exactly. Several pictures are also saved for viewing.
 */
#include "StandardEditorTestSupport.h"

#include "BinaryData.h"
#include "ui/EditorBackground.h"

#include <algorithm>

namespace standard_test
{
namespace
{

using jovra::test::pixel;
using jovra::test::saveSnapshot;

// These are opaque ARGB values compared for exact equality, so a change of shade in the editor has
// to be repeated here.
constexpr std::uint32_t litLamp = 0xffff3030;
constexpr std::uint32_t unlitLamp = 0xff401010;
// The smoothing switch "sm1" has its own unlit shade but shares the lit red with the other lamps.
constexpr std::uint32_t unlitCircleButton = 0xff1a1a1a;
constexpr std::uint32_t fallback = jovra::fallbackBackgroundColour;
constexpr std::uint32_t grey = 0xffb0b0b0;

using jovra::test::isDark;
using jovra::test::isPaleGreen;

juce::Point<int> centreOf (juce::Component& c) { return jovra::test::centrePixelOf (c); }

std::uint32_t at (const juce::Image& image, juce::Point<int> p) { return pixel (image, p.x, p.y); }

TEST_F (StandardEditorTest, LampCentresAreLitRedExactlyWhileTheirParameterIsOn)
{
    auto image = snapshot();
    saveSnapshot (image, "standard-editor-defaults");

    for (const auto& [name, lamp] : Access::lamps (*editor))
    {
        const auto unlit = name == "sm1" ? unlitCircleButton : unlitLamp;
        EXPECT_EQ (at (image, centreOf (*lamp)), name == "A.on" ? litLamp : unlit) << name;
    }

    // Filter A is switched off while B is on, so "A.on" goes dark and the morph lamp stays dark
    // too, since it needs both filters. The other lamps should light; for lfoTarget, a value other
    // than 0 is enough.
    apply ({ { "filterAEnabled", 0 }, { "filterBEnabled", 1 }, { "bypass", 1 }, { "lfoSync", 1 },
             { "lfoTarget", 2 }, { "freqSmooth", 1 } });
    editor->updateDisplay();
    // The earlier image holds the old pixels and does not follow the editor, so a new snapshot is
    // needed after the update.
    image = snapshot();

    for (const auto& [name, lamp] : Access::lamps (*editor))
    {
        const bool lit = name != "A.on" && name != "morph";
        const auto unlit = name == "sm1" ? unlitCircleButton : unlitLamp;
        EXPECT_EQ (at (image, centreOf (*lamp)), lit ? litLamp : unlit) << name;
    }
}

TEST_F (StandardEditorTest, LcdDotsSpellTheFourLines)
{
    // The values give each line something distinctive, including a fourth line that is too long:
    // with "E:RM-25%" it would have 33 characters, and the cut at 31 leaves "E:RM-2".
    apply ({ { "filterTypeA", 13 }, { "filterBEnabled", 1 }, { "filterTypeB", 4 }, { "eqQB", 1.0f },
             { "morphEnabled", 1 }, { "morph", 0.375f }, { "lfoDepth", 0.5f }, { "lfoSpeed", 0.95f }, { "envMode", 1 },
             { "envAmount", -0.25f } });
    editor->updateDisplay();

    // Three times the size, so every dot has whole pixels of pure dot colour at its centre.
    const auto image = snapshot (3.0f);
    // The crop is in enlarged pixels: the LCD at 270, 62 with size 520 x 110 becomes 810, 186 with
    // size 1560 x 330, and a margin of 30 is added on each side.
    saveSnapshot (image.getClippedImage ({ 780, 156, 1620, 390 }), "standard-editor-lcd-x3");

    auto& lcd = Access::lcd (*editor);
    // The origin stays in unscaled window coordinates; the factor 3 is passed to readLine
    // separately.
    const auto origin = lcd.getPosition();
    EXPECT_EQ (jovra::test::readLine (image, lcd, origin, 0, 3.0f), "A: AHP R:1.00 ANALOG HP");
    EXPECT_EQ (jovra::test::readLine (image, lcd, origin, 1, 3.0f), "B: EQ1 Qx8.00 TIGER ROOT PALM");
    EXPECT_EQ (jovra::test::readLine (image, lcd, origin, 2, 3.0f), "FRQ:50.0% POL:24 MRP:37.5%");
    EXPECT_EQ (jovra::test::readLine (image, lcd, origin, 3, 3.0f), "LFO:13.6766H D:50% T:CUT E:RM-2");
}

TEST_F (StandardEditorTest, AtItsOwnScaleEveryDotCoversItsPixelsInTheDotColourOrLeavesTheScreen)
{
    const auto image = snapshot();
    const auto checked = jovra::test::checkDotCoverage (image, Access::lcd (*editor), 4);
    // The two lower limits make sure that enough dots of both kinds were examined; a check that
    // had sampled none would otherwise pass unnoticed.
    EXPECT_GT (checked.lit, 40);
    EXPECT_GT (checked.unlit, 400);
}

TEST_F (StandardEditorTest, TheArtworksScreenFieldIsExactlyTheLcdsBounds)
{
    const auto artwork = jovra::loadEmbeddedImage (BinaryData::StandardBackground_png, BinaryData::StandardBackground_pngSize);
    ASSERT_TRUE (artwork.isValid());
    // The artwork has to have the window's size, because the LCD's bounds are used below as pixel
    // positions in it without scaling.
    ASSERT_EQ (artwork.getBounds(), (juce::Rectangle<int> { 0, 0, 1200, 344 }));

    // Every pixel of the field's edge rows and columns is screen; the ring around it is not.
    const auto field = Access::lcd (*editor).getBounds();
    ASSERT_EQ (field, (juce::Rectangle<int> { 270, 62, 520, 110 }));
    // getRight and getBottom lie one past the last pixel: the field spans x from 270 to 789 and y
    // from 62 to 171, hence the - 1 for the far edges.
    for (int x = field.getX(); x < field.getRight(); ++x)
        for (const int y : { field.getY(), field.getBottom() - 1 })
            EXPECT_TRUE (isPaleGreen (artwork.getPixelAt (x, y))) << x << "," << y;
    for (int y = field.getY(); y < field.getBottom(); ++y)
        for (const int x : { field.getX(), field.getRight() - 1 })
            EXPECT_TRUE (isPaleGreen (artwork.getPixelAt (x, y))) << x << "," << y;

    // One pixel is added on each side, giving 269, 61 with size 522 x 112. If this ring is dark
    // while the edge inside it is pale, the field can be neither larger nor smaller than the LCD.
    const auto ring = field.expanded (1);
    for (int x = ring.getX(); x < ring.getRight(); ++x)
        for (const int y : { ring.getY(), ring.getBottom() - 1 })
            EXPECT_TRUE (isDark (artwork.getPixelAt (x, y))) << x << "," << y;
    for (int y = ring.getY(); y < ring.getBottom(); ++y)
        for (const int x : { ring.getX(), ring.getRight() - 1 })
            EXPECT_TRUE (isDark (artwork.getPixelAt (x, y))) << x << "," << y;

    // In the window the text block leaves margins, so the display's corners show the bare screen.
    const auto image = snapshot();
    for (const auto& p : { field.getTopLeft(), field.getTopRight().translated (-1, 0),
                           field.getBottomLeft().translated (0, -1), field.getBottomRight().translated (-1, -1) })
        EXPECT_TRUE (isPaleGreen (image.getPixelAt (p.x, p.y))) << p.toString();
}

TEST_F (StandardEditorTest, WithoutBackgroundTheWindowIsPlainAndEverythingElseStillDraws)
{
    // An empty image makes the editor fall back to its plain colour.
    Access::background (*editor) = juce::Image();
    const auto image = snapshot();
    saveSnapshot (image, "standard-editor-no-background");

    // The point 271, 63 lies just inside the LCD's corner. It must show the fallback as well, so
    // the display paints its dots without filling its own area.
    for (const auto& p : { juce::Point<int> (5, 5), juce::Point<int> (600, 330), juce::Point<int> (1195, 340),
                           juce::Point<int> (271, 63), juce::Point<int> (20, 200), juce::Point<int> (600, 240) })
        EXPECT_EQ (at (image, p), fallback) << p.toString();

    EXPECT_EQ (at (image, centreOf (Access::lamp (*editor, "A.on"))), litLamp);
    EXPECT_EQ (at (image, centreOf (Access::lamp (*editor, "bypass"))), unlitLamp);
}

// The painted captions, with the control each one labels.
struct Caption
{
    const char* text;
    // The rectangle the text is drawn in, in window coordinates. It has to equal the editor's own,
    // since text centred in a different box would land on other pixels.
    juce::Rectangle<int> area;
    // A name that control() can resolve to the component.
    const char* control;
};

// The order matters, as later tests pick entries by index: 1 and 3 are the filter types, 2 and 4
// the Q captions, 5 and 6 morph, and 16 the LFO target. The texts are those shown at the defaults.
const Caption captions[] = {
    { "Bypass", { 52, 253, 50, 14 }, "bypassButton" },        { "A>LP", { 104, 253, 50, 14 }, "filterATypeKnob" },
    { "A Res", { 147, 253, 68, 14 }, "eqQAKnob" },             { "B>OFF", { 208, 253, 50, 14 }, "filterBTypeKnob" },
    { "B Res", { 251, 253, 68, 14 }, "eqQBKnob" },             { "Morph", { 312, 253, 50, 14 }, "morphEnableButton" },
    { "Morph Amount", { 346, 253, 86, 14 }, "morphKnob" },     { "Amt", { 416, 253, 50, 14 }, "envAmountKnob" },
    { "Atk", { 468, 253, 50, 14 }, "envAttackKnob" },          { "Rel", { 520, 253, 50, 14 }, "envReleaseKnob" },
    { "Sns", { 575, 253, 44, 14 }, "envSensitivityKnob" },     { "Shp", { 627, 253, 44, 14 }, "envShapeKnob" },
    { "Mode", { 676, 253, 50, 14 }, "envModeButton" },         { "Spd", { 728, 253, 50, 14 }, "lfoSpeedKnob" },
    { "Dpt", { 780, 253, 50, 14 }, "lfoDepthKnob" },           { "Sync", { 832, 253, 50, 14 }, "lfoSyncButton" },
    { "Tgt>CUT", { 884, 253, 50, 14 }, "lfoTargetButton" },    { "Input", { 936, 253, 50, 14 }, "inputKnob" },
    { "Poles", { 988, 253, 50, 14 }, "resonanceKnob" },        { "Level", { 1040, 253, 50, 14 }, "outputKnob" },
    { "Mix", { 1094, 253, 47, 14 }, "mixKnob" },
};
// Kept apart from the table because it is smaller, right-aligned and placed beside its control
// instead of above it.
const Caption smoothingCaption { "Sm1", { 1088, 209, 34, 10 }, "freqSmoothButton" };

juce::Component& control (jovra::JovraEditor& e, const juce::String& name)
{
    const std::pair<const char*, juce::Component*> all[] = {
        { "bypassButton", &Access::bypassButton (e) },       { "filterATypeKnob", &Access::filterATypeKnob (e) },
        { "eqQAKnob", &Access::eqQAKnob (e) },               { "filterBTypeKnob", &Access::filterBTypeKnob (e) },
        { "eqQBKnob", &Access::eqQBKnob (e) },               { "morphEnableButton", &Access::morphEnableButton (e) },
        { "morphKnob", &Access::morphKnob (e) },             { "envAmountKnob", &Access::envAmountKnob (e) },
        { "envAttackKnob", &Access::envAttackKnob (e) },     { "envReleaseKnob", &Access::envReleaseKnob (e) },
        { "envSensitivityKnob", &Access::envSensitivityKnob (e) }, { "envShapeKnob", &Access::envShapeKnob (e) },
        { "envModeButton", &Access::envModeButton (e) },     { "lfoSpeedKnob", &Access::lfoSpeedKnob (e) },
        { "lfoDepthKnob", &Access::lfoDepthKnob (e) },       { "lfoSyncButton", &Access::lfoSyncButton (e) },
        { "lfoTargetButton", &Access::lfoTargetButton (e) }, { "inputKnob", &Access::inputKnob (e) },
        { "resonanceKnob", &Access::resonanceKnob (e) },     { "outputKnob", &Access::outputKnob (e) },
        { "mixKnob", &Access::mixKnob (e) },                 { "freqSmoothButton", &Access::freqSmoothButton (e) },
    };
    for (const auto& [n, c] : all)
        if (name == n)
            return *c;
    // ADD_FAILURE records the failure but does not leave the function, so a reference must still
    // be returned. The editor serves for that, and the test goes on already marked as failed.
    ADD_FAILURE() << "no control " << name;
    return e;
}

// The editor's own painting, without its children, over no background.
juce::Image paintOnly (jovra::JovraEditor& editor)
{
    // The last argument clears the image to transparent, so no leftover memory can be taken for
    // ink.
    juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
    juce::Graphics g (image);
    editor.paint (g);
    return image;
}

// One caption alone over the flat fallback, drawn as the window's captions are drawn.
juce::Image captionAlone (const juce::String& text, juce::Rectangle<int> area, juce::uint32 colour,
                          float fontHeight = 11.0f, juce::Justification justification = juce::Justification::centred)
{
    // The picture has the full window size, so the text falls on the same pixel positions as in
    // the editor and its antialiasing can be compared exactly.
    juce::Image image (juce::Image::ARGB, 1200, 344, true);
    juce::Graphics g (image);
    g.fillAll (juce::Colour (fallback));
    g.setColour (juce::Colour (colour));
    g.setFont (juce::Font (fontHeight, juce::Font::plain));
    // The final true allows an ellipsis where the text does not fit its area.
    g.drawText (text, area, justification, true);
    return image;
}

// The inked box of a picture of one caption, one pixel wider on every side.
juce::Rectangle<int> inkBox (const juce::Image& image, juce::Rectangle<int> area)
{
    // The box starts empty and grows with each pixel that differs from the fallback. If there is
    // no ink, it stays empty and the expansion returns a box just 2 pixels wide, which the caption
    // test rejects by its width check.
    juce::Rectangle<int> box;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (pixel (image, x, y) != fallback)
                box = box.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : box.getUnion ({ x, y, 1, 1 });
    return box.expanded (1);
}

bool sameIn (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    // getClippedImage gives a view into the original's pixels; createCopy turns both views into
    // independent images of the same size.
    return jovra::test::sameImages (a.getClippedImage (area).createCopy(), b.getClippedImage (area).createCopy());
}

TEST_F (StandardEditorTest, EveryCaptionIsCentredOnTheControlItLabels)
{
    for (const auto& caption : captions)
    {
        const auto controlBounds = control (*editor, caption.control).getBounds().toFloat();
        // Half a pixel is allowed because an area of odd width, such as the 47 of "Mix", has its
        // centre between two whole positions.
        EXPECT_NEAR (caption.area.toFloat().getCentreX(), controlBounds.getCentreX(), 0.5f) << caption.text;
        EXPECT_GE (controlBounds.getY(), (float) caption.area.getBottom()) << caption.text;
    }

    // "Sm1" stands left of the smoothing switch and shares its vertical centre.
    const auto smoothing = Access::freqSmoothButton (*editor).getBounds().toFloat();
    EXPECT_FLOAT_EQ (smoothingCaption.area.toFloat().getCentreY(), smoothing.getCentreY());
    EXPECT_LE (smoothingCaption.area.getRight(), (int) smoothing.getX());
}

TEST_F (StandardEditorTest, TwentyTwoCaptionsDrawTheirTextsAtTheirPlacesAndNothingElse)
{
    // Both filters on with Q-taking types: nothing is dimmed.
    apply ({ { "filterTypeA", 4 }, { "filterBEnabled", 1 }, { "filterTypeB", 15 } });
    // The image is painted without an updateDisplay call in this test, so the captions have to
    // follow the parameters at paint time. Removing the background leaves a flat colour against
    // which ink can be told apart.
    Access::background (*editor) = juce::Image();
    const auto image = paintOnly (*editor);
    saveSnapshot (image, "standard-editor-captions");

    std::vector<Caption> expected (std::begin (captions), std::end (captions));
    // Types 4 and 15 replace the default texts of the two filter captions; the other entries keep
    // theirs.
    expected[1].text = "A>EQ1";
    expected[3].text = "B>ANT";
    expected.push_back (smoothingCaption);

    for (const auto& caption : expected)
    {
        // The smoothing caption was appended last and is recognised by its address. This works
        // because the loop variable is a reference; a copy would have an address of its own.
        const bool small = &caption == &expected.back();
        const auto alone = captionAlone (caption.text, caption.area, grey, small ? 9.0f : 11.0f,
                                         small ? juce::Justification::centredRight : juce::Justification::centred);
        const auto box = inkBox (alone, caption.area);
        // The box includes a margin of one pixel on both sides, so more than 4 means at least
        // three columns of ink. This guards against comparing two blank patches.
        EXPECT_GT (box.getWidth(), 4) << caption.text;
        EXPECT_TRUE (sameIn (image, alone, box)) << caption.text;
    }

    // Nothing is drawn outside the caption areas (one pixel of antialiasing allowed).
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            if (pixel (image, x, y) == fallback)
                continue;
            const bool inCaption = std::any_of (expected.begin(), expected.end(),
                                                [x, y] (const Caption& c) { return c.area.expanded (1).contains (x, y); });
            // ASSERT stops at the first stray pixel, where EXPECT could report thousands.
            ASSERT_TRUE (inCaption) << "ink at " << x << "," << y;
        }
}

// Captions that follow the parameters: their text and whether they are dimmed.
struct FollowingCase
{
    const char* name;
    std::vector<Setting> settings;
    const char* filterA;
    const char* filterB;
    const char* target;
    // True means the caption is drawn in full grey and its control is enabled; false means both
    // are dimmed.
    bool aRes, bRes, morph;
};

void PrintTo (const FollowingCase& c, std::ostream* os) { *os << c.name; }

// The Q captions depend on their own filter: with A off and B on as type 12, "B Res" is full and
// "A Res" dimmed. The morph captions need both filters on, so switching morph on with a single
// filter leaves them dimmed.
const FollowingCase followingCases[] = {
    { "defaults", {}, "A>LP", "B>OFF", "Tgt>CUT", false, false, false },
    { "A off whatever its type", { { "filterAEnabled", 0 }, { "filterTypeA", 6 } }, "A>OFF", "B>OFF", "Tgt>CUT", false, false, false },
    { "A on as an EQ type", { { "filterTypeA", 4 } }, "A>EQ1", "B>OFF", "Tgt>CUT", true, false, false },
    { "A on as the last analog type", { { "filterTypeA", 15 } }, "A>ANT", "B>OFF", "Tgt>CUT", true, false, false },
    { "both on, morph switched on", { { "filterBEnabled", 1 }, { "morphEnabled", 1 } }, "A>LP", "B>BP", "Tgt>CUT", false, false, true },
    { "only one filter on with morph switched on", { { "morphEnabled", 1 }, { "filterTypeA", 11 } }, "A>EQ8", "B>OFF", "Tgt>CUT",
      true, false, false },
    { "B on as the first analog type, target Morph", { { "filterAEnabled", 0 }, { "filterBEnabled", 1 }, { "filterTypeB", 12 },
      { "lfoTarget", 1 } }, "A>OFF", "B>ALP", "Tgt>MRP", false, true, false },
    { "target Both", { { "lfoTarget", 2 } }, "A>LP", "B>OFF", "Tgt>C+M", false, false, false },
};

class FollowingCaptions : public StandardEditorTest, public ::testing::WithParamInterface<FollowingCase>
{
};

TEST_P (FollowingCaptions, ShowTheTypesAndDimWhatHasNoEffect)
{
    const auto& c = GetParam();
    apply (c.settings);
    Access::background (*editor) = juce::Image();
    const auto image = paintOnly (*editor);

    // Compares just the inked box, so neighbouring captions whose areas overlap, such as "A>LP"
    // and "A Res", do not disturb each other's check.
    const auto expectText = [&image] (const char* text, juce::Rectangle<int> area)
    {
        const auto alone = captionAlone (text, area, grey);
        EXPECT_TRUE (sameIn (image, alone, inkBox (alone, area))) << text;
    };
    expectText (c.filterA, captions[1].area);
    expectText (c.filterB, captions[3].area);
    expectText (c.target, captions[16].area);

    // Dimmed is the caption grey at alpha 0.35 (0x59), exactly as drawn over the backdrop.
    constexpr juce::uint32 dimmed = 0x59b0b0b0;
    const auto expectShade = [&image] (const Caption& caption, bool full)
    {
        // Uses the text from the table, so this fits captions whose wording stays fixed. The
        // filter and target captions go through expectText instead.
        const auto alone = captionAlone (caption.text, caption.area, full ? grey : dimmed);
        EXPECT_TRUE (sameIn (image, alone, inkBox (alone, caption.area))) << caption.text << (full ? " full" : " dimmed");
    };
    expectShade (captions[2], c.aRes);
    expectShade (captions[4], c.bRes);
    expectShade (captions[5], c.morph);
    expectShade (captions[6], c.morph);

    // The display update dims the same controls.
    editor->updateDisplay();
    // The captions and the controls are dimmed at different moments, by paint and by
    // updateDisplay; both must reach the same answer from the same parameters.
    EXPECT_EQ (Access::eqQAKnob (*editor).isEnabled(), c.aRes);
    EXPECT_EQ (Access::eqQBKnob (*editor).isEnabled(), c.bRes);
    EXPECT_EQ (Access::morphKnob (*editor).isEnabled(), c.morph);
}

INSTANTIATE_TEST_SUITE_P (StandardEditor, FollowingCaptions, ::testing::ValuesIn (followingCases),
                          [] (const auto& row) { return testName (row.param.name); });

TEST_F (StandardEditorTest, EverythingSwitchedOnForAPersonToLookAt)
{
    // Both filters and the morph switch are on, so unlike in the first lamp test the morph lamp
    // can light too.
    apply ({ { "filterTypeA", 13 }, { "filterBEnabled", 1 }, { "filterTypeB", 6 }, { "morphEnabled", 1 },
             { "morph", 0.6f }, { "lfoSync", 1 }, { "lfoDepth", 0.4f }, { "lfoSpeed", 0.5f }, { "lfoTarget", 2 },
             { "envMode", 2 }, { "envAmount", 0.5f }, { "bypass", 1 }, { "freqSmooth", 1 }, { "frequency", 0.8f },
             { "resonance", 0.9f } });
    editor->updateDisplay();
    const auto image = snapshot();
    saveSnapshot (image, "standard-editor-everything-on");
    // The crops are given in window coordinates and enlarged by the scale, so 560 x 80 becomes
    // 1680 x 240 pixels.
    saveSnapshot (editor->createComponentSnapshot ({ 40, 230, 560, 80 }, true, 3.0f), "standard-editor-row-left-x3");
    saveSnapshot (editor->createComponentSnapshot ({ 600, 190, 560, 120 }, true, 3.0f), "standard-editor-row-right-x3");

    // The pictures are for the eye; this loop is what can fail the test, and it expects the same
    // red from each lamp, including "sm1".
    for (const auto& [name, lamp] : Access::lamps (*editor))
        EXPECT_EQ (at (image, centreOf (*lamp)), litLamp) << name;
}

} // namespace
} // namespace standard_test
